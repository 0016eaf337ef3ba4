// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/catalogue.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <map>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

// Checks the built-in element catalogue, record by record and as a whole. Some tests walk over all
// the records to check order, table places, counts and the shape of the texts; where they use
// QVERIFY2, record.number is the failure message, so a broken record names itself. Others compare
// chosen records, shared masses or class colours with rows of expected values. Looking up a record
// by index number - 1 relies on the numbers running from 1 without gaps, which the first test
// checks. The two enums are declared as metatypes because they serve as columns of test data.
Q_DECLARE_METATYPE(ElementClass)
Q_DECLARE_METATYPE(TableRow)

class tst_catalogue : public QObject
{
    Q_OBJECT

private slots:
    void numbersRunFromOneToTheLast();
    void everyPlaceHoldsOneTile();
    void classesAndRowsHoldTheirCounts();
    void textsHaveTheirShapes();
    void massesWithoutSeparatorAreTheMassNumbers();
    void recordsAtTheEdges_data();
    void recordsAtTheEdges();
    void sharedMassTexts_data();
    void sharedMassTexts();
    void classColours_data();
    void classColours();
};

void tst_catalogue::numbersRunFromOneToTheLast()
{
    const auto &records = ElementCatalogue::records();
    QCOMPARE(int(records.size()), 111);
    // The numbers are compared as text, so a leading zero or a blank fails as well as a gap or a
    // swap.
    for (int i = 0; i < int(records.size()); ++i)
        QCOMPARE(records[i].numberText(), QString::number(i + 1));
}

void tst_catalogue::everyPlaceHoldsOneTile()
{
    // Holds the places taken so far. The second member of what insert() returns is false when the
    // pair is already there, so two elements on one tile fail at the later one.
    std::set<std::pair<TableRow, int>> places;
    for (const ElementRecord &record : ElementCatalogue::records()) {
        const bool detached = record.row == TableRow::Lanthanides
            || record.row == TableRow::Actinides;
        QVERIFY2(detached || (lineOf(record.row) >= 1 && lineOf(record.row) <= 7), record.number);
        // Columns 4 to 17 give a detached row 14 places, as many as the elements counted for it in
        // the next test. With no place used twice, such a row has no gaps.
        QVERIFY2(record.column >= (detached ? 4 : 1), record.number);
        QVERIFY2(record.column <= (detached ? 17 : 18), record.number);
        QVERIFY2(places.insert({record.row, record.column}).second, record.number);
    }
}

void tst_catalogue::classesAndRowsHoldTheirCounts()
{
    std::map<ElementClass, int> perClass;
    std::map<TableRow, int> perRow;
    for (const ElementRecord &record : ElementCatalogue::records()) {
        ++perClass[record.elementClass];
        ++perRow[record.row];
    }
    // A class that no record has would read as 0 here. The three counts add up to 111, so no
    // record is left over for another class.
    QCOMPARE(perClass[ElementClass::Metal], 87);
    QCOMPARE(perClass[ElementClass::Metalloid], 7);
    QCOMPARE(perClass[ElementClass::Nonmetal], 17);
    using enum TableRow;
    const std::map<TableRow, int> rowSizes{{Period1, 2},  {Period2, 8},      {Period3, 8},
                                           {Period4, 18}, {Period5, 18},     {Period6, 18},
                                           {Period7, 11}, {Lanthanides, 14}, {Actinides, 14}};
    // The maps are compared whole, so a row that is absent or unexpected fails as well as a wrong
    // count. The sizes add up to 111; Period7 has only 11 because the 14 Actinides count apart.
    QCOMPARE(perRow, rowSizes);
}

void tst_catalogue::textsHaveTheirShapes()
{
    const QRegularExpression symbol(QStringLiteral("^([A-Z][a-z]?|--)$"));
    // The comma is the decimal separator and needs digits after it: "1,00794" and "98" match,
    // "98," and "0,5" do not.
    const QRegularExpression mass(QStringLiteral("^[1-9][0-9]*(,[0-9]+)?$"));
    const QSet<QString> states{u"Gas"_s, u"Liquid"_s, u"Solid"_s, u"Not in nature"_s,
                               u"Not available"_s};
    for (const ElementRecord &record : ElementCatalogue::records()) {
        QVERIFY2(symbol.match(record.symbolText()).hasMatch(), record.number);
        QVERIFY2(mass.match(record.massText()).hasMatch(), record.number);
        QVERIFY2(states.contains(record.stateText()), record.number);
        QVERIFY2(!record.nameText().isEmpty(), record.number);
    }
}

