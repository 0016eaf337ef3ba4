// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/focusinview.h"

#include "frame/intoview.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

QMdiSubWindow *figureOf(QWidget *widget)
{
    for (QWidget *inside = widget; inside; inside = inside->parentWidget())
        if (auto *holder = qobject_cast<QMdiSubWindow *>(inside))
            return holder;
    return nullptr;
}

}

FocusKeptInView::FocusKeptInView(QMdiArea *area) : QObject(area), m_area(area)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusKeptInView::follow);
}

// A figure just opened or raised stands where the frame put it, its title bar
// first; a click's control is under the pointer and must stay there for the
// click to land. Only a move within one figure, with no button held, is the
// keyboard's.
void FocusKeptInView::follow(QWidget *from, QWidget *to)
{
    QMdiSubWindow *figure = figureOf(to);
    if (figure && figure->mdiArea() == m_area && figureOf(from) == figure
        && QGuiApplication::mouseButtons() == Qt::NoButton)
        bringIntoView(to);
}

void FocusKeptInView::bringIntoView(QWidget *control)
{
    const QRect view = settledView(m_area);
    const QRect place(control->mapTo(m_area->viewport(), QPoint(0, 0)), control->size());
    const QPoint step = stepIntoView(place, view);
    // The figures move by the step; the bars' values run against them.
    QScrollBar *across = m_area->horizontalScrollBar();
    QScrollBar *down = m_area->verticalScrollBar();
    across->setValue(across->value() + (m_area->isRightToLeft() ? step.x() : -step.x()));
    down->setValue(down->value() - step.y());
}
