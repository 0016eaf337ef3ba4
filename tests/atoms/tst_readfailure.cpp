#include "frame/application.h"
#include "frame/frame.h"
#include "childprocess.h"
#include "messageboxes.h"
#include "workingfolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>

// A failure while Figure 2 reads its data file ends the program, which only
// shows from outside: each case runs this program again as a child that plays
// the real program's part, in a working folder holding the data file or not,
// with the data folders of an installed copy pointed at a folder of the test.
static const char *childVariable = "ORBALIS_READFAILURE_CHILD";

// The child prints the text of any message box and dismisses it, as a user
// reading it would.
static int runChild(int argc, char **argv)
{
    OrbalisApplication application(argc, argv);
    Main frame;
    frame.show();
    printAndDismissMessageBoxes(application);
    // F5's command, from the event loop as a key press would give it; a window
    // that opens is reported and the program ends normally.
    QTimer::singleShot(0, &frame, [&frame] {
        frame.findChild<QAction *>(QStringLiteral("um_2"))->trigger();
        if (!frame.configWindow())
            return;
        auto *list = frame.configWindow()->findChild<QListView *>(QStringLiteral("List1"));
        std::printf("listed: %d\n", list->model()->rowCount());
        std::fflush(stdout);
        QApplication::quit();
    });
    return application.exec();
}

class tst_ReadFailure : public QObject
{
    Q_OBJECT
private slots:
    void failureIsNamedAndEndsTheProgram_data();
    void failureIsNamedAndEndsTheProgram();
};

void tst_ReadFailure::failureIsNamedAndEndsTheProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    const int failed = OrbalisApplication::failureExitStatus;
    const QByteArray none;
    const QByteArray installed("\"installed\",\"\"\r\n");
    QTest::newRow("missing everywhere")
        << "missing" << none << none
        << "box: File not found: econf.db  The program looked for it in the folder it was "
           "started from (WORK), then in HOME/orbalis, SYSTEM/orbalis."
        << failed;
    QTest::newRow("only the installed copy") << "missing" << none << installed << "listed: 1" << 0;
    QTest::newRow("the working folder's copy first")
        << "file" << QByteArray("a,b\r\nc,d\r\n") << installed << "listed: 2" << 0;
    QTest::newRow("a folder in the working folder")
        << "directory" << none << installed << "box: Is a folder: econf.db" << failed;
    QTest::newRow("a named pipe") << "fifo" << none << none << "box: Not a regular file: econf.db"
                                  << failed;
    QTest::newRow("odd fields") << "file" << QByteArray("12,30,H\r\n") << none
                                << "box: Input past end of file: econf.db" << failed;
    QTest::newRow("type mismatch") << "file" << QByteArray("\"H\",\"\"\r\n12,abc\r\n") << none
                                   << "box: Type mismatch in econf.db  \"abc\" is not a number"
                                   << failed;
    QTest::newRow("odd fields in the installed copy")
        << "missing" << none << QByteArray("a,b,\r\n") << "box: Input past end of file: SYSTEM/orbalis/econf.db"
        << failed;
    QTest::newRow("sound file") << "file" << QByteArray("\"H\",\"\"\r\n12,30\r\n") << none
                                << "listed: 2" << 0;
}

void tst_ReadFailure::failureIsNamedAndEndsTheProgram()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, installed);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    QTemporaryDir work;
    QTemporaryDir dataHome;
    QTemporaryDir dataSystem;
    QVERIFY(work.isValid() && dataHome.isValid() && dataSystem.isValid());
    if (kind == u"directory")
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("econf.db")));
    else if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(work.filePath(QStringLiteral("econf.db"))), 0600), 0);
    else if (kind == u"file")
        QVERIFY(writeWholeFile(work.filePath(QStringLiteral("econf.db")), contents));
    if (!installed.isNull()) {
        QVERIFY(QDir(dataSystem.path()).mkdir(QStringLiteral("orbalis")));
        QVERIFY(writeWholeFile(dataSystem.filePath(QStringLiteral("orbalis/econf.db")), installed));
    }
    message.replace(QStringLiteral("WORK"), QDir(work.path()).canonicalPath())
        .replace(QStringLiteral("HOME"), dataHome.path())
        .replace(QStringLiteral("SYSTEM"), dataSystem.path());

    ChildSetup setup;
    setup.environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    setup.environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    setup.environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataSystem.path());
    setup.workingFolder = work.path();
    const ChildRun run = runChild(setup);
    const QString output = QString::fromLocal8Bit(run.output);
    QVERIFY2(run.endedNormally(), run.summary().constData());
    QVERIFY2(output.contains(message), qPrintable(output));
    QCOMPARE(output.count(QStringLiteral("box: ")), exitCode == 0 ? 0 : 1);
    QCOMPARE(run.exitCode, exitCode);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild(argc, argv);
    QCoreApplication application(argc, argv);
    tst_ReadFailure test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readfailure.moc"
