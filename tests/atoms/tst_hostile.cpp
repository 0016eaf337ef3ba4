#include "atoms/listlineparser.h"
#include "atoms/listreader.h"
#include "common/failure.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// Data files no one should write: each gives its lines or its named failure,
// and none crashes or hangs the reader.
class tst_Hostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void hostileFile_data();
    void hostileFile();
    void randomBytesReadAlikeInAnyBlocks();
    void directoryNamedLikeTheFile();
    void unreadableFile();
    void fileVanishesBetweenOpenings();

private:
    QString m_startDir;
    std::unique_ptr<QTemporaryDir> m_work;
};

namespace {

const QStringList failureNames{"File not found: ", "Permission denied: ",
                               "Input past end of file: ", "Type mismatch in "};

struct Outcome
{
    QStringList lines;
    QString failure;
};

Outcome readDataFile()
{
    Outcome outcome;
    try {
        readListLines(
            QStringLiteral("econf.db"), [&](const QString &line) { outcome.lines << line; },
            NumberSeparators::of(QLocale(QStringLiteral("sv_SE"))));
    } catch (const Failure &failure) {
        outcome.failure = failure.message();
    }
    return outcome;
}

bool isNamedFailure(const QString &message)
{
    for (const QString &name : failureNames) {
        if (message.startsWith(name) && message.contains(QStringLiteral("econf.db")))
            return true;
    }
    return false;
}

void writeDataFile(const QByteArray &bytes)
{
    QFile file(QStringLiteral("econf.db"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray randomBytes(quint32 seed, qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

}

void tst_Hostile::initTestCase()
{
    m_startDir = QDir::currentPath();
}

void tst_Hostile::cleanupTestCase()
{
    QDir::setCurrent(m_startDir);
}

void tst_Hostile::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    QVERIFY(QDir::setCurrent(m_work->path()));
}

void tst_Hostile::hostileFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<qsizetype>("longest");
    QTest::addColumn<QString>("failure");
    const QString none;
    const QString pastEnd = QStringLiteral("Input past end of file: econf.db");
    const QString mismatch = QStringLiteral("Type mismatch in econf.db");
    const QString tenMegabytes(10 << 20, u'x');
    const QString nul(1, QChar(0));

    QTest::newRow("NUL bytes are text")
        << QByteArray("a\0b,c\0\r\n\0,\0\r\n", 13) << 2
        << QStringList{"a" + nul + "bc" + nul, nul + nul} << qsizetype(-1) << none;
    QTest::newRow("only NUL bytes") << QByteArray(4096, '\0') << 0 << QStringList() << qsizetype(-1)
                                    << pastEnd;
    QTest::newRow("10 MB line without a line end")
        << tenMegabytes.toLatin1() + ",y" << 1 << QStringList()
        << qsizetype(tenMegabytes.size() + 1)
        << none;
    QTest::newRow("10 MB quoted line") << "\"" + tenMegabytes.toLatin1() + "\",\"\"\r\n" << 1
                                       << QStringList() << qsizetype(tenMegabytes.size()) << none;
    QTest::newRow("unterminated quote at the end, second field")
        << QByteArray("a,\"bc") << 1 << QStringList{"abc"} << qsizetype(-1) << none;
    QTest::newRow("unterminated quote at the end, first field")
        << QByteArray("a,b\r\n\"bc") << 1 << QStringList{"ab"} << qsizetype(-1) << pastEnd;
    QTest::newRow("only commas, even") << QByteArray(",,,,,,") << 3 << QStringList{"", "", ""}
                                       << qsizetype(0) << none;
    QTest::newRow("only commas, odd") << QByteArray(",,,,,") << 2 << QStringList{"", ""}
                                      << qsizetype(0) << pastEnd;
    QTest::newRow("a million commas") << QByteArray(1000000, ',') << 500000 << QStringList()
                                      << qsizetype(0) << none;
    QTest::newRow("only quotes") << QByteArray(10001, '"') << 0 << QStringList() << qsizetype(-1)
                                 << pastEnd;
    QTest::newRow("quotes by pairs") << QByteArray("\"\",\"\"\r\n\"\"\"\",\"\"\"\"") << 2
                                     << QStringList{"", ""} << qsizetype(0) << none;
    QTest::newRow("first number too large for a double")
        << "1" + QByteArray(400, '0') + ",1\r\n" << 0 << QStringList() << qsizetype(-1) << mismatch;
    QTest::newRow("second number too large for a double")
        << "1,\"1" + QByteArray(400, '0') + "\"\r\n" << 0 << QStringList() << qsizetype(-1)
        << mismatch;
    QTest::newRow("sum beyond a double")
        << "17" + QByteArray(307, '0') + ",\"17" + QByteArray(307, '0') + "\"\r\n" << 1
        << QStringList{"Infinity"} << qsizetype(-1) << none;
    QTest::newRow("tiny number") << "0." + QByteArray(400, '0') + "1,0\r\n" << 1
                                 << QStringList{"0"} << qsizetype(-1) << none;
    QTest::newRow("CR without LF, many lines") << QByteArray("a,b\r").repeated(100000) << 100000
                                               << QStringList{"ab", "ab"} << qsizetype(2) << none;
    QTest::newRow("LF CR order") << QByteArray("a,b\n\rc,d\n\r") << 2 << QStringList{"ab", "cd"}
                                 << qsizetype(2) << none;
    QTest::newRow("a million blank lines") << QByteArray("\r\n").repeated(1000000) << 0
                                           << QStringList() << qsizetype(-1) << none;
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("\xff\xfe,\xc3\r\n\xe2\x82,\x80\r\n") << 2
        << QStringList{QString::fromLocal8Bit("\xff\xfe,\xc3").remove(u','),
                       QString::fromLocal8Bit("\xe2\x82,\x80").remove(u',')}
        << qsizetype(-1) << none;
    QTest::newRow("byte-order marks") << QByteArray("\xef\xbb\xbf" "a,\xef\xbb\xbf" "b\r\n") << 1
                                      << QStringList{QStringLiteral("a\ufeffb")} << qsizetype(-1)
                                      << none;
    QTest::newRow("random bytes") << randomBytes(1, 1 << 20) << -1 << QStringList()
                                  << qsizetype(-1) << "any";
}

void tst_Hostile::hostileFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, lineCount);
    QFETCH(QStringList, firstLines);
    QFETCH(qsizetype, longest);
    QFETCH(QString, failure);
    writeDataFile(contents);
    const Outcome outcome = readDataFile();
    if (failure == u"any")
        QVERIFY2(outcome.failure.isEmpty() || isNamedFailure(outcome.failure),
                 qPrintable(outcome.failure));
    else if (failure.isEmpty())
        QCOMPARE(outcome.failure, QString());
    else
        QVERIFY2(outcome.failure.startsWith(failure), qPrintable(outcome.failure));
    if (lineCount >= 0)
        QCOMPARE(outcome.lines.size(), lineCount);
    QCOMPARE(outcome.lines.mid(0, firstLines.size()), firstLines);
    if (longest >= 0) {
        qsizetype size = 0;
        for (const QString &line : outcome.lines)
            size = std::max(size, line.size());
        QCOMPARE(size, longest);
    }
}

