#include "frame/application.h"

OrbalisApplication::OrbalisApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // Names ~/.local/share/orbalis and /usr/share/orbalis, where the
    // installed data file is looked up.
    setApplicationName(QStringLiteral("orbalis"));
}

bool OrbalisApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = true;
    reportingFailures([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
