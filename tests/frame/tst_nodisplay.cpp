#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program itself, started where it cannot reach a display: one line that
// names the problem, status 1, and no abort (so no core file).
class tst_NoDisplay : public QObject
{
    Q_OBJECT
private slots:
    void endsWithOneLine_data();
    void endsWithOneLine();
};

void tst_NoDisplay::endsWithOneLine_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");
    const QString unset = QStringLiteral("unset");
    QTest::newRow("no DISPLAY") << unset << unset
                                << "orbalis: cannot connect to the display: DISPLAY is not set";
    QTest::newRow("no DISPLAY, xcb asked for")
        << "xcb" << unset << "orbalis: cannot connect to the display: DISPLAY is not set";
    QTest::newRow("a DISPLAY no server answers")
        << unset << ":4242" << "orbalis: cannot connect to the display \":4242\"";
    QTest::newRow("a DISPLAY that is no display name")
        << "xcb" << "no display here" << "orbalis: cannot connect to the display \"no display here\"";
}

void tst_NoDisplay::endsWithOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, line);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (platform != u"unset")
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (display != u"unset")
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(work.path());
    program.start(QStringLiteral(ORBALIS_PROGRAM), {});
    QVERIFY2(program.waitForFinished(30000), "the program did not end");
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(errors, line + u'\n');
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QCOMPARE(QDir(work.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_GUILESS_MAIN(tst_NoDisplay)
#include "tst_nodisplay.moc"
