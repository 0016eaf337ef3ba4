// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/intoview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>

namespace {

int stepAlong(int itemStart, int itemEnd, int viewStart, int viewEnd)
{
    const bool longer = itemEnd - itemStart > viewEnd - viewStart;
    if (itemStart < viewStart || (longer && itemStart > viewEnd))
        return viewStart - itemStart;
    if (!longer && itemEnd > viewEnd)
        return viewEnd - itemEnd;
    return 0;
}

}

QPoint stepIntoView(const QRect &item, const QRect &view)
{
    return {stepAlong(item.left(), item.right(), view.left(), view.right()),
            stepAlong(item.top(), item.bottom(), view.top(), view.bottom())};
}

QRect settledView(QMdiArea *area)
{
    // The area sets its bars' ranges at once but shows or hides them in a
    // queued call of its own; that call is made now.
    QCoreApplication::sendPostedEvents(area, QEvent::MetaCall);
    return area->viewport()->rect();
}
