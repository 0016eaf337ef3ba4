// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/setup.h"

#include "common/accessibility.h"
#include "common/accessiblemenuitem.h"
#include "common/announcer.h"
#include "common/designedpalette.h"
#include "common/designedstyle.h"
#include "common/fonts.h"
#include "frame/accessibleholder.h"
#include "table/accessibletile.h"
#include "table/sumbox.h"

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
    installFigureHolderInterfaces();
    installMenuItemInterfaces();
    installAnnouncerInterfaces();
    installSumBoxInterfaces();
    // A platform theme may put the desktop's style sheet on the application
    // once its event loop runs (qt6ct does, in a call queued while the
    // application was made, so before this one). No window of the program
    // has a style sheet: one there is the desktop's, and would turn the
    // designed windows over, so it is taken off again. qt6ct then leaves the
    // application's style sheet to the application.
    QMetaObject::invokeMethod(
        qApp, [] { qApp->setStyleSheet(QString()); }, Qt::QueuedConnection);
}
