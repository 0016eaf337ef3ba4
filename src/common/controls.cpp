// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"

#include "common/accessibility.h"
#include "common/designtext.h"
#include "common/devicepixels.h"

#include <QFocusFrame>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <cmath>

// Builds a window's controls from design records: the functions create or take a widget, give it
// its object name, texts, font and colours, and place it from twips into pixels. New widgets
// belong to the parent passed in, which deletes them. Bordered labels, lines and filled shapes
// paint themselves through DevicePixels, and makeReadByTab() adds keyboard focus and a visible
// ring to a label that has neither.
void place(QWidget *widget, const TwipsRect &rect)
{
    widget->setGeometry(rect.toPixels());
}

// Both roles are set because widgets differ in the one they paint their background with. The fill
// flag is needed too: without it a plain widget shows its parent's background, and backgroundOf()
// gives no colour.
void setBackground(QWidget *widget, Rgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    palette.setColor(QPalette::Base, toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Labels, text fields and buttons draw their text with different palette roles, so all three are
// set.
void setTextColour(QWidget *widget, Rgb colour)
{
    QPalette palette = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, toQColor(colour));
    widget->setPalette(palette);
}

std::optional<Rgb> backgroundOf(const QWidget *widget)
{
    if (!widget->autoFillBackground())
        return std::nullopt;
    const QColor colour = widget->palette().color(QPalette::Window);
    return Rgb{std::uint8_t(colour.red()), std::uint8_t(colour.green()),
               std::uint8_t(colour.blue())};
}

QGroupBox *addGroup(QWidget *parent, const GroupDesign &design, const char *context)
{
    auto *box = new QGroupBox(designText(context, design.caption), parent);
    box->setObjectName(QString::fromUtf8(design.name));
    // Otherwise assistive tools name a nested box after the box around it.
    box->setAccessibleName(box->title());
    box->setFont(toQFont(design.font));
    if (design.background)
        setBackground(box, *design.background);
    if (design.captionColour)
        setTextColour(box, *design.captionColour);
    place(box, design.place);
    return box;
}

QLabel *addLabel(QWidget *parent, const LabelDesign &design, const char *context)
{
    // The kind of label is settled here, as setUpLabel() can set a frame but cannot change how an
    // existing label paints.
    QLabel *label = design.border ? new BorderedLabel(parent) : new QLabel(parent);
    setUpLabel(label, design, context);
    return label;
}

void drawBorder(QWidget *widget, QPainter &painter, Qt::Edges sharedEdges)
{
    DevicePixels device(painter);
    device.outline(widget->rect(), 1, widget->palette().color(QPalette::WindowText), sharedEdges);
}

// Replaces QLabel's painting altogether: the text is drawn by the style and the border by
// drawBorder(), so the frame set in setUpLabel() is never drawn. That frame still counts in
// contentsRect(), which keeps the text clear of the border.
void BorderedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
    drawBorder(this, painter);
}

void setUpLabel(QLabel *label, const LabelDesign &design, const char *context)
{
    label->setText(designText(context, design.text));
    label->setObjectName(QString::fromUtf8(design.name));
    label->setFont(toQFont(design.font));
    label->setAlignment(design.alignment);
    label->setWordWrap(design.wordWrap);
    // The designed labels show their text as it stands: no markup, no mnemonics.
    label->setTextFormat(Qt::PlainText);
    label->setMargin(0);
    label->setIndent(0);
    setTextColour(label, Colours::black);
    if (design.background)
        setBackground(label, *design.background);
    if (design.border) {
        label->setFrameShape(QFrame::Box);
        label->setFrameShadow(QFrame::Plain);
        label->setLineWidth(1);
    }
    // The design's strings may be empty but not null, as their first character is read. With an
    // empty one no name is set.
    if (*design.accessibleName)
        label->setAccessibleName(designText(context, design.accessibleName));
    if (*design.accessibleDescription)
        label->setAccessibleDescription(designText(context, design.accessibleDescription));
    // The place comes before the widening below, which compares the text with the designed width.
    place(label, design.place);
    if (design.sizedToText) {
        // The exact advance, rounded up: QFontMetrics rounds it to the nearest
        // pixel, which may leave the last glyph a fraction short.
        const qreal advance = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        // An advance of 50.2 becomes 51, and a border of 1 on both sides makes 53. The label is
        // only ever widened, never narrowed.
        const int needed = int(std::ceil(advance)) + 2 * label->frameWidth();
        if (needed > label->width())
            label->resize(needed, label->height());
    }
}

void EnterButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, which is masked out here. With Ctrl,
    // Shift or Alt held the key goes to QPushButton.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A key held down clicks once; its repeats end here without effect.
    if (!event->isAutoRepeat())
        click();
}

QPushButton *addButton(QWidget *parent, const ButtonDesign &design, const char *context)
{
    auto *button = new EnterButton(designText(context, design.text), parent);
    button->setObjectName(QString::fromUtf8(design.name));
    button->setFont(toQFont(design.font));
    // Keeps a dialog from making this its default button; Enter works through keyPressEvent()
    // while the button has the focus.
    button->setAutoDefault(false);
    setTextColour(button, Colours::black);
    place(button, design.place);
    return button;
}

QLabel *addPicture(QWidget *parent, const PictureDesign &design, const char *context)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QString::fromUtf8(design.name));
    picture->setAccessibleName(designText(context, design.accessibleName));
    picture->setAccessibleDescription(designText(context, design.accessibleDescription));
    place(picture, design.place);
    return picture;
}

