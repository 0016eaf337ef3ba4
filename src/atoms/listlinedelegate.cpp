// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlinedelegate.h"

#include "atoms/listlines.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Lines up to this length are laid out whole, as any list does; a line made
// for the listing is some 80 characters.
constexpr qsizetype longestLaidOut = 4096;
// The sample whose size stands for the margins around a long line's text.
constexpr int sampleLength = 16;
// Item widths are ints; a longer line scrolls as far as this.
constexpr double widestRow = double(1 << 30);

QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Laid out as the style lays a row out: a character alone can measure a
// fraction less than each character of a laid-out text advances.
double advanceOf(const QStyleOptionViewItem &option)
{
    return QFontMetricsF(option.font).horizontalAdvance(QString(sampleLength, QLatin1Char('x')))
        / sampleLength;
}

qsizetype lengthOf(const QModelIndex &index)
{
    return index.data(ListLines::lengthRole).value<qsizetype>();
}

// The option as initStyleOption fills it for a row of the list, which gives
// nothing but its text, with `text` in place of the whole line.
QStyleOptionViewItem optionWithText(const QStyleOptionViewItem &option, const QModelIndex &index,
                                    const QString &text)
{
    QStyleOptionViewItem item = option;
    item.index = index;
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = text;
    item.backgroundBrush = QBrush();
    item.styleObject = nullptr;
    return item;
}

}

QSize ListLineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const qsizetype length = lengthOf(index);
    if (length <= longestLaidOut)
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = optionWithText(option, index,
                                               QString(sampleLength, QLatin1Char('x')));
    QSize size = styleOf(item)->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(),
                                                 item.widget);
    const double rest = std::min(double(length - sampleLength) * advanceOf(item), widestRow);
    size.rwidth() += int(std::ceil(rest));
    return size;
}

void ListLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    const auto *lines = qobject_cast<const ListLines *>(index.model());
    if (!lines || lengthOf(index) <= longestLaidOut) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The characters from just left of the view's left edge to just past its
    // right edge, drawn in a row of their own that starts where the first of
    // them stands in the whole line.
    const double advance = advanceOf(option);
    const int inSight = option.widget ? option.widget->width() : option.rect.width();
    const qsizetype first = std::max<qsizetype>(
        0, qsizetype(std::floor(-option.rect.left() / advance)) - 2);
    const qsizetype count = qsizetype(std::ceil(inSight / advance)) + 4;
    QStyleOptionViewItem item = optionWithText(option, index,
                                               lines->slice(index.row(), first, count));
    item.textElideMode = Qt::ElideNone;
    const int left = option.rect.left() + int(std::lround(double(first) * advance));
    // Room for the margins too, as a sample's worth of characters.
    const QSize slice(int(std::ceil(double(count + sampleLength) * advance)), option.rect.height());
    item.rect = QRect(QPoint(left, option.rect.top()), slice) & option.rect;
    styleOf(item)->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
}
