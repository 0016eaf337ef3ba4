// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/frame.h"
#include "frame/setup.h"

#include "figurebench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMdiSubWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

// Times Figure 1 opened from the frame as F3 opens it, offscreen: from the
// call to the end of the event-loop pass that paints the last control made
// (the sum box), the first time and then again after closing it. The frame
// is first shown and left a moment, as a user would see it, so that the
// figure's faces are loaded ahead as in the program.
namespace {

class PaintSeen : public QObject
{
public:
    bool seen = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

double openTableMilliseconds(Main &frame)
{
    PaintSeen painted;
    QElapsedTimer clock;
    clock.start();
    frame.openTable();
    QWidget *sum = frame.tableWindow()->widget()->findChild<QWidget *>(QStringLiteral("Text1"));
    sum->installEventFilter(&painted);
    while (!painted.seen)
        QCoreApplication::processEvents();
    const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
    sum->removeEventFilter(&painted);
    frame.tableWindow()->close();
    // No event loop runs here to delete the closed window on its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return milliseconds;
}

}

int main(int argc, char **argv)
{
    useOffscreenPlatformUnlessTold();
    QApplication application(argc, argv);
    setUpApplication();
    const QStringList arguments = QApplication::arguments();
    const int again = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 5;
    Main frame;
    frame.showMaximized();
    runEventsFor(300);
    const double first = openTableMilliseconds(frame);
    std::vector<double> times;
    for (int i = 0; i < again; ++i) {
        runEventsFor(50);
        times.push_back(openTableMilliseconds(frame));
    }
    std::sort(times.begin(), times.end());
    std::printf("F3 to painted, offscreen: first %.2f ms, again %.2f ms (median of %d)\n", first,
                times[times.size() / 2], again);
    return 0;
}
