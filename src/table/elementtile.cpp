// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/elementtile.h"

#include "common/controls.h"
#include "common/devicepixels.h"
#include "table/tabledesign.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

std::optional<TileStep> stepOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TileStep::Left;
    case Qt::Key_Right:
        return TileStep::Right;
    case Qt::Key_Up:
        return TileStep::Up;
    case Qt::Key_Down:
        return TileStep::Down;
    default:
        return std::nullopt;
    }
}

// Neighbouring tiles overlap by their border: the tile to the right or below
// begins on this tile's last column or row and draws that line as its own.
// The first and last columns of device pixels that `text` inks when drawn at
// a whole pixel, from where it is drawn.
ElementTile::InkColumns inkColumnsOf(const QFont &face, const QString &text)
{
    const QFontMetrics metrics(face);
    const int pad = metrics.height();
    QImage probe(metrics.horizontalAdvance(text) + 2 * pad, 3 * pad,
                 QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(pad, 2 * pad), text);
    }
    // A line at a time, from each end to its first ink: QImage::pixel()
    // costs a call and a format switch for each of the probe's pixels.
    const int width = probe.width();
    ElementTile::InkColumns ink{width, -1};
    for (int y = 0; y < probe.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        int left = 0;
        while (left < width && qAlpha(line[left]) == 0)
            ++left;
        if (left == width)
            continue;
        int right = width - 1;
        while (qAlpha(line[right]) == 0)
            --right;
        ink.first = std::min(ink.first, left - pad);
        ink.last = std::max(ink.last, right - pad);
    }
    return ink;
}

Qt::Edges edgesSharedWithNeighbours(const ElementTile *tile)
{
    Qt::Edges shared;
    const QRect mine = tile->geometry();
    for (const QObject *child : tile->parentWidget()->children()) {
        if (!child->isWidgetType())
            continue;
        // Places first, being cheap to compare.
        const QRect theirs = static_cast<const QWidget *>(child)->geometry();
        const bool right = theirs.left() == mine.right() && theirs.top() == mine.top();
        const bool below = theirs.top() == mine.bottom() && theirs.left() == mine.left();
        if ((right || below) && qobject_cast<const ElementTile *>(child))
            shared |= right ? Qt::RightEdge : Qt::BottomEdge;
    }
    return shared;
}

}

ElementTile::ElementTile(const ElementRecord &record, QWidget *parent)
    : QAbstractButton(parent), m_record(record)
{
    const LabelDesign design = TableDesign::tileOf(record);
    setObjectName(QString::fromUtf8(design.name));
    setText(QString::fromUtf8(design.text));
    setFont(toQFont(design.font));
    setTextColour(this, Colours::black);
    // Filled as a label is, from the window colour, not the button colour.
    setBackgroundRole(QPalette::Window);
    setBackground(this, *design.background);
    place(this, design.place);
    setFocusPolicy(Qt::ClickFocus);
}

void ElementTile::makeTabStop()
{
    // The table is one stop in the Tab chain, held by the tile last focused, so
    // that Tab leaves the table at once and brings the user back where they were.
    for (auto *sibling : parentWidget()->findChildren<ElementTile *>(Qt::FindDirectChildrenOnly))
        sibling->setFocusPolicy(sibling == this ? Qt::StrongFocus : Qt::ClickFocus);
}

void ElementTile::setSelectedOne(bool selectedOne)
{
    if (selectedOne == m_selectedOne)
        return;
    m_selectedOne = selectedOne;
    // The bridge tells assistive tools of the tile's new selected state; without
    // a listener, asking for the event's interface would only make one.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this,
                           selectedOne ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
}

// A tile looks the same pressed as let go, so the button's own repaint of it
// on every press and release, made at once rather than with the next paint,
// is left out: clicking through the table repainted 222 tiles a round.
void ElementTile::mousePressEvent(QMouseEvent *event)
{
    setUpdatesEnabled(false);
    QAbstractButton::mousePressEvent(event);
    setUpdatesEnabled(true);
}

