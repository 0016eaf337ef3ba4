// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "common/failure.h"
#include "common/failurereport.h"
#include "common/owntitlebar.h"
#include "frame/application.h"
#include "frame/frame.h"
#include "frame/setup.h"
#include "messageboxes.h"
#include "workingfolder.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>

using namespace Qt::StringLiterals;

// The end of the program is only seen from outside it: each case runs this test
// program again as a child that plays the part of the real program.
static const char *roleVariable = "ORBALIS_TEST_CHILD";

// A plain QApplication has no backstop: a failure escaping a window's slot
// into Qt would end that child by std::terminate, not with the message.
static int runWindowChild(const QByteArray &role, int argc, char **argv)
{
    QApplication application(argc, argv);
    setUpApplication();
    // The F5 child must find no econf.db. The folder object stays in scope until exec() has
    // returned, because the file is looked for when the action is triggered, not when the frame is
    // built.
    const WorkingFolder emptyFolder;
    Main frame;
    frame.show();
    // Set up before the loop starts: the failure box is modal, and in a child nobody is there to
    // press OK. Its text comes out as the "box: " line that the parent looks for.
    printAndDismissMessageBoxes(application);
    // A zero timer fires once exec() is running, so the failure happens inside the event loop. A
    // request to quit made before exec() would have no effect.
    QTimer::singleShot(0, [&] {
        if (role == "window-adder") {
            frame.openTable();
            QWidget *table = frame.tableWindow()->widget();
            // "abc" stands where Add needs a number, so the click below raises the type mismatch
            // inside the button's own slot.
            table->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("abc"));
            table->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        } else {
            // A "window-" role other than the adder's opens Figure 2, which needs econf.db.
            frame.findChild<QAction *>(QStringLiteral("um_2"))->trigger();
        }
    });
    return application.exec();
}

// The frame closed, as Exit does, while the failure box is up: the box stays
// to be read, and the program still ends with the failure's status.
static int runExitUnderBoxChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    setUpApplication();
    const WorkingFolder emptyFolder;
    Main frame;
    frame.show();
    // The action that fails may not return until its box is closed, so the box is looked for from
    // a timer, which goes on firing while a modal box waits.
    auto *poll = new QTimer(&application);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before Exit is triggered, or a later tick would find the same box and trigger
        // Exit again.
        poll->stop();
        std::printf("box: %s\n", qPrintable(QString(box->text()).replace(u'\n', u' ')));
        frame.findChild<QAction *>(QStringLiteral("um_exit"))->trigger();
        // The 200 ms let the close take effect. The box is the timer's context, so if Exit
        // destroyed it the callback would be dropped, the "after Exit" line would not be printed
        // and the parent's check would fail.
        QTimer::singleShot(200, box, [box, &frame] {
            std::printf("after Exit: frame %s, box %s\n", frame.isVisible() ? "up" : "gone",
                        box->isVisible() ? "up" : "gone");
            std::fflush(stdout);
            box->accept();
        });
    });
    poll->start(20);
    QTimer::singleShot(0, [&] { frame.findChild<QAction *>(QStringLiteral("um_2"))->trigger(); });
    return application.exec();
}

// The failure box dismissed by a click on the close box of its own title
// bar, after saying what the window system is asked to frame it with and what
// the bar offers.
static int runCloseBoxChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    setUpApplication();
    const WorkingFolder emptyFolder;
    Main frame;
    frame.show();
    auto *poll = new QTimer(&application);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The box can be the active modal widget before it is on the screen; the click below needs
        // it shown.
        if (!box || !box->isVisible())
            return;
        poll->stop();
        const Qt::WindowFlags flags = box->windowFlags();
        std::printf("box: %s\nframeless: %s, minimise or maximise hints: %s\n",
                    qPrintable(QString(box->text()).replace(u'\n', u' ')),
                    flags & Qt::FramelessWindowHint ? "yes" : "no",
                    flags & Qt::WindowMinMaxButtonsHint ? "yes" : "no");
        auto *bar = box->findChild<OwnTitleBar *>();
        // Without a bar there is nothing to click. The box is accepted so that the child still
        // ends, and the parent then fails on the title bar line it does not get.
        if (!bar) {
            std::printf("no title bar of its own\n");
            std::fflush(stdout);
            box->accept();
            return;
        }
        QStringList buttons;
        for (const QAbstractButton *button : bar->findChildren<QAbstractButton *>())
            buttons << button->accessibleName();
        // The subcontrols are written in hexadecimal without a prefix, the form in which
        // closeBoxEndsTheProgram() builds its expected line.
        std::printf("title bar: \"%s\", draws %x, buttons: %s\n", qPrintable(bar->option().text),
                    unsigned(bar->option().subControls), qPrintable(buttons.join(u',')));
        // Written out before the click, since the click is what brings the program to its end.
        std::fflush(stdout);
        QTest::mouseClick(bar->closeBox(), Qt::LeftButton);
    });
    poll->start(20);
    QTimer::singleShot(0, [&] { frame.findChild<QAction *>(QStringLiteral("um_2"))->trigger(); });
    return application.exec();
}

