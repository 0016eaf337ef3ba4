#include "common/failurereport.h"
#include "frame/application.h"
#include "frame/displayguard.h"
#include "frame/frame.h"
#include "frame/setup.h"

int main(int argc, char **argv)
{
    prepareFailureReport();
    DisplayGuard display;
    OrbalisApplication application(argc, argv);
    display.connected();
    setUpApplication();
    Main frame;
    frame.showMaximized();
    return application.exec();
}