namespace {

// The mark of the focus around a label: a focus frame (drawn in the ring just
// outside its widget, above its neighbours) with the dotted rectangle a
// tile's focus is shown by.
class FocusRing : public QFocusFrame
{
public:
    explicit FocusRing(QWidget *parent) : QFocusFrame(parent)
    {
        markAsDecoration(this);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Between labels the ring has no widget to measure.
        if (!widget())
            return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // Subtracting pos() turns the label's place into the ring's own coordinates. A one pixel
        // pen covers one pixel more than the rectangle's width and height: for a label 10 wide the
        // rectangle is 11 wide and covers 12 pixels, one beyond the label on either side.
        painter.drawRect(widget()->geometry().translated(-pos()).adjusted(-1, -1, 0, 0));
    }
};

// Shows the ring while the label has the focus. (The frame itself cannot
// watch the label: it takes its own event filters off the widget it leaves.)
class FocusMark : public QObject
{
public:
    // The mark is the label's child and goes with it. The ring is created in the label's parent,
    // because a child of the label would be clipped to the label and could not draw around it.
    explicit FocusMark(QLabel *label) : QObject(label), m_ring(new FocusRing(label->parentWidget()))
    {
        label->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_ring->setWidget(static_cast<QWidget *>(watched));
        else if (event->type() == QEvent::FocusOut)
            m_ring->setWidget(nullptr);
        // The event is only observed; returning true would keep it from the label.
        return false;
    }

private:
    FocusRing *m_ring;
};

}

void makeReadByTab(QLabel *label)
{
    // Tab reaches the label, but a click does not move the focus to it.
    label->setFocusPolicy(Qt::TabFocus);
    new FocusMark(label);
}

void setUpControl(QWidget *control, const ControlDesign &design, const char *context)
{
    control->setObjectName(QString::fromUtf8(design.name));
    control->setFont(toQFont(design.font));
    if (*design.accessibleName)
        control->setAccessibleName(designText(context, design.accessibleName));
    if (design.background)
        setBackground(control, *design.background);
    setTextColour(control, Colours::black);
    place(control, design.place);
}

LineShape::LineShape(QWidget *parent, std::vector<LineSegment> segmentsInTwips, int widthPixels)
    : QWidget(parent), m_segments(std::move(segmentsInTwips)), m_width(widthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    markAsDecoration(this);
    // A line of no segments covers nothing (and has no end points to span).
    if (m_segments.empty()) {
        setGeometry(QRect());
        return;
    }
    // The bounds start inside out, so the first point replaces all four.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const auto &segment : m_segments) {
        for (QPoint point : {segment.from, segment.to}) {
            const QPoint pixel = twipsToPixels(point);
            left = std::min(left, pixel.x());
            top = std::min(top, pixel.y());
            right = std::max(right, pixel.x());
            bottom = std::max(bottom, pixel.y());
        }
    }
    // Room for the pen's width on every side of the end points.
    const int margin = m_width;
    // Both end pixels count, hence the added 1. Ends at (10, 20) and (50, 20) with width 2 give
    // left 8, top 18, width 45 and height 5.
    setGeometry(left - margin, top - margin, right - left + 2 * margin + 1,
                bottom - top + 2 * margin + 1);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DevicePixels device(painter);
    // The segments are kept in the parent's coordinates, so pos() is taken off when painting.
    // Moving the widget alone would not move the line, only cut it off.
    for (const auto &segment : m_segments)
        device.line(twipsToPixels(segment.from) - pos(), twipsToPixels(segment.to) - pos(), m_width,
                    Qt::black);
}

LineShape *addLine(QWidget *parent, const char *name, std::vector<LineSegment> segmentsInTwips,
                   int widthPixels)
{
    auto *line = new LineShape(parent, std::move(segmentsInTwips), widthPixels);
    line->setObjectName(QString::fromUtf8(name));
    return line;
}

LineShape *addLine(QWidget *parent, const LineDesign &design)
{
    // The shaft and the strokes of the head go into one shape, so its bounds cover both.
    std::vector<LineSegment> segments{design.line};
    if (design.head)
        segments.insert(segments.end(), design.head->begin(), design.head->end());
    return addLine(parent, design.name, std::move(segments), design.widthPixels);
}

FilledShape::FilledShape(QWidget *parent, Rgb fill) : QWidget(parent), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FilledShape::setFill(Rgb fill)
{
    m_fill = fill;
    // Setting the colour alone would leave the old one on screen until something else caused a
    // repaint.
    update();
}

void FilledShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DevicePixels device(painter);
    // The fill comes first, as it covers the whole rectangle and would hide the outline.
    device.fill(rect(), toQColor(m_fill));
    device.outline(rect(), 1, Qt::black);
}

FilledShape *addShape(QWidget *parent, const ShapeDesign &design, const char *context)
{
    auto *shape = new FilledShape(parent, design.fill);
    shape->setObjectName(QString::fromUtf8(design.name));
    if (*design.accessibleName)
        shape->setAccessibleName(designText(context, design.accessibleName));
    if (design.decoration)
        markAsDecoration(shape);
    place(shape, design.place);
    // Puts the shape beneath the siblings that exist by now, so labels standing on it stay
    // visible; of two shapes, the one added later lies lower.
    shape->lower();
    return shape;
}
