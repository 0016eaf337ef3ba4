#include "frame/application.h"
#include "frame/frame.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdio>

// A failure while Figure 2 reads its data file ends the program, which only
// shows from outside: each case runs this program again as a child that plays
// the real program's part, in a working folder holding the data file.
static const char *childVariable = "ORBALIS_READFAILURE_CHILD";

// The child prints the text of any message box and dismisses it, as a user
// reading it would.
static int runChild(int argc, char **argv)
{
    OrbalisApplication application(argc, argv);
    Main frame;
    frame.show();
    auto *watcher = new QTimer(&application);
    QObject::connect(watcher, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box: %s\n", qPrintable(QString(box->text()).replace('\n', ' ')));
            std::fflush(stdout);
            box->accept();
        }
    });
    watcher->start(20);
    // Queued, so that a failure reaches the event loop as a menu command's
    // would; a window that opens is reported and the program ends normally.
    QTimer::singleShot(0, &frame, [&frame] {
        frame.openConfig();
        auto *list = frame.configWindow()->findChild<QListWidget *>(QStringLiteral("List1"));
        std::printf("listed: %d\n", list->count());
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
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("missing") << "missing" << QByteArray() << "box: File not found: econf.db"
                             << OrbalisApplication::failureExitStatus;
    QTest::newRow("directory") << "directory" << QByteArray() << "box: Permission denied: econf.db"
                               << OrbalisApplication::failureExitStatus;
    QTest::newRow("odd fields") << "file" << QByteArray("12,30,H\r\n")
                                << "box: Input past end of file: econf.db"
                                << OrbalisApplication::failureExitStatus;
    QTest::newRow("type mismatch") << "file" << QByteArray("\"H\",\"\"\r\n12,abc\r\n")
                                   << "box: Type mismatch in econf.db  \"abc\" is not a number"
                                   << OrbalisApplication::failureExitStatus;
    QTest::newRow("sound file") << "file" << QByteArray("\"H\",\"\"\r\n12,30\r\n") << "listed: 2"
                                << 0;
}

void tst_ReadFailure::failureIsNamedAndEndsTheProgram()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    QFETCH(int, exitCode);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    if (kind == u"directory") {
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("econf.db")));
    } else if (kind == u"file") {
        QFile file(work.filePath(QStringLiteral("econf.db")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(work.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForFinished(30000), "the child did not end");
    const QString output = QString::fromLocal8Bit(child.readAll());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(message), qPrintable(output));
    QCOMPARE(output.count(QStringLiteral("box: ")), exitCode == 0 ? 0 : 1);
    QCOMPARE(child.exitCode(), exitCode);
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
