// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "common/failurereport.h"
#include "frame/application.h"
#include "frame/frame.h"
#include "frame/setup.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// What the failure box and the terminal make of a text from a file, a path or
// the environment. Each case runs this program again as a child that starts
// as the program does and presses F5; the box it shows is read from inside,
// the terminal's line from outside.
static const char *childVariable = "ORBALIS_FAILUREBOX_CHILD";

namespace {

// A box that loads an image or waits on a pipe never shows, or eats memory
// without end: the child ends itself first, saying which.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              const long start = residentMiB();
              for (int tick = 0; !m_boxSeen; ++tick) {
                  if (residentMiB() - start > 300) {
                      std::printf("watchdog: memory grew by %ld MiB before the box\n",
                                  residentMiB() - start);
                      std::fflush(stdout);
                      ::_exit(3);
                  }
                  if (tick > 15000 / 20) {
                      std::printf("watchdog: no box within 15 s\n");
                      std::fflush(stdout);
                      ::_exit(4);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {
    }
    ~Watchdog()
    {
        m_boxSeen = true;
        m_thread.join();
    }
    void boxSeen() { m_boxSeen = true; }

private:
    static long residentMiB()
    {
        long pages = 0, resident = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
                resident = 0;
            std::fclose(statm);
        }
        return resident * ::sysconf(_SC_PAGESIZE) / (1 << 20);
    }

    std::atomic<bool> m_boxSeen = false;
    std::thread m_thread;
};

// Opens links the box might hand on, instead of the desktop.
class LinkCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url)
    {
        std::printf("opened: %s\n", qPrintable(url.toString()));
        std::fflush(stdout);
    }
};

// Reports the box: its text as UTF-8 in hex (it may hold control characters),
// the text formats of the box and of its label, and whether the label holds
// all of its text within the screen. Then clicks all over the text, as a
// curious pupil would, and dismisses the box.
void reportBox(QMessageBox *box)
{
    auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    std::printf("text: %s\n", box->text().toUtf8().toHex().constData());
    std::printf("format: %d %d\n", int(box->textFormat()), label ? int(label->textFormat()) : -1);
    const QRect screen = box->screen()->availableGeometry();
    const bool fits = label && screen.contains(box->frameGeometry())
        && label->minimumSizeHint().width() <= label->width()
        && label->heightForWidth(label->width()) <= label->height();
    std::printf("fits: %d (box %d wide on %d, label %dx%d needs %d wide, %d high)\n", int(fits),
                box->frameGeometry().width(), screen.width(), label ? label->width() : 0,
                label ? label->height() : 0, label ? label->minimumSizeHint().width() : 0,
                label ? label->heightForWidth(label->width()) : 0);
    std::fflush(stdout);
    if (label) {
        for (int y = 2; y < label->height(); y += 4)
            for (int x = 2; x < label->width(); x += 6)
                QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, y));
    }
    box->accept();
}

int runChild(int argc, char **argv)
{
    prepareFailureReport();
    Watchdog watchdog;
    OrbalisApplication application(argc, argv);
    setUpApplication();
    LinkCatcher links;
    for (const char *scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    Main frame;
    frame.show();
    auto *poll = new QTimer(&application);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            watchdog.boxSeen();
            poll->stop();
            reportBox(box);
        }
    });
    poll->start(20);
    QTimer::singleShot(0, &frame,
                       [&frame] { frame.findChild<QAction *>(QStringLiteral("um_2"))->trigger(); });
    return application.exec();
}

// What the child showed and wrote.
struct Shown
{
    ChildRun run;
    QString boxText; // without the zero-width spaces the box may break a long run at
    QByteArray formats;
    QByteArray fits;
    QByteArray opened;
    QByteArray watchdog;
};

QByteArray lineAfter(const QByteArray &output, const QByteArray &start)
{
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith(start))
            return line.mid(start.size());
    return {};
}

