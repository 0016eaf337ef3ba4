#include "table/elementtile.h"

#include "common/controls.h"
#include "table/tabledesign.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <algorithm>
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
    QAccessibleEvent event(this, selectedOne ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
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

void ElementTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_sharedEdges)
        m_sharedEdges = edgesSharedWithNeighbours(this);
    drawBorder(this, painter, *m_sharedEdges);
    // The symbol where a focusable label with the tile's design puts its text:
    // inside the one-pixel border, centred across, or from the left edge when
    // wider than the tile, and down by half the spare height rounded down to
    // whole pixels.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const QFontMetricsF metrics(font());
    const qreal spare = std::max((inner.height() - metrics.height()) / 2, 0.0);
    const QRect text =
        QRectF(inner.x(), inner.y() + spare, inner.width(), inner.height()).toAlignedRect();
    const Qt::Alignment across =
        metrics.horizontalAdvance(this->text()) > inner.width() ? Qt::AlignLeft : Qt::AlignHCenter;
    painter.save();
    painter.setClipRect(text);
    style()->drawItemText(&painter, text, across | Qt::AlignTop, palette(), isEnabled(),
                          this->text(), foregroundRole());
    painter.restore();
    if (!hasFocus() || !m_focusShown)
        return;
    // Drawn inside the border over the tile's own colour, which stays as it is.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}
