// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/accessibleholder.h"

#include "common/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMdiSubWindow>

namespace {

// Describes a QMdiSubWindow to assistive tools: its name, its state and the one widget it holds.
// Each answer is read from the window when asked, so no copy can go stale.
// installFigureHolderInterfaces() ties the class to that window type.
class AccessibleHolder : public QAccessibleWidget
{
public:
    explicit AccessibleHolder(QMdiSubWindow *holder)
        : QAccessibleWidget(holder, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return holder()->windowTitle();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // With the focus on a control inside, focusWidget() is that control and not the holder, so
        // this gives false.
        state.focused = QApplication::focusWidget() == holder();
        state.movable = true;
        return state;
    }

    // The figure alone, as Qt's own interface gives it.
    int childCount() const override { return holder()->widget() ? 1 : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (index != 0 || !holder()->widget())
            return nullptr;
        return QAccessible::queryAccessibleInterface(holder()->widget());
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Without the null tests, a child with no object would match a holder with no widget, null
        // to null, and get index 0.
        return child && child->object() && child->object() == holder()->widget() ? 0 : -1;
    }

private:
    // The cast holds because the constructor takes only a QMdiSubWindow.
    QMdiSubWindow *holder() const { return static_cast<QMdiSubWindow *>(widget()); }
};

}

void installFigureHolderInterfaces()
{
    // Installed once the application exists, so that it is asked before Qt's own.
    installAccessibleInterface<QMdiSubWindow, AccessibleHolder>();
}
