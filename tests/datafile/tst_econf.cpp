// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "elements/catalogue.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

// Checks the shipped element list, both through the program's own list reader and as raw bytes.
// The tests that go through the reader get their lines from readShipped() and compare them with
// the catalogue, with expected rows, with each other or with a reading under another locale. Those
// that look at single fields cut the lines up with fieldsOf(). The byte test opens the file
// itself, because line ends and stray bytes have to be seen before any reader handles them.
const QString shippedFile = QStringLiteral(ORBALIS_SOURCE_DIR "/data/econf.db");
constexpr int fieldCount = 6; // name, symbol, number, mass, radius, configuration

QStringList readShipped(const NumberSeparators &separators = NumberSeparators::of(QLocale::c()))
{
    ListLines lines;
    readListLines(shippedFile, lines, separators);
    QStringList all;
    for (qsizetype row = 0; row < lines.count(); ++row)
        all << lines.line(row);
    return all;
}

// The configuration holds blanks of its own, so it is all that follows the radius.
QStringList fieldsOf(const QString &line)
{
    // Empty parts are skipped, so padding between columns yields no fields. A line ending in "[He]
    // 2s2" splits into seven parts: the first five stay and the last two are joined again as the
    // sixth, with one blank between them however many the file has. A line with too few parts
    // comes back short, so callers check the size before they index.
    QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() > fieldCount)
        fields = fields.mid(0, fieldCount - 1) << fields.mid(fieldCount - 1).join(QLatin1Char(' '));
    return fields;
}

}

class tst_econf : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSameUnderEveryLocale_data();
    void readsTheSameUnderEveryLocale();
    void agreesWithTheCatalogue();
    void fieldsStartInTheirColumns();
    void isAsciiWithCrLfLineEnds();
    void listLines_data();
    void listLines();
};

void tst_econf::readsTheSameUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Swedish") << "sv_SE";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("American") << "en_US";
}

// Every field is quoted, so the decimal commas of the masses never meet the
// user's number settings.
void tst_econf::readsTheSameUnderEveryLocale()
{
    QFETCH(QString, locale);
    const QStringList lines = readShipped(NumberSeparators::of(QLocale(locale)));
    // Two empty readings would compare equal, so the count is checked first.
    QCOMPARE(lines.size(), elementCount);
    QCOMPARE(lines, readShipped());
}

// Names are left out, since the two sources spell some differently: the list has Nielsbohrium
// where the catalogue has Niels-Bohrium. A failed QCOMPARE leaves the function, so the size checks
// keep the indexes below them in range.
void tst_econf::agreesWithTheCatalogue()
{
    const QStringList lines = readShipped();
    QCOMPARE(lines.size(), elementCount);
    for (int i = 0; i < elementCount; ++i) {
        const ElementRecord &record = ElementCatalogue::records()[i];
        const QStringList fields = fieldsOf(lines[i]);
        QCOMPARE(fields.size(), fieldCount);
        QCOMPARE(fields[1], record.symbolText());
        QCOMPARE(fields[2], record.numberText());
        QCOMPARE(fields[3], record.massText());
    }
}

void tst_econf::fieldsStartInTheirColumns()
{
    const QStringList lines = readShipped();
    const QRegularExpression word(QStringLiteral("\\S+"));
    QList<qsizetype> columns;
    for (const QString &line : lines) {
        QList<qsizetype> starts;
        // Only the first six words count: the sixth start is that of the configuration, and its
        // later words may fall anywhere.
        for (auto match = word.globalMatch(line); match.hasNext() && starts.size() < fieldCount;)
            starts.append(match.next().capturedStart());
        if (columns.isEmpty())
            columns = starts;
        QVERIFY2(starts == columns, qPrintable(line));
        QVERIFY2(line.size() <= 79, qPrintable(line));
    }
    // With no lines, or only blank ones, the loop passes and leaves columns empty. This check
    // catches that and guards first().
    QCOMPARE(columns.size(), fieldCount);
    QCOMPARE(columns.first(), 0);
}

void tst_econf::isAsciiWithCrLfLineEnds()
{
    QFile file(shippedFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // As many CR LF pairs as CRs and as LFs: no bare line end of either kind.
    QCOMPARE(int(bytes.count("\r\n")), elementCount);
    QCOMPARE(int(bytes.count('\r')), elementCount);
    QCOMPARE(int(bytes.count('\n')), elementCount);
    // As many pairs as elements, one of them at the very end, and no empty line: together these
    // mean one line for each element.
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\r\n") && !bytes.contains("\r\n\r\n"));
    // A byte of 0x80 or more fails whether char is signed or not, being either negative or above
    // 0x7e. Tabs fail too.
    for (const char byte : bytes)
        QVERIFY2((byte >= 0x20 && byte < 0x7f) || byte == '\r' || byte == '\n',
                 qPrintable(QString::number(uchar(byte), 16)));
}

void tst_econf::listLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("configuration");
    QTest::newRow("first") << 1 << "Hydrogen"
                           << "31"
                           << "1s1";
    QTest::newRow("spelt right") << 4 << "Beryllium"
                                 << "96"
                                 << "[He] 2s2";
    QTest::newRow("sp3 carbon") << 6 << "Carbon"
                                << "76"
                                << "[He] 2s2 2p2";
    QTest::newRow("half-filled d") << 24 << "Chromium"
                                   << "139"
                                   << "[Ar] 3d5 4s1";
    QTest::newRow("low-spin iron") << 26 << "Iron"
                                   << "132"
                                   << "[Ar] 3d6 4s2";
    QTest::newRow("no s electron") << 46 << "Palladium"
                                   << "139"
                                   << "[Kr] 4d10";
    QTest::newRow("f and d") << 64 << "Gadolinium"
                             << "196"
                             << "[Xe] 4f7 5d1 6s2";
    QTest::newRow("longest") << 86 << "Radon"
                             << "150"
                             << "[Xe] 4f14 5d10 6s2 6p6";
    QTest::newRow("last radius") << 96 << "Curium"
                                 << "169"
                                 << "[Rn] 5f7 6d1 7s2";
    // The dash holds the place of the radius, so that the configuration is still the sixth field.
    QTest::newRow("p, not d") << 103 << "Lawrencium"
                              << "-"
                              << "[Rn] 5f14 7s2 7p1";
    QTest::newRow("older name") << 107 << "Nielsbohrium"
                                << "-"
                                << "[Rn] 5f14 6d5 7s2";
    QTest::newRow("last") << 111 << "Unununium"
                          << "-"
                          << "[Rn] 5f14 6d9 7s2";
}

void tst_econf::listLines()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, radius);
    QFETCH(QString, configuration);
    // Numbers count from 1 and the list from 0, so 4 takes index 3. Past the end value() gives an
    // empty string, which then fails the size check.
    const QStringList fields = fieldsOf(readShipped().value(number - 1));
    QCOMPARE(fields.size(), fieldCount);
    QCOMPARE(fields[0], name);
    QCOMPARE(fields[2], QString::number(number));
    QCOMPARE(fields[4], radius);
    QCOMPARE(fields[5], configuration);
}

QTEST_GUILESS_MAIN(tst_econf)
#include "tst_econf.moc"