void ElementTile::mouseReleaseEvent(QMouseEvent *event)
{
    setUpdatesEnabled(false);
    QAbstractButton::mouseReleaseEvent(event);
    setUpdatesEnabled(true);
}

void ElementTile::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (enter || key == Qt::Key_Space) {
        m_focusShown = true;
        update();
    }
    if (enter) {
        // Enter presses the tile at once, as Space does when let go.
        if (!event->isAutoRepeat())
            click();
    } else if (const auto step = stepOf(key)) {
        emit stepRequested(m_record, *step);
    } else if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
               && !event->text().isEmpty() && event->text().front().isLetterOrNumber()) {
        emit textTyped(event->text());
    } else {
        QAbstractButton::keyPressEvent(event);
    }
}

void ElementTile::focusInEvent(QFocusEvent *event)
{
    if (focusPolicy() != Qt::StrongFocus)
        makeTabStop();
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason)
        m_focusShown = false;
    else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_focusShown = true;
    QAbstractButton::focusInEvent(event);
    update();
}

void ElementTile::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

// A symbol nearly as wide as the tile's inside (Mn, Am, Cm, Sm and a few
// more in the designed face) would touch the border, the last stem of an m
// merging with it: it is drawn in the same face a little smaller, its glyphs centred
// between the border's device pixels with one of the tile's colour to spare on
// either side, whatever the scale factor.
void ElementTile::drawWideSymbol(QPainter &painter)
{
    const qreal scale = painter.deviceTransform().m11();
    DevicePixels device(painter);
    const QRect tile = device.deviceRect(rect());
    const int border = device.across(1);
    const int lastInside = (m_sharedEdges->testFlag(Qt::RightEdge) ? device.column(width() - 1)
                                                                   : tile.right() + 1 - border)
        - 1;
    // The device columns the glyphs may cover.
    const int first = tile.left() + border + 1;
    const int last = lastInside - 1;
    if (m_wideFace.scale != scale) {
        QFont face = font();
        int pixels = qRound(QFontInfo(font()).pixelSize() * scale);
        InkColumns ink;
        do {
            face.setPixelSize(pixels);
            ink = inkColumnsOf(face, text());
        } while (ink.last - ink.first > last - first && --pixels > 1);
        m_wideFace = {scale, face, ink};
    }
    const QFont &face = m_wideFace.face;
    const InkColumns &ink = m_wideFace.ink;
    // Down by half the spare height, as a label puts its text.
    const QRect inside = device.deviceRect(rect().adjusted(1, 1, -1, -1));
    const QFontMetricsF metrics(face);
    const qreal spare = std::max((inside.height() - metrics.height()) / 2, 0.0);
    painter.setClipRect(inside);
    painter.setFont(face);
    painter.setPen(palette().color(foregroundRole()));
    const int room = (last - first) - (ink.last - ink.first);
    painter.drawText(QPointF(first + room / 2 - ink.first,
                             std::floor(inside.y() + spare) + std::round(metrics.ascent())),
                     text());
}

void ElementTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_sharedEdges)
        m_sharedEdges = edgesSharedWithNeighbours(this);
    drawBorder(this, painter, *m_sharedEdges);
    // The symbol where a focusable label with the tile's design puts its text:
    // inside the one-pixel border, centred across, and down by half the spare
    // height rounded down to whole pixels.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const QFontMetricsF metrics(font());
    if (metrics.horizontalAdvance(this->text()) > inner.width() - 1) {
        drawWideSymbol(painter);
    } else {
        const qreal spare = std::max((inner.height() - metrics.height()) / 2, 0.0);
        const QRect text =
            QRectF(inner.x(), inner.y() + spare, inner.width(), inner.height()).toAlignedRect();
        painter.save();
        painter.setClipRect(text);
        style()->drawItemText(&painter, text, Qt::AlignHCenter | Qt::AlignTop, palette(),
                              isEnabled(), this->text(), foregroundRole());
        painter.restore();
    }
    if (!hasFocus() || !m_focusShown)
        return;
    // Drawn inside the border over the tile's own colour, which stays as it is.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}
