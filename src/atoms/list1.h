// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>
#include <QPersistentModelIndex>

// Figure 2's list box: one line of the listing a row, in file order, the text
// of every row starting at a set place so that lines padded with blanks stand
// under the headings.
//
// It is a QListView, so that keys, selection, copying and what a screen
// reader is told are Qt's own. But QListView lays every row out and keeps
// its place, eight bytes and a pass over the model for each row even when the
// rows are all alike, and takes every row's width from one row, cutting any
// wider line. Here rows are placed by arithmetic instead: each is one line of
// the list's face high, and as wide as the widest line or the view, whichever
// is more, so that any line scrolls to its end wherever it stands. The look,
// the keys and the scrolling, by rows, are QListView's.
class List1 : public QListView
{
    Q_OBJECT
public:
    // `textOriginPixels`: where the first character cell starts, from the
    // list's left edge.
    List1(int textOriginPixels, QWidget *parent);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    int rowCount() const;
    qint64 topRow() const;
    int rowHeight() const;
    int contentsWidth() const;
    int rowWidth() const;
    // The width of the row as its delegate lays it out.
    int widthOf(int row) const;
    void measure() const;
    // Rows from first to last that meet the band from `top` to `bottom`, in
    // the viewport's pixels; empty when first > last.
    std::pair<int, int> rowsBetween(int top, int bottom) const;

    mutable int m_rowHeight = 0;
    mutable int m_contentsWidth = 0;
    mutable int m_seenWidth = 0;
    QPersistentModelIndex m_hover;
    // The current row while the list has no focus (see focusOutEvent).
    QPersistentModelIndex m_kept;
};