Shown runInChild(const QString &workingFolder, const QString &dataHome,
                 const QString &platform = QString())
{
    ChildSetup setup;
    setup.environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    setup.environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    setup.environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataHome + QStringLiteral("/none"));
    if (!platform.isEmpty())
        setup.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    setup.workingFolder = workingFolder;
    setup.mergeErrors = false;
    Shown shown;
    shown.run = runChild(setup);
    const QByteArray &out = shown.run.output;
    shown.boxText =
        QString::fromUtf8(QByteArray::fromHex(lineAfter(out, "text: "))).remove(QChar(0x200B));
    shown.formats = lineAfter(out, "format: ");
    shown.fits = lineAfter(out, "fits: ");
    shown.opened = lineAfter(out, "opened: ");
    shown.watchdog = lineAfter(out, "watchdog: ");
    return shown;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Control characters as they must never reach the terminal: C0 but the line
// end, DEL, and C1 as UTF-8 writes it.
QByteArray rawControls(const QByteArray &text)
{
    QByteArray found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c1 = c == 0xc2 && i + 1 < text.size()
            && static_cast<unsigned char>(text[i + 1]) >= 0x80
            && static_cast<unsigned char>(text[i + 1]) <= 0x9f;
        if ((c < 0x20 && c != '\n') || c == 0x7f || c1)
            found += QByteArray::number(c, 16) + ' ';
    }
    return found;
}

const QByteArray plainFormats = QByteArray::number(int(Qt::PlainText)) + ' '
    + QByteArray::number(int(Qt::PlainText));

}

class tst_failurebox : public QObject
{
    Q_OBJECT
private slots:
    void markupIsShownAsText_data();
    void markupIsShownAsText();
    void controlCharactersAreEscapedOnTheTerminal_data();
    void controlCharactersAreEscapedOnTheTerminal();
    void aLongFolderNameWrapsWithinTheScreen();
    void aClosedStandardErrorStillShowsTheBox();
};

void tst_failurebox::markupIsShownAsText_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("an image of /dev/zero, which would fill the memory")
        << QByteArray("<img src=/dev/zero>");
    QTest::newRow("an image of a named pipe, which would wait for ever")
        << QByteArray("<img src=PIPE>");
    QTest::newRow("a link to a file, which a click would open")
        << QByteArray("<a href=file:///etc/passwd>xxxxxxxxxxxxxxxxxxxxxxxx</a>");
}

// An installed data file in a data folder whose name reads as a tag made the
// whole message markup, and its field then an image or a link.
void tst_failurebox::markupIsShownAsText()
{
    QFETCH(QByteArray, field);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString pipe = root.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    field.replace("PIPE", QFile::encodeName(pipe));
    const QString dataHome = root.filePath(QStringLiteral("<b>x</b>"));
    QVERIFY(QDir().mkpath(dataHome + QStringLiteral("/orbalis")));
    QVERIFY(writeFile(dataHome + QStringLiteral("/orbalis/econf.db"), "12," + field + "\r\n"));

    const Shown shown = runInChild(root.path(), dataHome);
    QVERIFY2(shown.watchdog.isEmpty(), shown.watchdog.constData());
    QVERIFY2(shown.run.endedNormally(), shown.run.summary().constData());
    QCOMPARE(shown.run.exitCode, failureExitStatus);
    QVERIFY2(shown.boxText.contains(u"<b>x</b>/orbalis/econf.db"), qPrintable(shown.boxText));
    QVERIFY2(shown.boxText.contains(u'"' + QString::fromUtf8(field) + u'"'),
             qPrintable(shown.boxText));
    QVERIFY2(shown.opened.isEmpty(), "a click opened " + shown.opened);
    QCOMPARE(shown.formats, plainFormats);
}

