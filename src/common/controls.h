#pragma once

#include "common/colour.h"
#include "common/fonts.h"
#include "common/twips.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

// The building blocks of the fixed layouts. Every window places its controls
// through these, so the conversion from twips lives in one place.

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

// Every field of a design has a default, so that a layout row names only the
// fields it sets.
struct LabelDesign
{
    const char *name = "";
    QString text{};
    TwipsRect place{};
    FontDesign font = Fonts::defaultFont;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    std::optional<Rgb> background{};
    bool border = false;
    bool wordWrap = false;
    // Grows to the right where the substitute face is wider than the designed box.
    bool sizedToText = false;
    // For a label without text, such as a swatch: what assistive tools call it.
    QString accessibleName{};
};

QLabel *addLabel(QWidget *parent, const LabelDesign &design);

// As addLabel, for a label made elsewhere, such as one of a QLabel subclass.
void setUpLabel(QLabel *label, const LabelDesign &design);

// A label's single-line border on whole device pixels, which QFrame's own
// drawing misses at fractional scale factors (see DevicePixels). A right or
// bottom edge in `sharedEdges` is drawn as the first edge of the neighbour
// that overlaps it.
void drawBorder(QLabel *label, QPainter &painter, Qt::Edges sharedEdges = {});

// A label with border, drawn by drawBorder(); its text is plain.
class BorderedLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

struct ButtonDesign
{
    const char *name = "";
    QString text{};
    TwipsRect place{};
    FontDesign font = Fonts::defaultFont;
};

QPushButton *addButton(QWidget *parent, const ButtonDesign &design);

// A straight line between two points in twips, as wide as asked in pixels, in
// the default line colour (black).
struct LineSegment
{
    QPoint from;
    QPoint to;
};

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

FilledShape *addShape(QWidget *parent, const char *name, const TwipsRect &rect, Rgb fill);
