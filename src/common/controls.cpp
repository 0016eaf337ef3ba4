#include "common/controls.h"

#include "common/accessibility.h"
#include "common/devicepixels.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <cmath>

void place(QWidget *widget, const TwipsRect &rect)
{
    widget->setGeometry(rect.toPixels());
}

void setBackground(QWidget *widget, Rgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    palette.setColor(QPalette::Base, toQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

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

QLabel *addLabel(QWidget *parent, const LabelDesign &design)
{
    QLabel *label = design.border ? new BorderedLabel(parent) : new QLabel(parent);
    setUpLabel(label, design);
    return label;
}

void drawBorder(QLabel *label, QPainter &painter, Qt::Edges sharedEdges)
{
    DevicePixels device(painter);
    device.outline(label->rect(), label->lineWidth(), label->palette().color(QPalette::WindowText),
                   sharedEdges);
}

void BorderedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
    drawBorder(this, painter);
}

void setUpLabel(QLabel *label, const LabelDesign &design)
{
    label->setText(design.text);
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
    if (!design.accessibleName.isEmpty())
        label->setAccessibleName(design.accessibleName);
    place(label, design.place);
    if (design.sizedToText) {
        // The exact advance, rounded up: QFontMetrics rounds it to the nearest
        // pixel, which may leave the last glyph a fraction short.
        const int needed = int(std::ceil(QFontMetricsF(label->font()).horizontalAdvance(design.text)))
                           + 2 * label->frameWidth();
        if (needed > label->width())
            label->resize(needed, label->height());
    }
}

QPushButton *addButton(QWidget *parent, const ButtonDesign &design)
{
    auto *button = new QPushButton(design.text, parent);
    button->setObjectName(QString::fromUtf8(design.name));
    button->setFont(toQFont(design.font));
    button->setAutoDefault(false);
    setTextColour(button, Colours::black);
    place(button, design.place);
    return button;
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
    setGeometry(left - margin, top - margin, right - left + 2 * margin + 1,
                bottom - top + 2 * margin + 1);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DevicePixels device(painter);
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

FilledShape::FilledShape(QWidget *parent, Rgb fill) : QWidget(parent), m_fill(fill)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FilledShape::setFill(Rgb fill)
{
    m_fill = fill;
    update();
}

void FilledShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DevicePixels device(painter);
    device.fill(rect(), toQColor(m_fill));
    device.outline(rect(), 1, Qt::black);
}

FilledShape *addShape(QWidget *parent, const char *name, const TwipsRect &rect, Rgb fill)
{
    auto *shape = new FilledShape(parent, fill);
    shape->setObjectName(QString::fromUtf8(name));
    place(shape, rect);
    shape->lower();
    return shape;
}
