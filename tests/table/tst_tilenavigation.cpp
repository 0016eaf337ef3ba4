// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/tilenavigation.h"

#include <QTest>

// Checks single arrow steps between elements, without building any tiles. Each row gives a start,
// a TileStep and the number expected; the test fetches the start's record from the catalogue, asks
// the free function neighbourOf() for the next one and compares the numbers as text. Declaring the
// metatype lets a TileStep be stored in a test column, so it comes before the data function.
Q_DECLARE_METATYPE(TileStep)

// The arrow keys' neighbours without a window, by atomic number; 0 is none.
class tst_tilenavigation : public QObject
{
    Q_OBJECT

private slots:
    void neighbourOf_data();
    void neighbourOf();
};

namespace {

const ElementRecord &recordOf(int number)
{
    return ElementCatalogue::withNumber(number);
}

}

void tst_tilenavigation::neighbourOf_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<TileStep>("step");
    QTest::addColumn<int>("to");
    QTest::newRow("H right over the gap") << 1 << TileStep::Right << 2;
    QTest::newRow("H down") << 1 << TileStep::Down << 3;
    QTest::newRow("H left: edge") << 1 << TileStep::Left << 0;
    QTest::newRow("H up: edge") << 1 << TileStep::Up << 0;
    QTest::newRow("He right: edge") << 2 << TileStep::Right << 0;
    QTest::newRow("He left over the gap") << 2 << TileStep::Left << 1;
    QTest::newRow("Be right") << 4 << TileStep::Right << 5;
    // A gap is crossed sideways, as from 1 to 2, but the empty place above 5 ends the step.
    QTest::newRow("B up: nothing above") << 5 << TileStep::Up << 0;
    QTest::newRow("Ne up") << 10 << TileStep::Up << 2;
    QTest::newRow("Mt right") << 109 << TileStep::Right << 110;
    QTest::newRow("110 right") << 110 << TileStep::Right << 111;
    QTest::newRow("111 right: end of row 7") << 111 << TileStep::Right << 0;
    // Row L follows below row 7, and row A below that: 104 leads down to 58 and 58 to 90, while 58
    // leads up to 104 again.
    QTest::newRow("Rf down into row L") << 104 << TileStep::Down << 58;
    QTest::newRow("Ce down into row A") << 58 << TileStep::Down << 90;
    QTest::newRow("Ce up back to row 7") << 58 << TileStep::Up << 104;
    QTest::newRow("Th down: bottom") << 90 << TileStep::Down << 0;
    QTest::newRow("Ac down: nothing below") << 89 << TileStep::Down << 0;
    QTest::newRow("Th left: row A's start") << 90 << TileStep::Left << 0;
    QTest::newRow("Lr right: row A's end") << 103 << TileStep::Right << 0;
}

void tst_tilenavigation::neighbourOf()
{
    QFETCH(int, from);
    QFETCH(TileStep, step);
    QFETCH(int, to);
    // Makes sure the catalogue returned the element asked for, so that a wrong start is not
    // mistaken for a wrong neighbour.
    QCOMPARE(QString::fromLatin1(recordOf(from).number), QString::number(from));
    // The leading :: is needed because the test's own member of the same name hides the free
    // function here.
    const ElementRecord *found = ::neighbourOf(recordOf(from), step);
    QCOMPARE(found ? QString::fromLatin1(found->number) : QStringLiteral("0"), QString::number(to));
}

QTEST_GUILESS_MAIN(tst_tilenavigation)
#include "tst_tilenavigation.moc"
