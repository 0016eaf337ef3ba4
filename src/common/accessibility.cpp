// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/accessibility.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QGroupBox>
#include <QMenu>

namespace {

// Gives group boxes and plain containers an accessible interface that leaves out widgets marked as
// decoration. The mark is a dynamic property set by markAsDecoration(). DecorationFreeContainer
// counts, fetches and looks up children through the one list from shownChildren(), so counts and
// indices agree, and the factory returns null for what it does not handle, which lets Qt ask its
// other factories.
constexpr const char *decorationProperty = "orbalisDecoration";

// A widget that was never marked has no such property; the invalid value reads as false.
bool isDecoration(const QWidget *widget)
{
    return widget->property(decorationProperty).toBool();
}

class DecorationFreeContainer : public QAccessibleWidget
{
public:
    DecorationFreeContainer(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // Without this a group box inside another takes the outer one's caption.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *box = qobject_cast<const QGroupBox *>(widget()))
                return box->title();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The type is checked before the cast below. A decoration or a stranger is not in the list
        // and gives -1 as well.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    // The children Qt itself would list, less the decoration.
    QWidgetList shownChildren() const
    {
        // The list is built anew at each call, so children added or marked later are taken into
        // account.
        QWidgetList shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !qobject_cast<QFocusFrame *>(child)
                && !qobject_cast<QMenu *>(child) && !isDecoration(child))
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface *decorationFreeFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QGroupBox"))
        return new DecorationFreeContainer(widget, QAccessible::Grouping);
    // Qt asks again with the base class's name when no factory answers for a class, so a widget of
    // a QWidget subclass can arrive here too. Windows are left to Qt.
    if (className == QLatin1String("QWidget") && !widget->isWindow())
        return new DecorationFreeContainer(widget, QAccessible::Client);
    return nullptr;
}

}

void markAsDecoration(QWidget *widget)
{
    widget->setProperty(decorationProperty, true);
}

void installDecorationFreeInterfaces()
{
    // Factories installed later are asked first, so this one, installed after
    // the application's own, answers for group boxes before Qt's does.
    QAccessible::installFactory(decorationFreeFactory);
}
