#include "frame/application.h"

bool OrbalisApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = true;
    reportingFailures([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
