// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "atoms/pairvalue.h"
#include "atoms/textencoding.h"
#include "blockreading.h"
#include "workingfolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

// Checks how a data file of comma-separated pairs becomes the lines of a ListLines. Tests feed
// fixtures or generated bytes to the reader, then compare the lines and failure text with a table
// of expected results or with a second way to the same answer, such as Qt's decoder, readNumber()
// with toNumberText(), or the base model's match(). A _data() function fills the columns that its
// partner fetches by name, so the two must change together. init() replaces the working folder
// before every row, so no row meets files left by another. Random input comes from fixed seeds, so
// a failure repeats on the next run.
class tst_reader : public QObject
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
    void numberPairsAreWrittenAsTheirSums_data();
    void numberPairsAreWrittenAsTheirSums();
    void linesKeepTheirText_data();
    void linesKeepTheirText();
    void searchFindsWhatTheModelWould();
    void installedDataFolders_data();
    void installedDataFolders();

private:
    // Empty until init() runs. Being optional lets one member hold a new folder for each row:
    // emplace() destroys the old one before it builds the next.
    std::optional<WorkingFolder> m_work;
};

namespace {

// Ends in a slash, so a fixture's name can be appended as it is.
const QString fixtures = QStringLiteral(ORBALIS_TEST_DATA "/reader/");

// Gives 1 to `most` digits, as bounded() leaves out its upper end: with 17, the count is 1 +
// 0..16. `most` must be at least 1. Leading zeros can occur and are wanted as input too.
QString digitsOf(QRandomGenerator &random, int most)
{
    QString digits;
    const int count = 1 + int(random.bounded(most));
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + random.bounded(10));
    return digits;
}

// A plain number of the file: sign, digits, perhaps a point and more.
QString randomFirst(QRandomGenerator &random)
{
    // The empty sign stands twice, so about half the numbers have none. With up to 17 digits on
    // either side of the point, many numbers hold more digits than a double can, which brings
    // rounding into the sums.
    const char *const signs[] = {"", "", "-", "+"};
    QString text = QString::fromLatin1(signs[random.bounded(4)]) + digitsOf(random, 17);
    if (random.bounded(2))
        text += u'.' + digitsOf(random, 17);
    return text;
}

// Number text under `separators` in the forms people type, and some it
// refuses: groups, blanks, signs, exponents, and sums that cancel.
QString randomSecond(QRandomGenerator &random, const NumberSeparators &separators,
                     const QString &first, bool windows1252)
{
    QString text;
    // About one pair in six. A first number of -12.5 gives 12,5 under a decimal comma, and +12.5
    // gives -12,5. The sum is then zero, or a small remainder once the last digit is changed
    // below.
    if (random.bounded(6) == 0) {
        // Near the first number's negative, so that most digits cancel.
        text = first.startsWith(u'-') ? first.mid(1) : u'-' + QString(first).remove(u'+');
        text.replace(u'.', separators.decimal);
        // The last character is a digit whenever `first` comes from randomFirst(), so replacing it
        // keeps the text a number.
        if (random.bounded(2))
            text[text.size() - 1] = QChar(u'0' + random.bounded(10));
        return text;
    }
    const char *const signs[] = {"", "", "-", "+"};
    text = QString::fromLatin1(signs[random.bounded(4)]);
    // Where a locale groups with a no-break space, any of these groups too.
    const QStringList spaceGroups{QStringLiteral(" "), QStringLiteral("\u00a0"),
                                  QStringLiteral("\u202f"), QStringLiteral("\u2009")};
    // The order of spaceGroups matters: the first two have a byte in Windows-1252 and the last two
    // have none, so the smaller bound keeps to what the encoder can write.
    const QString group = separators.group.size() == 1 && separators.group.front().isSpace()
        ? spaceGroups.at(random.bounded(windows1252 ? 2 : spaceGroups.size()))
        : separators.group;
    QString whole = digitsOf(random, 16);
    // The place is anywhere from before the first digit to after the last, not just at thousands,
    // so 1234 may become 12 34 or end in a separator. Whether that is a number is left to
    // readNumber().
    if (!group.isEmpty() && random.bounded(3) == 0)
        whole.insert(int(random.bounded(whole.size() + 1)), group);
    text += whole;
    if (random.bounded(2))
        text += separators.decimal + digitsOf(random, 16);
    // Exponents run from -329 to +329, past both ends of a double's range of about 1.8E+308 and
    // 4.9E-324, so overflow and underflow come up as well.
    if (random.bounded(4) == 0)
        text +=
            QStringLiteral("E%1%2").arg(random.bounded(2) ? u'-' : u'+').arg(random.bounded(330));
    // Blanks around a number are any white space.
    const QStringList blanks = windows1252
        ? QStringList{QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\v"),
                      QStringLiteral("\u00a0")}
        : QStringList{QStringLiteral(" "),      QStringLiteral("\f"),     QStringLiteral("\u00a0"),
                      QStringLiteral("\u0085"), QStringLiteral("\u2003"), QStringLiteral("\u3000"),
                      QStringLiteral("\u2029")};
    if (random.bounded(4) == 0)
        text.prepend(blanks.at(random.bounded(blanks.size())));
    if (random.bounded(4) == 0)
        text.append(blanks.at(random.bounded(blanks.size())));
    return text;
}

}

