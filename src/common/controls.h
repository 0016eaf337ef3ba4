// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/colour.h"
#include "common/design.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <optional>
#include <vector>

// The building blocks of the fixed layouts. Every window makes its controls
// from the rows of its design through these, so the conversion from twips
// and from the rows' UTF-8 texts lives in one place. `context` is the one the
// window's design marks its texts in (see designText()).

inline QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void place(QWidget *widget, const TwipsRect &rect);

// Exact colours whatever the widget style: an auto-filled palette background and
// an explicit text colour, which dark themes would otherwise flip.
void setBackground(QWidget *widget, Rgb colour);
void setTextColour(QWidget *widget, Rgb colour);
std::optional<Rgb> backgroundOf(const QWidget *widget);

QGroupBox *addGroup(QWidget *parent, const GroupDesign &design, const char *context);

QLabel *addLabel(QWidget *parent, const LabelDesign &design, const char *context);

// As addLabel, for a label made elsewhere, such as one of a QLabel subclass.
void setUpLabel(QLabel *label, const LabelDesign &design, const char *context);

// A widget's single-line border on whole device pixels, which QFrame's own
// drawing misses at fractional scale factors (see DevicePixels). A right or
// bottom edge in `sharedEdges` is drawn as the first edge of the neighbour
// that overlaps it.
void drawBorder(QWidget *widget, QPainter &painter, Qt::Edges sharedEdges = {});

// A label with border, drawn by drawBorder(); its text is plain.
class BorderedLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A push button that Return and Enter press as Space does, as they press a
// tile; a plain QPushButton outside a dialog ignores them.
class EnterButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

QPushButton *addButton(QWidget *parent, const ButtonDesign &design, const char *context);

// A picture's label, named and placed; the window gives it the pixmap for
// its screen.
QLabel *addPicture(QWidget *parent, const PictureDesign &design, const char *context);

// Makes a label a screen reader must read, such as a sentence or a picture,
// a stop of the Tab chain, so that it is read as the focus reaches it. A
// dotted rectangle one pixel outside it shows the focus there, clear of its
// text and picture.
void makeReadByTab(QLabel *label);

// Names, places and colours a control the window has made itself.
void setUpControl(QWidget *control, const ControlDesign &design, const char *context);

// Straight lines between points in twips, as wide as asked in pixels, in the
// default line colour (black).
class LineShape : public QWidget
{
public:
    LineShape(QWidget *parent, std::vector<LineSegment> segmentsInTwips, int widthPixels);
    const std::vector<LineSegment> &segmentsInTwips() const { return m_segments; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<LineSegment> m_segments;
    int m_width;
};

LineShape *addLine(QWidget *parent, const char *name, std::vector<LineSegment> segmentsInTwips,
                   int widthPixels = 1);
LineShape *addLine(QWidget *parent, const LineDesign &design);

// A filled rectangle with a thin black outline, drawn beneath the controls that
// lie on it.
class FilledShape : public QWidget
{
public:
    FilledShape(QWidget *parent, Rgb fill);
    void setFill(Rgb fill);
    Rgb fill() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Rgb m_fill;
};

FilledShape *addShape(QWidget *parent, const ShapeDesign &design, const char *context);