void tst_Hostile::randomBytesReadAlikeInAnyBlocks()
{
    for (quint32 seed = 2; seed < 10; ++seed) {
        const QByteArray bytes = randomBytes(seed, 64 << 10);
        writeDataFile(bytes);
        const Outcome whole = readDataFile();
        Outcome pieces;
        try {
            ListLineParser parser(QStringLiteral("econf.db"),
                                  NumberSeparators::of(QLocale(QStringLiteral("sv_SE"))),
                                  [&](const QString &line) { pieces.lines << line; });
            const qsizetype block = 7;
            for (qsizetype at = 0; at < bytes.size(); at += block)
                parser.feed(QByteArrayView(bytes).sliced(at, std::min(block, bytes.size() - at)));
            parser.finish();
        } catch (const Failure &failure) {
            pieces.failure = failure.message();
        }
        QCOMPARE(pieces.lines, whole.lines);
        QCOMPARE(pieces.failure, whole.failure);
    }
}

void tst_Hostile::directoryNamedLikeTheFile()
{
    QVERIFY(QDir().mkdir(QStringLiteral("econf.db")));
    QVERIFY(readDataFile().failure.startsWith(QStringLiteral("Permission denied: econf.db")));
}

void tst_Hostile::unreadableFile()
{
    writeDataFile("a,b\r\n");
    QVERIFY(QFile::setPermissions(QStringLiteral("econf.db"), QFileDevice::WriteOwner));
    QFile probe(QStringLiteral("econf.db"));
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");
    QVERIFY(readDataFile().failure.startsWith(QStringLiteral("Permission denied: econf.db")));
}

void tst_Hostile::fileVanishesBetweenOpenings()
{
    writeDataFile("a,b\r\n");
    QCOMPARE(readDataFile().lines, QStringList{"ab"});
    QVERIFY(QFile::remove(QStringLiteral("econf.db")));
    const Outcome second = readDataFile();
    QVERIFY(second.lines.isEmpty());
    QVERIFY2(second.failure.startsWith(QStringLiteral("File not found: econf.db")),
             qPrintable(second.failure));
}

QTEST_GUILESS_MAIN(tst_Hostile)
#include "tst_hostile.moc"
