#include "common/failurereport.h"
#include "common/fonts.h"
#include "frame/application.h"
#include "frame/displayguard.h"
#include "frame/frame.h"

#include <QStyle>
#include <QStyleFactory>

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
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Orbalis"));
    // The layouts are drawn for one look, in greys a dark desktop theme would
    // otherwise turn over: Fusion with its own palette gives it everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    Fonts::registerSubstitutes();
    Main frame;
    frame.showMaximized();
    return application.exec();
}
