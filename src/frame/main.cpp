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
