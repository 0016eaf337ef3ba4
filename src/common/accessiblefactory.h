// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QLatin1StringView>
#include <QObject>

// Has the accessibility give `Interface` for every widget of the class
// `Widget` itself (a class with Q_OBJECT), not for those of its subclasses.
template<typename Widget, typename Interface>
void installAccessibleInterface()
{
    QAccessible::installFactory(
        [](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1StringView(Widget::staticMetaObject.className()))
                return new Interface(static_cast<Widget *>(object));
            return nullptr;
        });
}
