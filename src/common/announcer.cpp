// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/announcer.h"

#include "common/accessiblefactory.h"

#include <QAccessibleWidget>

namespace {

// Backs a hidden label whose text is spoken through accessibility events. announce() stores the
// text and sends a show event; the interface from the installed factory then presents the label as
// a notification named by that text.
class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

}

Announcer::Announcer(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setTextFormat(Qt::PlainText);
    hide();
}

void installAnnouncerInterfaces()
{
    installAccessibleInterface<Announcer, AccessibleAnnouncer>();
}

void Announcer::announce(const QString &text)
{
    // The text is set before the event goes out, since whoever handles the event reads the name
    // from the label.
    setText(text);
    // Without a listener, asking for the event's interface would only make one.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