void tst_catalogue::massesWithoutSeparatorAreTheMassNumbers()
{
    const QSet<int> wholeNumbers{43, 61, 84, 85, 86, 87, 88, 89};
    for (const ElementRecord &record : ElementCatalogue::records()) {
        const int number = record.numberText().toInt();
        const bool whole = wholeNumbers.contains(number) || number >= 93;
        // Between two bools != is an exclusive or, so exactly one side may hold. Number 90 with
        // 232,0381 has a comma and is not whole; number 93 with 237 has none and is whole. A comma
        // too many fails just as a missing one does.
        QVERIFY2(record.massText().contains(QLatin1Char(',')) != whole, record.number);
    }
}

void tst_catalogue::recordsAtTheEdges_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("state");
    QTest::addColumn<ElementClass>("elementClass");
    QTest::addColumn<TableRow>("row");
    QTest::addColumn<int>("column");

    const auto M = ElementClass::Metal;
    const auto D = ElementClass::Metalloid;
    const auto N = ElementClass::Nonmetal;
    using enum TableRow;
    auto row = [](int number, const char *symbol, const char *name, const char *mass,
                  const char *state, ElementClass elementClass, TableRow tableRow, int column) {
        // The number in the label keeps rows apart where symbols repeat, as "--" does for 110 and
        // 111. The values must follow in the order and with the types of the columns added above.
        QTest::addRow("%d %s", number, symbol)
            << number << QString::fromUtf8(symbol) << QString::fromUtf8(name)
            << QString::fromUtf8(mass) << QString::fromUtf8(state) << elementClass << tableRow
            << column;
    };
    row(1, "H", "Hydrogen", "1,00794", "Gas", N, Period1, 1);
    row(2, "He", "Helium", "4,002602", "Gas", N, Period1, 18);
    row(4, "Be", "Berylium", "9,012182", "Solid", M, Period2, 2);
    row(5, "B", "Boron", "10,811", "Solid", D, Period2, 13);
    // The last zero matters, as masses are compared as text: "24,305" would fail.
    row(12, "Mg", "Magnesium", "24,3050", "Solid", M, Period3, 2);
    row(13, "Al", "Aluminium", "26,981539", "Solid", M, Period3, 13);
    row(16, "S", "Sulphur", "32,066", "Solid", N, Period3, 16);
    row(27, "Co", "Cobalt", "58,93320", "Solid", M, Period4, 9);
    row(31, "Ga", "Gallium", "69,723", "Solid", M, Period4, 13);
    row(35, "Br", "Bromine", "79,904", "Liquid", N, Period4, 17);
    row(36, "Kr", "Krypton", "83,80", "Gas", N, Period4, 18);
    row(43, "Tc", "Technetium", "98", "Solid", M, Period5, 7);
    row(49, "In", "Indium", "114,82", "Solid", M, Period5, 13);
    row(50, "Sn", "Tin", "118,710", "Solid", M, Period5, 14);
    row(54, "Xe", "Xenon", "131,29", "Gas", N, Period5, 18);
    row(55, "Cs", "Cesium", "132,9054", "Solid", M, Period6, 1);
    row(57, "La", "Lanthanum", "138,91", "Solid", M, Period6, 3);
    // Numbers 58 and 72 both stand in column 4, so only the row tells their places apart.
    row(58, "Ce", "Cerium", "140,115", "Solid", M, Lanthanides, 4);
    row(71, "Lu", "Lutetium", "174,967", "Solid", M, Lanthanides, 17);
    row(72, "Hf", "Hafnium", "178,49", "Solid", M, Period6, 4);
    row(80, "Hg", "Mercury", "200,59", "Liquid", M, Period6, 12);
    row(82, "Pb", "Lead", "207,19", "Solid", M, Period6, 14);
    row(83, "Bi", "Bismuth", "208,980", "Solid", M, Period6, 15);
    row(84, "Po", "Polonium", "209", "Solid", M, Period6, 16);
    row(85, "At", "Astatine", "210", "Solid", D, Period6, 17);
    row(86, "Rn", "Radon", "222", "Gas", N, Period6, 18);
    row(89, "Ac", "Actinium", "227", "Solid", M, Period7, 3);
    row(90, "Th", "Thorium", "232,0381", "Solid", M, Actinides, 4);
    row(93, "Np", "Neptunium", "237", "Not in nature", M, Actinides, 7);
    row(103, "Lr", "Lawrencium", "262", "Not in nature", M, Actinides, 17);
    row(104, "Rf", "Rutherfordium", "261", "Not in nature", M, Period7, 4);
    row(105, "Ha", "Hahnium", "262", "Not in nature", M, Period7, 5);
    row(107, "Ns", "Niels-Bohrium", "262", "Not in nature", M, Period7, 7);
    row(109, "Mt", "Meitnerium", "266", "Not in nature", M, Period7, 9);
    row(110, "--", "No name", "269", "Not available", M, Period7, 10);
    row(111, "--", "No name", "272", "Not available", M, Period7, 11);
}