void tst_reader::init()
{
    // Qt Test calls init() before every data row, not once for a function. The rows need that:
    // QFile::copy() does not overwrite and mkdir() fails on a name in use, so a second econf.db in
    // the same folder would fail the test.
    m_work.emplace();
    QVERIFY(m_work->isValid());
}

void tst_reader::readsDataFile_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("lines");
    // The start of the expected message, or empty for a file that reads to its end. `lines` holds
    // what was read before the failure, so a row can expect both.
    QTest::addColumn<QString>("failure");
    // The fixture's name is also the row's tag. A fixture used again under another locale is
    // therefore added with newRow() and a tag of its own. A row that sets the locale has to pass
    // the failure first.
    const auto row = [](const char *fixture, QStringList lines, const char *failure = "",
                        const char *locale = "sv_SE") {
        QTest::newRow(fixture) << QString::fromLatin1(fixture) << QString::fromLatin1(locale)
                               << lines << QString::fromLatin1(failure);
    };

    row("empty.db", {});
    row("quoted-blanks.db", {u"  H  x"_s, u"Hx"_s, u"a, bc"_s});
    row("one-field-a-line.db", {u"HydrogenH"_s, u"HeliumHe"_s});
    row("sum.db", {u"42"_s});
    row("three-fields.db", {u"42"_s}, "Input past end of file: econf.db");
    row("text-first.db", {u"abcdef"_s});
    row("bare-lf.db", {u"ab"_s, u"cd"_s});
    row("bare-cr.db", {u"ab"_s, u"cd"_s});
    row("trailing-blank-lines.db", {u"ab"_s});
    row("blank-lines-between.db", {u"ab"_s, u"cd"_s});
    row("type-mismatch.db", {}, "Type mismatch in econf.db");
    row("after-quote-skipped.db", {u"Hx"_s, u"Hey"_s});
    row("trailing-comma.db", {u"42"_s}, "Input past end of file: econf.db");
    row("empty-second.db", {u"a"_s, u"bc"_s});
    row("no-final-line-end.db", {u"ab"_s});
    row("decimal-sum.db", {u"3,75"_s, u"3"_s, u"7"_s});
    // The locale decides whether a comma in the second number is a decimal sign or groups digits.
    // For instance, 1.5 with 2,25 makes 3.75 under a decimal comma, but 1.5 + 225 = 226.5 where
    // the comma groups.
    QTest::newRow("decimal-sum.db en_US")
        << "decimal-sum.db"
        << "en_US" << QStringList{u"226.5"_s, u"3"_s, u"7"_s} << QString();
    QTest::newRow("decimal-sum.db de_DE")
        << "decimal-sum.db"
        << "de_DE" << QStringList{u"3,75"_s, u"3"_s, u"7"_s} << QString();
    // German groups digits with a point, which counts only among digits.
    row("grouping-before-digits.db", {}, "Type mismatch in econf.db", "de_DE");
    row("empty-first.db", {u"x"_s, u"y"_s, u"z"_s});
    row("quote-ends-at-line-end.db", {u"abcd"_s});
    row("blanks-and-tabs.db", {u"ab"_s});
    row("number-patterns.db", {u".5x"_s, u"5.y"_s, u"1e3z"_s, u"+w"_s});
    row("utf8.db", {QStringLiteral("ÅngströmÅ")});
    row("bom.db", {u"ab"_s});
    // Not UTF-8 as a whole, so every byte is a Windows-1252 character.
    row("not-utf8.db", {QStringLiteral("â‚€Ã"), QStringLiteral("ÿÃ¥")});
    row("windows-1252.db", {QStringLiteral("Ångström Å"), QStringLiteral("café Müller")});
    // Short lines are read sixteen bytes at a time; each that is not a plain
    // pair takes the long way in the middle of them.
    row("short-lines.db",
        QStringLiteral("ab|cd|ef|x|y|3|gh|ij|kl|mn|op|qr|Angåt|uv|longer than "
                       "sixteenbytes|wx|1|yz|11|0|abcd|efgh|s|tu|vw|xy|z")
            .split(u'|'));
    // This name and the next are no fixtures to copy: readsDataFile() knows them and leaves
    // econf.db out, or makes a folder of that name.
    row("missing", {}, "File not found: econf.db");
    row("directory", {}, "Is a folder: econf.db");
}

