// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/list1.h"

#include "atoms/listlines.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {

// Far outside any viewport, and far from overflowing a coordinate.
constexpr qint64 farAway = qint64(1) << 28;

}

List1::List1(int textOriginPixels, QWidget *parent) : QListView(parent)
{
    // The style puts the text its focus margin and one pixel inside the frame.
    const int natural = frameWidth()
        + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    setViewportMargins(std::max(0, textOriginPixels - natural), 0, 0, 0);
}

int List1::rowCount() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

qint64 List1::topRow() const
{
    return verticalScrollBar()->value();
}

void List1::measure() const
{
    // One line of the face, as the delegate lays out any line of it.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.text = QStringLiteral("X");
    option.features |= QStyleOptionViewItem::HasDisplay;
    m_rowHeight = std::max(
        1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
    // The line of the most characters is the widest in a fixed-pitch face;
    // rows seen wider than that since are kept apart (m_seenWidth).
    m_contentsWidth = 0;
    m_seenWidth = 0;
    const auto *lines = qobject_cast<const ListLines *>(model());
    if (lines && lines->longestRow() >= 0)
        m_contentsWidth = widthOf(int(lines->longestRow()));
}

int List1::rowHeight() const
{
    if (m_rowHeight == 0)
        measure();
    return m_rowHeight;
}

int List1::widthOf(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    return itemDelegateForIndex(index)->sizeHint(option, index).width();
}

int List1::contentsWidth() const
{
    rowHeight();
    return std::max(m_contentsWidth, m_seenWidth);
}

int List1::rowWidth() const
{
    return std::max(contentsWidth(), viewport()->width());
}

std::pair<int, int> List1::rowsBetween(int top, int bottom) const
{
    const qint64 height = rowHeight();
    const qint64 first = topRow() + (top >= 0 ? top / height : (top - height + 1) / height);
    const qint64 last = topRow() + (bottom >= 0 ? bottom / height : (bottom - height + 1) / height);
    return {int(std::max<qint64>(first, 0)), int(std::min<qint64>(last, rowCount() - 1))};
}

QRect List1::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return QRect();
    const qint64 top = (index.row() - topRow()) * rowHeight();
    return QRect(-horizontalOffset(), int(std::clamp(top, -farAway, farAway)), rowWidth(),
                 rowHeight());
}

QModelIndex List1::indexAt(const QPoint &point) const
{
    const auto [row, last] = rowsBetween(point.y(), point.y());
    if (row != last || !model())
        return QModelIndex();
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    return visualRect(index).contains(point) ? index : QModelIndex();
}

// As QListView scrolls a list of rows alike: by rows, and only up and down.
void List1::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const QRect rect = visualRect(index);
    if (!rect.isValid())
        return;
    const QRect area = viewport()->rect();
    if (hint == EnsureVisible && area.contains(rect)) {
        viewport()->update(rect);
        return;
    }
    if (hint == EnsureVisible && rect.top() < area.top())
        hint = PositionAtTop;
    else if (hint == EnsureVisible && rect.bottom() > area.bottom())
        hint = PositionAtBottom;
    // The rows wholly in sight with this one at the bottom.
    const int inSight = std::min(index.row(), std::max(0, area.height() / rowHeight() - 1)) + 1;
    switch (hint) {
    case PositionAtTop:
        verticalScrollBar()->setValue(index.row());
        break;
    case PositionAtBottom:
        verticalScrollBar()->setValue(index.row() - inSight + 1);
        break;
    case PositionAtCenter:
        verticalScrollBar()->setValue(index.row() - inSight / 2);
        break;
    case EnsureVisible:
        break;
    }
}

void List1::doItemsLayout()
{
    measure();
    QAbstractItemView::doItemsLayout();
}

QModelIndex List1::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    const int rows = rowCount();
    if (rows == 0)
        return QModelIndex();
    const QModelIndex current = currentIndex();
    const auto at = [this](qint64 row) {
        return model()->index(int(row), modelColumn(), rootIndex());
    };
    if (!current.isValid())
        return at(0);
    const qint64 row = current.row();
    const int height = rowHeight();
    const int inSight = viewport()->height();
    // A page moves on by the rows wholly in sight, less one, as in QListView.
    const qint64 page = height < inSight ? (inSight - height) / height : 1;
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        return row > 0 ? at(row - 1) : current;
    case MoveDown:
    case MoveNext:
        return row + 1 < rows ? at(row + 1) : current;
    case MovePageUp:
        return at(std::max<qint64>(row - page, 0));
    case MovePageDown:
        return at(std::min<qint64>(row + page, rows - 1));
    case MoveHome:
        return at(0);
    case MoveEnd:
        return at(rows - 1);
    case MoveLeft:
    case MoveRight:
        break;
    }
    return current;
}

int List1::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

// Qt keeps offsets in int; only differences of them are used, and those stay
// exact for any row in sight.
int List1::verticalOffset() const
{
    return int(std::min<qint64>(topRow() * rowHeight(), INT_MAX / 2));
}

void List1::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    if (!selectionModel())
        return;
    QItemSelection selection;
    const QRect normal = rect.normalized();
    const auto [first, last] = rowsBetween(normal.top(), normal.bottom());
    const int left = -horizontalOffset();
    if (first <= last && normal.right() >= left && normal.left() < left + rowWidth()) {
        // A press selects the one row under it.
        const int top = rect.width() == 1 && rect.height() == 1 ? last : first;
        selection.select(model()->index(top, modelColumn(), rootIndex()),
                         model()->index(last, modelColumn(), rootIndex()));
    }
    selectionModel()->select(selection, command);
}

