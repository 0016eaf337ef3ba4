#include "common/fonts.h"
#include "frame/application.h"
#include "frame/frame.h"

#include <QStyleFactory>

int main(int argc, char **argv)
{
    OrbalisApplication application(argc, argv);
    // The layouts are drawn for one look; Fusion gives it under every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Fonts::registerSubstitutes();
    Main frame;
    frame.showMaximized();
    return application.exec();
}