void tst_reader::readsDataFile()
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
    // outcomeOf() gives the lines and the failure text together, so the lines read before a
    // failure are compared as well. The expected messages name econf.db, not the fixture, because
    // the file is read under that name.
    const ReadOutcome outcome = outcomeOf(
        [&](ListLines &read) { readDataFile(dataFileName(), read, separators); });

    QCOMPARE(outcome.lines, lines);
    // The empty case needs its own comparison: every text starts with an empty one, so
    // startsWith() would let an unexpected failure pass.
    if (failure.isEmpty())
        QCOMPARE(outcome.failure, QString());
    else
        QVERIFY2(outcome.failure.startsWith(failure), qPrintable(outcome.failure));
}

void tst_reader::blockBoundariesChangeNothing_data()
{
    QTest::addColumn<QString>("fixture");
    // The rows come from the folder itself, so a new fixture is tested here without being listed.
    // Files that end in a failure are included, since their outcomes must agree as well.
    const QStringList names = QDir(fixtures).entryList(QDir::Files);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void tst_reader::blockBoundariesChangeNothing()
{
    // Whatever the block size, a field, a CR LF or a multi-byte character cut
    // in two reads as if it came in one piece.
    QFETCH(QString, fixture);
    QFile file(fixtures + fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const NumberSeparators separators = NumberSeparators::of(QLocale(QStringLiteral("sv_SE")));
    const ReadOutcome whole = readWhole(bytes, separators);
    // Blocks of one byte cut between any two neighbours, while the other sizes keep some sequences
    // whole and cut others. A CR LF at offsets 2 and 3 is cut by blocks of 3 but not by blocks of
    // 2.
    for (qsizetype blockSize : {1, 2, 3, 5}) {
        const QString difference = differenceBetween(whole,
                                                     readInBlocks(bytes, blockSize, separators));
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("blocks of %1: ").arg(blockSize) + difference));
    }
}