void tst_catalogue::recordsAtTheEdges()
{
    QFETCH(int, number);
    const ElementRecord &record = ElementCatalogue::records().at(number - 1);
    // Compared first, so that a shift in the records shows up as a wrong number and not as a wrong
    // symbol.
    QCOMPARE(record.numberText(), QString::number(number));
    // QTEST fetches the named column itself, so these columns need no QFETCH. The type of the
    // value must be that of the column.
    QTEST(record.symbolText(), "symbol");
    QTEST(record.nameText(), "name");
    QTEST(record.massText(), "mass");
    QTEST(record.stateText(), "state");
    QTEST(record.elementClass, "elementClass");
    QTEST(record.row, "row");
    QTEST(record.column, "column");
}

void tst_catalogue::sharedMassTexts_data()
{
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("262") << QString(u"262"_s) << QStringList{u"103"_s, u"105"_s, u"107"_s};
    QTest::newRow("247") << QString(u"247"_s) << QStringList{u"96"_s, u"97"_s};
}

void tst_catalogue::sharedMassTexts()
{
    QFETCH(QString, mass);
    // Filled in record order, so the expected numbers are ascending. For "262" the walk collects
    // 103, 105 and 107 and passes over 104, which has "261". One holder too many fails like one
    // too few.
    QStringList holders;
    for (const ElementRecord &record : ElementCatalogue::records()) {
        if (record.massText() == mass)
            holders << record.numberText();
    }
    QTEST(holders, "numbers");
}

void tst_catalogue::classColours_data()
{
    QTest::addColumn<ElementClass>("elementClass");
    QTest::addColumn<QString>("legend");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<uint>("stored");
    // The stored value has red in its lowest byte: blue * 65536 + green * 256 + red. For the
    // nonmetals that is 128 * 65536 + 192 * 256 + 255 = 8438015. Metal has three equal parts and
    // could not show red and blue swapped; the other two rows can.
    QTest::newRow("metal") << ElementClass::Metal << "Metal" << 224 << 224 << 224 << 14737632u;
    QTest::newRow("metalloid") << ElementClass::Metalloid << "Metalloid" << 192 << 192 << 255
                               << 16761024u;
    QTest::newRow("nonmetal") << ElementClass::Nonmetal << "Nonmetal" << 255 << 192 << 128
                              << 8438015u;
}

void tst_catalogue::classColours()
{
    QFETCH(ElementClass, elementClass);
    const Rgb colour = colourOf(elementClass);
    QTEST(QString::fromLatin1(legendTextOf(elementClass)), "legend");
    QTEST(int(colour.red), "red");
    QTEST(int(colour.green), "green");
    QTEST(int(colour.blue), "blue");
    QTEST(uint(colour.storedValue()), "stored");
}

// Nothing here needs a GUI, so this main sets up a core application only. The moc output is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_catalogue)
#include "tst_catalogue.moc"
