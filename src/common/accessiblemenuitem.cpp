// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/accessiblemenuitem.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// Gives menu entries, which are QAction objects and not widgets, an accessible interface made by
// menuItemFactory(). AccessibleMenuItem stores only a guarded pointer to its action and works out
// the rest at each call, mostly from owner(), the menu or menu bar the entry stands in at that
// moment. Its action side offers one action by name, carries it out and reports its keys. Most
// methods use the action unchecked, so they may be called only while isValid() holds.
QString withoutAccessKey(QString text)
{
    // "E&xit" is "Exit", "&&" an ampersand; the shortcut after a tab is no part of it.
    text = text.section(QLatin1Char('\t'), 0, 0);
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an ampersand is taken as it is, so "A&&B" gives "A&B"; an ampersand
        // at the very end has nothing to mark and is kept.
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleMenuItem(QAction *action) : m_action(action) {}

    // False once the action is deleted or has been taken out of its last menu or menu bar.
    bool isValid() const override { return m_action && owner(); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        QWidget *menu = owner();
        return menu ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner());
    }
    // An entry that opens a menu has that menu as its one child.
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_action->menu()
            ? QAccessible::queryAccessibleInterface(m_action->menu())
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // Only a menu bar entry that opens a menu is called a menu; a submenu's entry inside a
            // popup keeps its bare text.
            if (qobject_cast<QMenuBar *>(owner()) && m_action->menu())
                return QCoreApplication::translate("Main", "%1 menu")
                    .arg(withoutAccessKey(m_action->text()));
            return withoutAccessKey(m_action->text());
        case QAccessible::Accelerator:
            return shortcutText();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        QWidget *menu = owner();
        QRect place;
        if (auto *bar = qobject_cast<QMenuBar *>(menu))
            place = bar->actionGeometry(m_action);
        else if (auto *popup = qobject_cast<QMenu *>(menu))
            place = popup->actionGeometry(m_action);
        // actionGeometry() counts from the menu's own corner, while accessible rectangles are in
        // screen coordinates. Without an owner the rectangle is empty.
        return menu ? place.translated(menu->mapToGlobal(QPoint(0, 0))) : QRect();
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget *menu = owner();
        // An entry is invisible while its menu is closed, even if the action itself is set
        // visible.
        if (!menu || !menu->isVisible() || !m_action->isVisible())
            state.invisible = true;
        // Actions cannot take the keyboard focus, so the owner's active action counts as the
        // focused entry.
        if (auto *bar = qobject_cast<QMenuBar *>(menu))
            state.focused = bar->activeAction() == m_action;
        else if (auto *popup = qobject_cast<QMenu *>(menu))
            state.focused = popup->activeAction() == m_action;
        if (menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            state.hotTracked = true;
        // A separator's action may be enabled, yet there is nothing to press, so it is reported as
        // disabled.
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        state.hasPopup = m_action->menu() != nullptr;
        return state;
    }

    // The cast matters: the action interface is the second base class, at another address within
    // the object than `this`, and a void pointer loses the type that could correct it.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
            ? static_cast<QAccessibleActionInterface *>(this)
            : nullptr;
    }

    // An entry offers one action: showing its menu if it has one, pressing otherwise. A separator
    // offers none, and so keyBindingsForAction() gives no keys for it.
    QStringList actionNames() const override
    {
        if (m_action->isSeparator())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }

    void doAction(const QString &name) override
    {
        if (!m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction() && m_action->menu()) {
            // Showing works as a switch: a menu already open is hidden, and otherwise the entry is
            // made the active one in the menu bar or popup that holds it.
            if (m_action->menu()->isVisible())
                m_action->menu()->hide();
            else if (auto *bar = qobject_cast<QMenuBar *>(owner()))
                bar->setActiveAction(m_action);
            else if (auto *popup = qobject_cast<QMenu *>(owner()))
                popup->setActiveAction(m_action);
        }
    }

    // Access key, path, shortcut, as Orca reads them; the path is left to it.
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (!actionNames().contains(name))
            return {};
        // In an open menu the access key is pressed alone, on the menu bar with Alt.
        QKeySequence accessKey = QKeySequence::mnemonic(m_action->text());
        // mnemonic() gives the key with Alt, as Alt+X for "E&xit"; key() drops the modifier and
        // leaves X.
        if (!accessKey.isEmpty() && qobject_cast<QMenu *>(owner()))
            accessKey = QKeySequence(accessKey[0].key());
        // The empty middle string holds the path's place; without it the shortcut would be second
        // and taken for the path.
        return {accessKey.toString(QKeySequence::NativeText), QString(), shortcutText()};
    }

private:
    // The entry's shortcut, or the keys its text names after a tab where they
    // belong to another action, as in a figure's window menu.
    QString shortcutText() const
    {
        if (!m_action->shortcut().isEmpty())
            return m_action->shortcut().toString(QKeySequence::NativeText);
        // For "Close\tCtrl+W" this is "Ctrl+W"; a text without a tab gives an empty string.
        return m_action->text().section(QLatin1Char('\t'), 1);
    }

    // The menu or menu bar the entry stands in: an open menu first, as an
    // action may stand in a menu and be a window's shortcut too.
    QWidget *owner() const
    {
        // A visible popup is returned at once; failing that, the first menu or menu bar met is
        // kept, whichever comes first in the list. Null means the action is in neither.
        QWidget *found = nullptr;
        for (QObject *object : m_action->associatedObjects()) {
            auto *popup = qobject_cast<QMenu *>(object);
            if (popup && popup->isVisible())
                return popup;
            if (!found && (popup || qobject_cast<QMenuBar *>(object)))
                found = static_cast<QWidget *>(object);
        }
        return found;
    }

    // Clears itself when the action is deleted, as an interface can outlive the entry it
    // describes.
    QPointer<QAction> m_action;
};

QAccessibleInterface *menuItemFactory(const QString &className, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (className != QLatin1String("QAction") || !action)
        return nullptr;
    // An action used only as a shortcut or in a tool bar is not a menu entry and is left to other
    // factories. This is settled when the interface is asked for.
    for (QObject *associated : action->associatedObjects())
        if (qobject_cast<QMenu *>(associated) || qobject_cast<QMenuBar *>(associated))
            return new AccessibleMenuItem(action);
    return nullptr;
}

}

void installMenuItemInterfaces()
{
    QAccessible::installFactory(menuItemFactory);
}
