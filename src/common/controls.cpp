#include "common/controls.h"

#include "common/accessibility.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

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

QLabel *addLabel(QWidget *parent, const LabelSpec &design)
{
    auto *label = new QLabel(parent);
    setUpLabel(label, design);
    return label;
}

void setUpLabel(QLabel *label, const LabelSpec &design)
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
        const int needed = label->fontMetrics().horizontalAdvance(design.text) + 2 * label->frameWidth();
        if (needed > label->width())
            label->resize(needed, label->height());
    }
}

QPushButton *addButton(QWidget *parent, const ButtonSpec &design)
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
    QPen pen(Qt::black);
    pen.setWidth(m_width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    for (const auto &segment : m_segments) {
        QPoint from = twipsToPixels(segment.from) - pos();
        QPoint to = twipsToPixels(segment.to) - pos();
        if (m_width % 2 == 1) {
            painter.drawLine(from, to);
        } else {
            // An even-width pen centred on a pixel edge covers whole pixels.
            painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
        }
    }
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
    painter.fillRect(rect(), toQColor(m_fill));
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

FilledShape *addShape(QWidget *parent, const char *name, const TwipsRect &rect, Rgb fill)
{
    auto *shape = new FilledShape(parent, fill);
    shape->setObjectName(QString::fromUtf8(name));
    place(shape, rect);
    shape->lower();
    return shape;
}
