// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/sumbox.h"

#include "common/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

class AccessibleSumBox : public QAccessibleWidget
{
public:
    explicit AccessibleSumBox(SumBox *box) : QAccessibleWidget(box, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const SumBox *>(widget())->spokenName();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

}

void installSumBoxInterfaces()
{
    installAccessibleInterface<SumBox, AccessibleSumBox>();
}

SumBox::SumBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::TabFocus);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString SumBox::spokenName() const
{
    return accessibleName() + QStringLiteral(", ") + (text().isEmpty() ? tr("empty") : text());
}

// Only Tab and Shift+Tab are its own (QWidget::event takes them); every other
// key goes on to the window, and the window's shortcuts, such as Ctrl+C, stay
// the window's, as with the disabled box.
bool SumBox::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride)
        return QWidget::event(event);
    return QLineEdit::event(event);
}

void SumBox::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void SumBox::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
}

// Neither the line edit's selection of the whole text on Tab nor its cursor.
void SumBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
}

void SumBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
}

// The disabled text box's panel, whatever the focus.
void SumBox::initStyleOption(QStyleOptionFrame *option) const
{
    QLineEdit::initStyleOption(option);
    option->state &= ~(QStyle::State_Enabled | QStyle::State_HasFocus);
    option->palette.setCurrentColorGroup(QPalette::Disabled);
}

void SumBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
