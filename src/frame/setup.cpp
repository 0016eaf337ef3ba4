#include "frame/setup.h"

#include "common/accessibility.h"
#include "common/designedpalette.h"
#include "common/designedstyle.h"
#include "common/fonts.h"
#include "table/accessibletile.h"

#include <QApplication>

void setUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("orbalis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORBALIS_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Orbalis"));
    QApplication::setStyle(new DesignedStyle);
    QApplication::setPalette(designedPalette());
    Fonts::registerSubstitutes();
    installDecorationFreeInterfaces();
    installAccessibleTiles();
}
