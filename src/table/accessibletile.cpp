// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/accessibletile.h"

#include "common/accessiblefactory.h"
#include "elements/elementtexts.h"
#include "table/elementtile.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {

// Qt's own interface for buttons is not public, so the tile's is a widget's
// with the button role, the press action that clicks it as Qt's does, and
// what Qt's does not give: the element's description and the selected state.
class AccessibleTile : public QAccessibleWidget
{
public:
    explicit AccessibleTile(ElementTile *tile) : QAccessibleWidget(tile, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return tile()->text();
        // Orca says a button's description when it takes the focus, but not
        // its selected state: coming back to the panel's tile says so here.
        if (kind == QAccessible::Description)
            return spokenDescriptionOf(tile()->record())
                + (tile()->isSelectedOne() ? QCoreApplication::translate("Figure1", ", selected")
                                           : QString());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tile()->isSelectedOne();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            tile()->click();
        else
            QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    ElementTile *tile() const { return static_cast<ElementTile *>(widget()); }
};

}

void installAccessibleTiles()
{
    installAccessibleInterface<ElementTile, AccessibleTile>();
}