QRegion List1::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    const auto [firstInSight, lastInSight] = rowsBetween(0, viewport()->height() - 1);
    for (const QItemSelectionRange &range : selection) {
        if (range.parent() != rootIndex() || range.left() > modelColumn()
            || range.right() < modelColumn())
            continue;
        const int first = std::max(range.top(), firstInSight);
        const int last = std::min(range.bottom(), lastInSight);
        if (first > last)
            continue;
        const QRect top = visualRect(model()->index(first, modelColumn(), rootIndex()));
        region += top.adjusted(0, 0, 0, (last - first) * rowHeight());
    }
    return region;
}

// The ranges QListView gives a list of rows alike.
void List1::updateGeometries()
{
    const int rows = rowCount();
    if (geometry().isEmpty() || rows <= 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
    } else {
        const int height = rowHeight();
        const QSize open = contentsRect().marginsRemoved(viewportMargins()).size();
        const qint64 contentsHeight = qint64(rows) * height;
        const bool verticalWanted = contentsHeight > open.height();
        const int roomAcross = open.width() - (verticalWanted ? verticalScrollBar()->width() : 0);
        horizontalScrollBar()->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 4));
        horizontalScrollBar()->setPageStep(viewport()->width());
        if (contentsWidth() > roomAcross)
            horizontalScrollBar()->setRange(0, contentsWidth() - viewport()->width());
        else
            horizontalScrollBar()->setRange(0, 0);
        const int page = contentsHeight <= viewport()->height() ? rows
                                                                : viewport()->height() / height;
        verticalScrollBar()->setSingleStep(1);
        verticalScrollBar()->setPageStep(page);
        verticalScrollBar()->setRange(0, rows - page);
    }
    QAbstractItemView::updateGeometries();
}

void List1::scrollContentsBy(int, int)
{
    viewport()->update();
}

bool List1::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hover = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QModelIndex();
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

// As QListView paints, with no place kept for any row.
void List1::paintEvent(QPaintEvent *event)
{
    if (!model() || !itemDelegate())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QStyle::State state = option.state;
    const bool enabled = (state & QStyle::State_Enabled) != 0;
    const auto [first, last] = rowsBetween(event->rect().top(), event->rect().bottom());
    int widest = contentsWidth();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (enabled) {
            const bool itemEnabled = (model()->flags(index) & Qt::ItemIsEnabled) != 0;
            option.state.setFlag(QStyle::State_Enabled, itemEnabled);
            option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal
                                                            : QPalette::Disabled);
        }
        if (focus && current == index) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        if (alternatingRowColors()) {
            option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
            const QStyle::State kept = option.state;
            option.state &= ~QStyle::State_Selected;
            style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
            option.state = kept;
        }
        itemDelegateForIndex(index)->paint(&painter, option, index);
        widest = std::max(widest, widthOf(row));
    }
    // A line wider than its characters make it, in a face wider than the
    // list's own, widens the rows once it has been seen.
    if (widest > contentsWidth()) {
        m_seenWidth = widest;
        QMetaObject::invokeMethod(this, &List1::updateGeometries, Qt::QueuedConnection);
    }
}

void List1::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (QAccessible::isActive() && current.isValid()) {
        QAccessibleEvent focused(this, QAccessible::Focus);
        focused.setChild(current.row());
        QAccessible::updateAccessibility(&focused);
    }
    QAbstractItemView::currentChanged(current, previous);
}

// Qt tells assistive tools that the current row has the focus whether or not
// the list has it, so a line left behind would claim it beside the control
// that has it: while the list has no focus, it has no current row.
void List1::focusOutEvent(QFocusEvent *event)
{
    QListView::focusOutEvent(event);
    if (hasFocus() || !currentIndex().isValid())
        return;
    m_kept = currentIndex();
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// Coming back, the row left is current again, where it stands: a click picks
// its own row after this.
void List1::focusInEvent(QFocusEvent *event)
{
    if (m_kept.isValid() && !currentIndex().isValid() && selectionModel()) {
        const bool scrolls = hasAutoScroll();
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(m_kept, QItemSelectionModel::NoUpdate);
        setAutoScroll(scrolls);
    }
    m_kept = QPersistentModelIndex();
    QListView::focusInEvent(event);
    // Qt tells of the current row before it tells of the list taking the
    // focus, so a screen reader lands on the list and never says the line:
    // it is told again once the list has the focus.
    if (QAccessible::isActive())
        QTimer::singleShot(0, this, [this] {
            if (!hasFocus() || !currentIndex().isValid())
                return;
            QAccessibleEvent focused(this, QAccessible::Focus);
            focused.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focused);
        });
}

void List1::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    if (QAccessible::isActive()) {
        // The first of each, as QListView tells it.
        const QModelIndex added = selected.isEmpty() ? QModelIndex()
                                                     : QModelIndex(selected.front().topLeft());
        if (added.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            event.setChild(added.row());
            QAccessible::updateAccessibility(&event);
        }
        const QModelIndex removed = deselected.isEmpty()
            ? QModelIndex()
            : QModelIndex(deselected.front().topLeft());
        if (removed.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(removed.row());
            QAccessible::updateAccessibility(&event);
        }
    }
    QAbstractItemView::selectionChanged(selected, deselected);
}
