// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/application.h"

// Delivers each event inside reportingFailures(); `handled` keeps its initial true when delivery
// throws.
bool OrbalisApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = true;
    reportingFailures([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