void tst_reader::fileNameIsTheOneGiven()
{
    // Read where it lies, through readListLines(), so the message must carry this whole path.
    // readsDataFile() expects the bare name econf.db for the same fixture.
    const QString path = fixtures + QStringLiteral("three-fields.db");
    const ReadOutcome outcome = outcomeOf([&](ListLines &lines) {
        readListLines(path, lines, NumberSeparators::of(QLocale(QStringLiteral("sv_SE"))));
    });
    QCOMPARE(outcome.lines, QStringList{u"42"_s});
    QVERIFY2(outcome.failure.startsWith(QStringLiteral("Input past end of file: ") + path),
             qPrintable(outcome.failure));
}

void tst_reader::encodingOfTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ASCII") << QByteArray("a, b\t") << true;
    // The last sequence, F4 8F BF BF, is U+10FFFF, the highest code point there is. The row "past
    // U+10FFFF" goes one further.
    QTest::newRow("two, three and four bytes")
        << QByteArray("\xc3\x85 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf") << true;
    QTest::newRow("Windows-1252 letters") << QByteArray("\xc5ngstr\xf6m") << false;
    QTest::newRow("stray continuation byte") << QByteArray("a\x80") << false;
    // The literal is in two parts because a hex escape takes every hex digit that follows: written
    // together, the letter a would become part of the escape.
    QTest::newRow("lead byte without its continuation") << QByteArray("\xc3"
                                                                      "a")
                                                        << false;
    QTest::newRow("cut off by the end") << QByteArray("a\xe2\x82") << false;
    // Each overlong row encodes the highest value that fits in one byte fewer: C1 BF is 1 * 64 +
    // 63 = U+007F, E0 9F BF is U+07FF and F0 8F BF BF is U+FFFF. They lie right at the edge of
    // what is refused.
    QTest::newRow("overlong two bytes") << QByteArray("\xc1\xbf") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x9f\xbf") << false;
    QTest::newRow("overlong four bytes") << QByteArray("\xf0\x8f\xbf\xbf") << false;
    // ED A0 80 works out as U+D800, the first surrogate, which UTF-8 may not encode.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("byte FF") << QByteArray("\xff") << false;
}

void tst_reader::encodingOfTheWholeFile()
{
    // The same answer from the reader, a byte at a time, and as Qt's own
    // decoder sees it: the reader's line is the bytes read as UTF-8 or as
    // Windows-1252.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    // The quotes keep the comma and the trailing tab of the ASCII row in the field, and the empty
    // second field adds nothing to the line. The bytes themselves must hold no quote.
    const ReadOutcome read = readWhole("\"" + bytes + "\",\"\"", NumberSeparators::catalogue());
    QStringDecoder windows1252("Windows-1252");
    QCOMPARE(read.lines, QStringList{utf8 ? QString::fromUtf8(bytes) : windows1252(bytes)});
    // Fed a byte at a time, the validator has to carry an unfinished sequence from one call to the
    // next. A sequence cut off by the end shows only in validAtEnd(), as more bytes could still
    // have completed it.
    Utf8Validator validator;
    for (char byte : bytes)
        validator.feed(QByteArrayView(&byte, 1));
    QCOMPARE(validator.validAtEnd(), utf8);
    // Without Stateless, the decoder would keep an incomplete last sequence for a later call
    // instead of counting it as an error.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder's call returns an object that decodes only when it is turned into a string.
    // Storing it as a QString makes that happen before hasError() is asked.
    const QString decoded = decoder(bytes);
    QCOMPARE(!decoder.hasError(), utf8);
}

