#include "frame/focusinview.h"

#include "frame/intoview.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiArea>
#include <QPointer>
#include <QScrollBar>

namespace {

// Returning to a window or leaving a menu gives the focus back where the user
// left it, perhaps scrolled away on purpose; a click gives it to what was
// pointed at.
bool movedByKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
           || reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
}

}

FocusKeptInView::FocusKeptInView(QMdiArea *area) : QObject(area), m_area(area)
{
    // Focus events go to the focused control alone, never to its figure.
    qApp->installEventFilter(this);
}

bool FocusKeptInView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()
        || !movedByKeyboard(static_cast<QFocusEvent *>(event)->reason())
        || QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    QPointer<QWidget> control = static_cast<QWidget *>(watched);
    if (m_area->viewport()->isAncestorOf(control)) {
        // A figure being opened takes the focus before the frame places it.
        QMetaObject::invokeMethod(
            this,
            [this, control] {
                if (control && control->hasFocus())
                    bringIntoView(control);
            },
            Qt::QueuedConnection);
    }
    return false;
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
