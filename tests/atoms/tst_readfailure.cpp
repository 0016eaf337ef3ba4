// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "common/failurereport.h"
#include "frame/application.h"
#include "frame/frame.h"
#include "frame/setup.h"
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
#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// A failure while Figure 2 reads its data file ends the program, which only
// shows from outside: each case runs this program again as a child that plays
// the real program's part, in a working folder holding the data file or not,
// with the data folders of an installed copy pointed at a folder of the test.
static const char *childVariable = "ORBALIS_READFAILURE_CHILD";

// Asks the child to start in a folder of this many folders more, each of a
// long name, whose path is longer than PATH_MAX.
static const char *descendVariable = "ORBALIS_READFAILURE_DESCEND";
// Asks the child to read with only this many MiB of address space to spare.
static const char *spareMemoryVariable = "ORBALIS_READFAILURE_SPARE_MIB";

static bool descend(int folders)
{
    const QByteArray name(250, 'd');
    for (int i = 0; i < folders; ++i) {
        if ((::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
            || ::chdir(name.constData()) != 0)
            return false;
    }
    return true;
}

static long addressSpaceKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

static void limitAddressSpace(long spareMib)
{
    const long kib = addressSpaceKib();
    struct rlimit limit;
    if (kib < 0 || ::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    limit.rlim_cur = rlim_t(kib + spareMib * 1024) * 1024;
    ::setrlimit(RLIMIT_AS, &limit);
}

// The child prints the text of any message box and dismisses it, as a user
// reading it would.
static int runChild(int argc, char **argv)
{
    if (!descend(qEnvironmentVariableIntValue(descendVariable)))
        return 3;
    OrbalisApplication application(argc, argv);
    setUpApplication();
    Main frame;
    frame.show();
    printAndDismissMessageBoxes(application);
    // F5's command, from the event loop as a key press would give it; a window
    // that opens is reported and the program ends normally.
    QTimer::singleShot(0, &frame, [&frame] {
        if (qEnvironmentVariableIsSet(spareMemoryVariable))
            limitAddressSpace(qEnvironmentVariableIntValue(spareMemoryVariable));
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

class tst_readfailure : public QObject
{
    Q_OBJECT
private slots:
    void failureIsNamedAndEndsTheProgram_data();
    void failureIsNamedAndEndsTheProgram();
};

void tst_readfailure::failureIsNamedAndEndsTheProgram_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QByteArray>("installed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    // Anything more: what stands in the user's data folder, the environment,
    // the working folder, the memory.
    QTest::addColumn<QString>("setup");
    const int failed = failureExitStatus;
    const QByteArray none;
    const QByteArray installed("\"installed\",\"\"\r\n");
    QTest::newRow("missing everywhere")
        << "missing" << none << none
        << "box: File not found: econf.db  The program looked for it in the folder it was "
           "started from (WORK), then in HOME/orbalis, SYSTEM/orbalis."
        << failed << QString();
    QTest::newRow("only the installed copy")
        << "missing" << none << installed << "listed: 1" << 0 << QString();
    QTest::newRow("the working folder's copy first")
        << "file" << QByteArray("a,b\r\nc,d\r\n") << installed << "listed: 2" << 0 << QString();
    QTest::newRow("a folder in the working folder")
        << "directory" << none << installed << "box: Is a folder: econf.db" << failed << QString();
    QTest::newRow("a named pipe") << "fifo" << none << none << "box: Not a regular file: econf.db"
                                  << failed << QString();
    QTest::newRow("odd fields") << "file" << QByteArray("12,30,H\r\n") << none
                                << "box: Input past end of file: econf.db" << failed << QString();
    QTest::newRow("type mismatch")
        << "file" << QByteArray("\"H\",\"\"\r\n12,abc\r\n") << none
        << "box: Type mismatch in econf.db  \"abc\" is not a number" << failed << QString();
    QTest::newRow("odd fields in the installed copy")
        << "missing" << none << QByteArray("a,b,\r\n")
        << "box: Input past end of file: SYSTEM/orbalis/econf.db" << failed << QString();
    QTest::newRow("sound file") << "file" << QByteArray("\"H\",\"\"\r\n12,30\r\n") << none
                                << "listed: 2" << 0 << QString();
    // A name in a data folder that is no regular file is refused there, as in
    // the working folder, rather than passed by for a later copy.
    QTest::newRow("a named pipe in the user's data folder")
        << "missing" << none << installed << "box: Not a regular file: HOME/orbalis/econf.db"
        << failed << "home fifo";
    QTest::newRow("a folder in the user's data folder")
        << "missing" << none << installed << "box: Is a folder: HOME/orbalis/econf.db" << failed
        << "home folder";
    // A relative XDG_DATA_HOME is no folder: the one under HOME serves.
    QTest::newRow("a relative data home")
        << "missing" << none << none
        << "box: File not found: econf.db  The program looked for it in the folder it was "
           "started from (WORK), then in HOME/.local/share/orbalis, SYSTEM/orbalis."
        << failed << "relative data home";
    QTest::newRow("a working folder longer than PATH_MAX")
        << "missing" << none << none
        << "box: File not found: econf.db  The program looked for it in the folder it was "
           "started from (WORK/dddd"
        << failed << "long working folder";
    QTest::newRow("out of memory")
        << "file" << QByteArray("a,b\n").repeated(16 << 20) << none
        << "box: Out of memory reading econf.db  The file's lines did not fit in the memory the "
           "program may use."
        << failed << "out of memory";
}

void tst_readfailure::failureIsNamedAndEndsTheProgram()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QByteArray, installed);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    QFETCH(QString, setup);
#if defined(__SANITIZE_ADDRESS__)
    if (setup == u"out of memory")
        QSKIP("AddressSanitizer reserves more address space than any limit leaves");
#endif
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

    ChildSetup child;
    child.environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
    child.environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataSystem.path());
    child.workingFolder = work.path();
    const QString homeCopy = dataHome.filePath(QStringLiteral("orbalis/econf.db"));
    if (setup == u"home fifo" || setup == u"home folder") {
        QVERIFY(QDir(dataHome.path()).mkdir(QStringLiteral("orbalis")));
        if (setup == u"home fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(homeCopy), 0600), 0);
        else
            QVERIFY(QDir().mkdir(homeCopy));
    } else if (setup == u"relative data home") {
        // A copy where the relative path would lead, which must not be read.
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("share/orbalis")));
        QVERIFY(writeWholeFile(work.filePath(QStringLiteral("share/orbalis/econf.db")), "a,b\r\n"));
        child.environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("share"));
        child.environment.insert(QStringLiteral("HOME"), dataHome.path());
    } else if (setup == u"long working folder") {
        child.environment.insert(QString::fromLatin1(descendVariable), QStringLiteral("20"));
    } else if (setup == u"out of memory") {
        child.environment.insert(QString::fromLatin1(spareMemoryVariable), QStringLiteral("48"));
        child.deadlineMs = 60000;
    }
    const ChildRun run = runChild(child);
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
    tst_readfailure test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readfailure.moc"
