#include "atoms/listreader.h"
#include "atoms/listlines.h"
#include "atoms/textencoding.h"
#include "blockreading.h"
#include "workingfolder.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>
#include <optional>

class tst_Reader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsDataFile_data();
    void readsDataFile();
    void blockBoundariesChangeNothing_data();
    void blockBoundariesChangeNothing();
    void fileNameIsTheOneGiven();
    void encodingOfTheWholeFile_data();
    void encodingOfTheWholeFile();

private:
    std::optional<WorkingFolder> m_work;
};

namespace {

const QString fixtures = QStringLiteral(ORBALIS_TEST_DATA "/reader/");

}

void tst_Reader::init()
{
    m_work.emplace();
    QVERIFY(m_work->isValid());
}

void tst_Reader::readsDataFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("failure");
    const auto row = [](const char *fixture, QStringList lines, const char *failure = "",
                        const char *locale = "sv_SE") {
        QTest::newRow(fixture) << QString::fromLatin1(fixture) << QString::fromLatin1(locale)
                               << lines << QString::fromLatin1(failure);
    };

    row("empty.db", {});
    row("quoted-blanks.db", {"  H  x", "Hx", "a, bc"});
    row("one-field-a-line.db", {"HydrogenH", "HeliumHe"});
    row("sum.db", {"42"});
    row("three-fields.db", {"42"}, "Input past end of file: econf.db");
    row("text-first.db", {"abcdef"});
    row("bare-lf.db", {"ab", "cd"});
    row("bare-cr.db", {"ab", "cd"});
    row("trailing-blank-lines.db", {"ab"});
    row("blank-lines-between.db", {"ab", "cd"});
    row("type-mismatch.db", {}, "Type mismatch in econf.db");
    row("after-quote-skipped.db", {"Hx", "Hey"});
    row("trailing-comma.db", {"42"}, "Input past end of file: econf.db");
    row("empty-second.db", {"a", "bc"});
    row("no-final-line-end.db", {"ab"});
    row("decimal-sum.db", {"3,75", "3", "7"});
    QTest::newRow("decimal-sum.db en_US")
        << "decimal-sum.db" << "en_US" << QStringList{"226.5", "3", "7"} << QString();
    QTest::newRow("decimal-sum.db de_DE")
        << "decimal-sum.db" << "de_DE" << QStringList{"3,75", "3", "7"} << QString();
    // German groups digits with a point, which counts only among digits.
    row("grouping-before-digits.db", {}, "Type mismatch in econf.db", "de_DE");
    row("empty-first.db", {"x", "y", "z"});
    row("quote-ends-at-line-end.db", {"abcd"});
    row("blanks-and-tabs.db", {"ab"});
    row("number-patterns.db", {".5x", "5.y", "1e3z", "+w"});
    row("utf8.db", {QStringLiteral("ÅngströmÅ")});
    row("bom.db", {"ab"});
    // Not UTF-8 as a whole, so every byte is a Windows-1252 character.
    row("not-utf8.db", {QStringLiteral("â‚€Ã"), QStringLiteral("ÿÃ¥")});
    row("windows-1252.db", {QStringLiteral("Ångström Å"), QStringLiteral("café Müller")});
    row("missing", {}, "File not found: econf.db");
    row("directory", {}, "Is a folder: econf.db");
}

void tst_Reader::readsDataFile()
{
    QFETCH(QString, fixture);
    QFETCH(QString, locale);
    QFETCH(QStringList, lines);
    QFETCH(QString, failure);
    if (fixture == u"directory")
        QVERIFY(QDir().mkdir(QStringLiteral("econf.db")));
    else if (fixture != u"missing")
        QVERIFY(QFile::copy(fixtures + fixture, QStringLiteral("econf.db")));

    const NumberSeparators separators = NumberSeparators::of(QLocale(locale));
    const ReadOutcome outcome = outcomeOf([&](ListLines &read) {
        readDataFile(dataFileName(), read, separators);
    });

    QCOMPARE(outcome.lines, lines);
    if (failure.isEmpty())
        QCOMPARE(outcome.failure, QString());
    else
        QVERIFY2(outcome.failure.startsWith(failure), qPrintable(outcome.failure));
}

void tst_Reader::blockBoundariesChangeNothing_data()
{
    QTest::addColumn<QString>("fixture");
    const QStringList names = QDir(fixtures).entryList(QDir::Files);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_Reader::blockBoundariesChangeNothing()
{
    // Whatever the block size, a field, a CR LF or a multi-byte character cut
    // in two reads as if it came in one piece.
    QFETCH(QString, fixture);
    QFile file(fixtures + fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const NumberSeparators separators = NumberSeparators::of(QLocale(QStringLiteral("sv_SE")));
    const ReadOutcome whole = readWhole(bytes, separators);
    for (qsizetype blockSize : {1, 2, 3, 5}) {
        const QString difference =
            differenceBetween(whole, readInBlocks(bytes, blockSize, separators));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("blocks of %1: ").arg(blockSize) + difference));
    }
}

void tst_Reader::fileNameIsTheOneGiven()
{
    const QString path = fixtures + QStringLiteral("three-fields.db");
    const ReadOutcome outcome = outcomeOf([&](ListLines &lines) {
        readListLines(path, lines, NumberSeparators::of(QLocale(QStringLiteral("sv_SE"))));
    });
    QCOMPARE(outcome.lines, QStringList{"42"});
    QVERIFY2(outcome.failure.startsWith(QStringLiteral("Input past end of file: ") + path),
             qPrintable(outcome.failure));
}

void tst_Reader::encodingOfTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ASCII") << QByteArray("a, b\t") << true;
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xc3\x85 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf") << true;
    QTest::newRow("Windows-1252 letters") << QByteArray("\xc5ngstr\xf6m") << false;
    QTest::newRow("stray continuation byte") << QByteArray("a\x80") << false;
    QTest::newRow("lead byte without its continuation") << QByteArray("\xc3" "a") << false;
    QTest::newRow("cut off by the end") << QByteArray("a\xe2\x82") << false;
    QTest::newRow("overlong two bytes") << QByteArray("\xc1\xbf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x9f\xbf") << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xf0\x8f\xbf\xbf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("byte FF") << QByteArray("\xff") << false;
}

void tst_Reader::encodingOfTheWholeFile()
{
    // The same answer from the reader, a byte at a time, and as Qt's own
    // decoder sees it: the reader's line is the bytes read as UTF-8 or as
    // Windows-1252.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const ReadOutcome read = readWhole("\"" + bytes + "\",\"\"", NumberSeparators::catalogue());
    QStringDecoder windows1252("Windows-1252");
    QCOMPARE(read.lines, QStringList{utf8 ? QString::fromUtf8(bytes) : windows1252(bytes)});
    Utf8Validator validator;
    for (char byte : bytes)
        validator.feed(QByteArrayView(&byte, 1));
    QCOMPARE(validator.validAtEnd(), utf8);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    QCOMPARE(!decoder.hasError(), utf8);
}

QTEST_GUILESS_MAIN(tst_Reader)
#include "tst_reader.moc"