void tst_failurebox::controlCharactersAreEscapedOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a field that clears the screen and retitles the window")
        << QByteArray("\033[2J\033]0;owned\007") << QByteArray("work")
        << QByteArray("\"\\x1b[2J\\x1b]0;owned\\x07\" is not a number");
    QTest::newRow("a field with DEL and a C1 control")
        << QByteArray("a\177\302\23331m") << QByteArray("work")
        << QByteArray("\"a\\x7f\\x9b31m\" is not a number");
    QTest::newRow("a working folder named with escapes")
        << QByteArray() << QByteArray("\033]0;owned\007") << QByteArray("/\\x1b]0;owned\\x07)");
}

// The box gets the text as it is, plain, and draws a control character as
// the glyph Qt has for it; the terminal gets it escaped.
void tst_failurebox::controlCharactersAreEscapedOnTheTerminal()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, written);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString work = root.filePath(QFile::decodeName(folder));
    QVERIFY(QDir().mkpath(work));
    if (!field.isEmpty())
        QVERIFY(writeFile(work + QStringLiteral("/econf.db"), "12," + field + "\r\n"));

    const Shown shown = runInChild(work, root.filePath(QStringLiteral("no-data")));
    QVERIFY2(shown.watchdog.isEmpty(), shown.watchdog.constData());
    QVERIFY2(shown.run.endedNormally(), shown.run.summary().constData());
    QCOMPARE(shown.run.exitCode, failureExitStatus);
    const QByteArray &errors = shown.run.errors;
    QVERIFY2(rawControls(errors).isEmpty(),
             ("raw control characters on the terminal: " + rawControls(errors)).constData());
    QVERIFY2(errors.contains("orbalis: "), errors.constData());
    QVERIFY2(errors.contains(written), errors.toHex(' ').constData());
    const QString asItIs = QString::fromUtf8(field.isEmpty() ? folder : field);
    QVERIFY2(shown.boxText.contains(asItIs), shown.boxText.toUtf8().toHex(' ').constData());
    QCOMPARE(shown.formats, plainFormats);
}

// A folder's name of 200 letters, with nowhere to break a line, on a screen
// 1024 pixels wide: the box stays on the screen and its label holds the whole
// text.
void tst_failurebox::aLongFolderNameWrapsWithinTheScreen()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString name(200, u'a');
    const QString work = root.filePath(name);
    QVERIFY(QDir().mkpath(work));
    const QString screens = root.filePath(QStringLiteral("screens.json"));
    QVERIFY(writeFile(screens, R"({"screens": [{"name": "narrow", "x": 0, "y": 0, "width": 1024,
        "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})"));

    const Shown shown = runInChild(work, root.filePath(QStringLiteral("no-data")),
                                   QStringLiteral("offscreen:configfile=") + screens);
    QVERIFY2(shown.run.endedNormally(), shown.run.summary().constData());
    QCOMPARE(shown.run.exitCode, failureExitStatus);
    QVERIFY2(shown.boxText.contains(name), qPrintable(shown.boxText));
    QVERIFY2(shown.fits.startsWith("1 "), shown.fits.constData());
}

// As `orbalis 2>&1 | true` leaves it: standard error a pipe nobody reads.
// Writing the failure there must not end the program before its box.
void tst_failurebox::aClosedStandardErrorStillShowsTheBox()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("none")));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("none")));
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(root.path());
    const int brokenEnd = ends[1];
    child.setChildProcessModifier([brokenEnd] { ::dup2(brokenEnd, STDERR_FILENO); });
    child.start(QCoreApplication::applicationFilePath(), {});
    ::close(ends[1]);
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAllStandardOutput();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by signal %1").arg(child.exitCode())));
    QCOMPARE(child.exitCode(), failureExitStatus);
    const QString shown = QString::fromUtf8(QByteArray::fromHex(lineAfter(output, "text: ")));
    QVERIFY2(shown.startsWith(u"File not found: econf.db"), output.constData());
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty(childVariable))
        return runChild(argc, argv);
    QApplication application(argc, argv);
    tst_failurebox test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_failurebox.moc"
