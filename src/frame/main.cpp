// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failurereport.h"
#include "frame/application.h"
#include "frame/displayguard.h"
#include "frame/frame.h"
#include "frame/setup.h"

int main(int argc, char **argv)
{
    prepareFailureReport();
    // Under Qt's gtk3 platform theme, which Qt picks itself on GNOME and XFCE,
    // GTK's own accessibility bridge would register a second, empty
    // application for this process, met first by screen readers; Qt's bridge,
    // which carries the whole program, does not read this.
    qputenv("NO_AT_BRIDGE", "1");
    DisplayGuard display;
    OrbalisApplication application(argc, argv);
    display.connected();
    setUpApplication();
    Main frame;
    frame.showMaximized();
    return application.exec();
}