void tst_reader::numberPairsAreWrittenAsTheirSums_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("windows1252");
    for (const char *locale : {"sv_SE", "en_US", "de_DE"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << false;
    QTest::newRow("sv_SE, Windows-1252") << "sv_SE" << true;
    QTest::newRow("en_US, Windows-1252") << "en_US" << true;
}

// Whatever shortcut the reader takes with a sum, each line is the number text
// of the two numbers as read, added as doubles, as toNumberText writes it.
void tst_reader::numberPairsAreWrittenAsTheirSums()
{
    QFETCH(QString, locale);
    QFETCH(bool, windows1252);
    const NumberSeparators separators = NumberSeparators::of(QLocale(locale));
    // The first number is written with a point and no grouping in every locale. Only the second
    // number and the sum follow the locale's separators.
    const NumberSeparators fileForm{QStringLiteral("."), QString()};
    QRandomGenerator random(17);
    // A byte no UTF-8 file holds makes the file Windows-1252.
    QByteArray file = windows1252 ? "\"\xff\",\"\"\r\n" : "";
    QStringList expected;
    if (windows1252)
        expected << QStringLiteral("\u00ff");
    QStringEncoder encoder(windows1252 ? "Windows-1252" : "UTF-8");
    // Pairs that are refused do not count, so the loop runs until 20000 lines are expected,
    // however many pairs that takes.
    while (expected.size() < 20000) {
        const QString first = randomFirst(random);
        const QString second = randomSecond(random, separators, first, windows1252);
        const auto a = readNumber(first, fileForm);
        const auto b = readNumber(second, separators);
        // The order matters: a and b are optional and may be read only once both are known to hold
        // a number.
        const bool sums = a && b && std::isfinite(*a + *b);
        // The reader's shortcut writes a line only where readNumber reads
        // both, and then the same line.
        char line[longestNumberPairLine];
        // A negative result means that no line was written. Otherwise it is the line's length,
        // which is passed on with the buffer rather than relying on a terminator. The second
        // number goes in with the encoding named beside it.
        const qsizetype written = writeNumberPairLine(
            first.toLatin1(), QByteArray(encoder(second)), AsciiSeparators::of(separators),
            windows1252 ? TextEncoding::Windows1252 : TextEncoding::Utf8, line);
        // This stands before the `continue` so that refused pairs are checked too: a line written
        // for a pair that readNumber() does not accept must fail here.
        if (written >= 0
            && (!sums || QLatin1String(line, written) != toNumberText(*a + *b, separators)))
            QFAIL(qPrintable(QStringLiteral("%1 and %2 make %3")
                                 .arg(first, second, QLatin1String(line, written))));
        if (!sums)
            continue;
        expected << toNumberText(*a + *b, separators);
        // The second number is quoted because it may hold a comma or blanks at its ends, which
        // have to reach the number reader as part of the field.
        file += first.toUtf8() + ",\"" + encoder(second) + "\"\r\n";
    }
    const ReadOutcome read = readWhole(file, separators);
    QCOMPARE(read.failure, QString());
    QCOMPARE(read.lines.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // Compared by hand so that the message can show the pair itself. Line i of the file is
        // piece i of a split at CR, since no generated field holds one. The LF left at the start
        // of a piece is trimmed away.
        if (read.lines[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("%1 gives %2, not %3")
                                 .arg(QString::fromLatin1(file.split('\r').at(i)).trimmed(),
                                      read.lines[i], expected[i])));
    }
}

void tst_reader::linesKeepTheirText_data()
{
    QTest::addColumn<bool>("windows1252");
    QTest::newRow("UTF-8") << false;
    QTest::newRow("Windows-1252") << true;
}

// Lines short and long, of ASCII, of Latin-1 and beyond, in any order, read
// back as they were written: the list keeps every line's own text and length.
void tst_reader::linesKeepTheirText()
{
    QFETCH(bool, windows1252);
    const QStringList latin{QStringLiteral("\u00c5"), QStringLiteral("\u00e9"),
                            QStringLiteral("\u00a0")};
    // All of these lie above U+00FF. The Windows-1252 ones still have a byte there, and the last
    // UTF-8 one takes two UTF-16 units.
    const QStringList beyond = windows1252
        ? QStringList{QStringLiteral("\u20ac"), QStringLiteral("\u2013"), QStringLiteral("\u0160")}
        : QStringList{QStringLiteral("\u20ac"), QStringLiteral("\u0416"), QStringLiteral("\u4e2d"),
                      QStringLiteral("\U0001f600")};
    QRandomGenerator random(5);
    QStringList written;
    QByteArray file;
    for (int i = 0; i < 3000; ++i) {
        // Short or long, of ASCII, with Latin-1, or with characters beyond.
        const int kind = int(random.bounded(5));
        // Kinds 0 to 2 have up to 89 characters, kinds 3 and 4 up to 699. A length of 0 is
        // possible, so empty lines are tested too.
        const int length = int(random.bounded(kind >= 3 ? 700 : 90));
        QString line;
        for (int c = 0; c < length; ++c) {
            const QStringList &others = kind == 2 || kind == 4 ? beyond : latin;
            // Kind 0 stays pure ASCII. In the others about one character in twenty comes from the
            // chosen list, so a short line may still turn out all ASCII.
            if (kind >= 1 && random.bounded(20) == 0)
                line += others.at(random.bounded(others.size()));
            else
                line += QChar(u'a' + random.bounded(26));
        }
        written << line;
        QStringEncoder encoder(windows1252 ? "Windows-1252" : "UTF-8");
        const QByteArray bytes = encoder(line);
        file += "\"" + bytes + "\",\"\"\r\n";
    }
    // A byte no UTF-8 file holds makes sure the file is read as Windows-1252.
    if (windows1252) {
        file += "\"\xff\",\"\"\r\n";
        written << QStringLiteral("\u00ff");
    }
    QVERIFY(m_work->writeDataFile(file));
    ListLines lines;
    readListLines(dataFileName(), lines, NumberSeparators::catalogue());
    QCOMPARE(lines.count(), written.size());
    for (qsizetype row = 0; row < written.size(); ++row) {
        QCOMPARE(lines.line(row), written[row]);
        QCOMPARE(lines.lengthOf(row), written[row].size());
        // Must agree with mid() at the edges as well: a line of 10 units gives the 7 from position
        // 3 on, and a line of 2 gives nothing.
        QCOMPARE(lines.slice(row, 3, 40), written[row].mid(3, 40));
    }
    // Lengths are compared, not row numbers, since several lines may share the greatest length.
    QCOMPARE(
        lines.lengthOf(lines.longestRow()),
        std::max_element(written.begin(), written.end(), [](const QString &a, const QString &b) {
            return a.size() < b.size();
        })->size());
}

// The list's own search for lines that start with a text, a view's keyboard
// search, finds the rows that Qt's search through every line's text finds.
void tst_reader::searchFindsWhatTheModelWould()
{
    QByteArray file;
    // The starts include pairs that differ only in case, in ASCII, Latin-1 and Cyrillic, so that
    // searches with and without regard to case give different rows.
    const QStringList starts{QStringLiteral("ab"),
                             QStringLiteral("Ab"),
                             QStringLiteral("\u00c5ngstr"),
                             QStringLiteral("\u00e5ngstr"),
                             QStringLiteral("\u0416a"),
                             QStringLiteral("\u0436a"),
                             QStringLiteral("a")};
    QRandomGenerator random(3);
    for (int row = 0; row < 700; ++row) {
        // Adds 0, 100 or 200 letters x, which mixes short and long lines and gives "abx" something
        // to find.
        const QString line = starts.at(random.bounded(starts.size()))
            + QString(int(random.bounded(3)) * 100, u'x');
        file += "\"" + line.toUtf8() + "\",\"\"\r\n";
    }
    QVERIFY(m_work->writeDataFile(file));
    ListLines lines;
    readListLines(dataFileName(), lines, NumberSeparators::catalogue());
    QCOMPARE(lines.count(), 700);
    // The empty text starts every line and "zz" starts none, so both extremes are covered.
    const QStringList texts{QStringLiteral("ab"),       QStringLiteral("AB"),
                            QStringLiteral("\u00c5NG"), QStringLiteral("\u0436A"),
                            QStringLiteral("a"),        QString(),
                            QStringLiteral("abx"),      QStringLiteral("zz")};
    for (const QString &text : texts) {
        // 63, 64 and 65 lie around a multiple of 64. Row 699 is the last: without wrapping only
        // that row is left to search, and with it the search goes on at row 0.
        for (const int from : {0, 1, 63, 64, 65, 400, 699}) {
            for (const Qt::MatchFlags flags :
                 {Qt::MatchFlags(Qt::MatchStartsWith), Qt::MatchStartsWith | Qt::MatchWrap,
                  Qt::MatchStartsWith | Qt::MatchCaseSensitive | Qt::MatchWrap}) {
                for (const int hits : {1, 5, -1}) {
                    const QModelIndex start = lines.index(from, 0);
                    // The qualified call runs the base class's match() on the same object, past
                    // any override. The lists are compared in order, so hits found after wrapping
                    // must come in the same sequence too.
                    QCOMPARE(
                        lines.match(start, Qt::DisplayRole, text, hits, flags),
                        lines.QAbstractListModel::match(start, Qt::DisplayRole, text, hits, flags));
                }
            }
        }
    }
}

void tst_reader::installedDataFolders_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QByteArray>("dataDirs");
    QTest::addColumn<QStringList>("folders");
    const QString home = QDir::homePath();
    // A null array stands for a variable that is not set. The defaults then apply, and the first
    // of them depends on the home folder of whoever runs the test.
    QTest::newRow("unset") << QByteArray() << QByteArray()
                           << QStringList{home + u"/.local/share/orbalis"_s,
                                          u"/usr/local/share/orbalis"_s, u"/usr/share/orbalis"_s};
    QTest::newRow("set") << QByteArray("/data/home") << QByteArray("/one:/two/")
                         << QStringList{u"/data/home/orbalis"_s, u"/one/orbalis"_s,
                                        u"/two/orbalis"_s};
    // A relative path is no folder at all, as the XDG base-directory rules say.
    QTest::newRow("relative data home")
        << QByteArray("share") << QByteArray("/one")
        << QStringList{home + u"/.local/share/orbalis"_s, u"/one/orbalis"_s};
    // Of the three entries, "share" and "." are relative and the middle one is empty, so only /one
    // is left.
    QTest::newRow("relative data folders")
        << QByteArray("/data/home") << QByteArray("share::/one:.")
        << QStringList{u"/data/home/orbalis"_s, u"/one/orbalis"_s};
    // When every entry is dropped, the list stays without them: the defaults for an unset variable
    // do not come back.
    QTest::newRow("only relative data folders")
        << QByteArray("/data/home") << QByteArray("share") << QStringList{u"/data/home/orbalis"_s};
    // The trailing slash makes no difference to the comparison, so all three mentions give one
    // folder.
    QTest::newRow("twice the same")
        << QByteArray("/usr/share") << QByteArray("/usr/share:/usr/share/")
        << QStringList{u"/usr/share/orbalis"_s};
}

// The folders are the program's own, whatever the application calls itself
// (here the test's name).
void tst_reader::installedDataFolders()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QByteArray, dataDirs);
    QFETCH(QStringList, folders);
    // Both variables belong to the whole process. They are put back before the QCOMPARE, which
    // returns from the function on failure and would otherwise leave them changed for what runs
    // next.
    const QByteArray homeBefore = qgetenv("XDG_DATA_HOME");
    const QByteArray dirsBefore = qgetenv("XDG_DATA_DIRS");
    const auto set = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("XDG_DATA_HOME", dataHome);
    set("XDG_DATA_DIRS", dataDirs);
    // The leading :: is needed: inside the class the plain name means this test function, which
    // would call itself.
    const QStringList found = ::installedDataFolders();
    set("XDG_DATA_HOME", homeBefore);
    set("XDG_DATA_DIRS", dirsBefore);
    QCOMPARE(found, folders);
}

// Runs with a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(tst_reader)
#include "tst_reader.moc"