// Picks the child's part by its role. The first three branches return before OrbalisApplication is
// built, because they create a QApplication of their own and a process may hold one at a time. A
// new role starting with "window-" lands in runWindowChild(), where it means F5 unless it is the
// adder's.
static int runChild(const QByteArray &role, int argc, char **argv)
{
    if (role == "close-box")
        return runCloseBoxChild(argc, argv);
    if (role == "exit-under-box")
        return runExitUnderBoxChild(argc, argv);
    if (role.startsWith("window-"))
        return runWindowChild(role, argc, argv);
    OrbalisApplication application(argc, argv);
    setUpApplication();
    Main frame;
    frame.show();
    printAndDismissMessageBoxes(application);
    if (role == "failure") {
        // Thrown straight from a timer's callback, with no window's slot around it to catch it, so
        // the failure travels into Qt's event delivery and reaches the application object.
        QTimer::singleShot(0, [] { throw TypeMismatch(QStringLiteral("abc"), u"econf.db"_s); });
    } else if (role == "exit") {
        // Both figures are opened first, and their number printed, so that Exit is known to have
        // had windows to close.
        QTimer::singleShot(0, [&] {
            frame.openTable();
            frame.openConnect();
            std::printf("figures open: %lld\n",
                        qlonglong(frame.childArea()->subWindowList().size()));
            frame.findChild<QAction *>(QStringLiteral("um_exit"))->trigger();
        });
    }
    return application.exec();
}

// Judges children by what they print and by their exit status. Each test names a role,
// runAsChild() starts this program with it, and the checks carry the child's output as their
// failure message.
class tst_failurepath : public QObject
{
    Q_OBJECT

    struct Outcome
    {
        int exitCode;
        // The child's standard output, or a summary of the run when the child did not end
        // normally.
        QString output;
    };

    // A child that did not end by itself has exit code -1 and says so.
    static Outcome runAsChild(const QByteArray &role)
    {
        ChildSetup setup;
        // main() reads this variable in the new process and plays the role instead of running the
        // tests.
        setup.environment.insert(QString::fromLatin1(roleVariable), QString::fromLatin1(role));
        const ChildRun run = runChild(setup);
        if (!run.endedNormally())
            return {-1, QString::fromLocal8Bit(run.summary())};
        // Decoded as local 8-bit because the children print through qPrintable(), which encodes
        // that way.
        return {run.exitCode, QString::fromLocal8Bit(run.output)};
    }

private slots:
    void failureIsNamedAndEndsTheProgram()
    {
        const Outcome outcome = runAsChild("failure");
        QVERIFY2(outcome.output.contains(u"box: Type mismatch in econf.db"_s),
                 qPrintable(outcome.output));
        QVERIFY2(outcome.output.contains(u"\"abc\" is not a number"_s), qPrintable(outcome.output));
        QCOMPARE(outcome.exitCode, failureExitStatus);
    }

    void windowsCatchTheirFailures_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QString>("message");
        QTest::newRow("Add over a sum that is no number")
            << QByteArray("window-adder") << "box: Type mismatch";
        QTest::newRow("F5 without a data file")
            << QByteArray("window-figure2") << "box: File not found: econf.db";
    }

    void windowsCatchTheirFailures()
    {
        QFETCH(QByteArray, role);
        QFETCH(QString, message);
        const Outcome outcome = runAsChild(role);
        QVERIFY2(outcome.output.contains(message), qPrintable(outcome.output));
        QCOMPARE(outcome.exitCode, failureExitStatus);
    }

    void exitUnderTheBoxKeepsTheFailure()
    {
        const Outcome outcome = runAsChild("exit-under-box");
        QVERIFY2(outcome.output.contains(u"box: File not found: econf.db"_s),
                 qPrintable(outcome.output));
        QVERIFY2(outcome.output.contains(u"after Exit: frame gone, box up"_s),
                 qPrintable(outcome.output));
        QCOMPARE(outcome.exitCode, failureExitStatus);
    }

    // The box offers its close box alone, and a click on it ends the program
    // with the failure's status, as OK does.
    void closeBoxEndsTheProgram()
    {
        const Outcome outcome = runAsChild("close-box");
        QVERIFY2(outcome.output.contains(u"box: File not found: econf.db"_s),
                 qPrintable(outcome.output));
        QVERIFY2(outcome.output.contains(u"frameless: yes, minimise or maximise hints: no"_s),
                 qPrintable(outcome.output));
        // The label is 0x100 and the close button 0x8, so the expected text is "draws 108". A
        // minimise or maximise button would add a bit of its own and change the number. The line
        // end after "Close" in the expected text rules out a further button's name.
        const auto drawn = unsigned(QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton);
        QVERIFY2(outcome.output.contains(
                     QStringLiteral("title bar: \"Orbalis\", draws %1, buttons: Close\n")
                         .arg(drawn, 0, 16)),
                 qPrintable(outcome.output));
        QCOMPARE(outcome.exitCode, failureExitStatus);
    }

    void exitClosesEverythingWithStatusZero()
    {
        const Outcome outcome = runAsChild("exit");
        // Without this check a child that opened no figure would pass as one that closed them.
        QVERIFY2(outcome.output.contains(u"figures open: 2"_s), qPrintable(outcome.output));
        QVERIFY2(!outcome.output.contains(u"box:"_s), qPrintable(outcome.output));
        QCOMPARE(outcome.exitCode, 0);
    }
};

int main(int argc, char **argv)
{
    // Read before an application object exists, since a child builds the kind its role needs.
    const QByteArray role = qgetenv(roleVariable);
    if (!role.isEmpty())
        return runChild(role, argc, argv);
    QApplication application(argc, argv);
    tst_failurepath test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failurepath.moc"
