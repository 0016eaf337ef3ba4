// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "designedface.h"
#include "expectedlook.h"
#include "shownwindow.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace ExpectedLook;

// The info panel before and after a tile is clicked, and the button that asks
// the frame for Figure 3.
class tst_tableclicks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, and around each row of a
    // data-driven one, so a selection made in one row is not carried into the next by the test
    // itself.
    void init();
    void cleanup();
    void infoPanelStartsWithItsInitialTexts();
    void clickShowsTheElement_data();
    void clickShowsTheElement();
    void generalPropertiesAsksTheFrame();

private:
    ShownWindow<ftable> m_window;
};

void tst_tableclicks::init()
{
    // When a check fails in init, Qt Test skips the test function that would follow, so the tests
    // use m_window without checking it again.
    QVERIFY(m_window.show());
}

void tst_tableclicks::cleanup()
{
    m_window.close();
}

void tst_tableclicks::infoPanelStartsWithItsInitialTexts()
{
    const struct
    {
        const char *name;
        const char *text;
        QRect geometry;
        double points;
        bool italic;
        Qt::Alignment alignment;
        // An empty optional means that backgroundOf() must report no background for the label,
        // which is a different expectation from grey.
        std::optional<Rgb> background;
    } panel[] = {
        {"nr", "Atomic number", pixels(4800, 630, 1335, 330), 9.75, false, Qt::AlignHCenter,
         std::nullopt},
        {"symbol", "--", pixels(5145, 945, 645, 645), 24, false, Qt::AlignHCenter, grey},
        {"mass", "Atomic mass", pixels(4830, 1575, 1275, 330), 9.75, false, Qt::AlignHCenter,
         std::nullopt},
        {"namn", "Name", pixels(3360, 630, 1275, 225), 9.75, true, Qt::AlignRight, std::nullopt},
        {"state", "State at STP", pixels(3360, 945, 1275, 225), 9.75, true, Qt::AlignRight,
         std::nullopt},
    };
    for (const auto &expected : panel) {
        auto *label = m_window->findChild<QLabel *>(QString::fromLatin1(expected.name));
        // findChild returns null when no label has this object name. The check ends the test
        // there, before the pointer is used, and prints the name that was missing.
        QVERIFY2(label, expected.name);
        QCOMPARE(label->text(), QString::fromUtf8(expected.text));
        QCOMPARE(label->geometry(), expected.geometry);
        QCOMPARE(faceDrawnIn(label->font()), faceDrawnFor(QStringLiteral("Times New Roman")));
        QCOMPARE(label->font().pointSizeF(), expected.points);
        // Bold has no column in the table because all five labels are expected to be bold.
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), expected.italic);
        // The mask drops the vertical bits, so a label aligned with AlignHCenter and AlignVCenter
        // together still equals the plain AlignHCenter in the table.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
        QCOMPARE(backgroundOf(label), expected.background);
    }
    auto *shape = m_window->findChild<FilledShape *>(u"Shape1"_s);
    QVERIFY(shape);
    QCOMPARE(shape->geometry(), pixels(4725, 525, 1485, 1485));
    QCOMPARE(shape->fill(), grey);
    // Beneath the labels that lie on it.
    const QObjectList siblings = shape->parent()->children();
    // Qt paints sibling widgets in the order of the parent's child list, later ones on top, so the
    // shape needs the lower index. If "nr" had another parent, indexOf would give -1 and the check
    // would fail too.
    QVERIFY(siblings.indexOf(shape) < siblings.indexOf(m_window->findChild<QLabel *>(u"nr"_s)));
}

void tst_tableclicks::clickShowsTheElement_data()
{
    // The object name of a tile to click first, or empty when the tile under test is the first one
    // clicked.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QStringList>("texts"); // symbol, nr, mass, namn, state
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("oxygen") << ""
                            << "O"
                            << QStringList{u"O"_s, u"8"_s, u"15,9994"_s, u"Oxygen"_s, u"Gas"_s}
                            << nonmetal;
    // Moves from a nonmetal to a metalloid, so the colour has to be replaced along with all five
    // texts.
    QTest::newRow("boron after oxygen")
        << "O"
        << "B" << QStringList{u"B"_s, u"5"_s, u"10,811"_s, u"Boron"_s, u"Solid"_s} << metalloid;
    QTest::newRow("110") << "He"
                         << "ett"
                         << QStringList{u"--"_s, u"110"_s, u"269"_s, u"No name"_s,
                                        u"Not available"_s}
                         << metal;
    // Elements 110 and 111 share their symbol, name, state and colour, so only the number (110 to
    // 111) and the mass (269 to 272) prove that the second click took effect.
    QTest::newRow("111") << "ett" << QString::fromUtf8("två")
                         << QStringList{u"--"_s, u"111"_s, u"272"_s, u"No name"_s,
                                        u"Not available"_s}
                         << metal;
    QTest::newRow("mercury") << ""
                             << "Hg"
                             << QStringList{u"Hg"_s, u"80"_s, u"200,59"_s, u"Mercury"_s,
                                            u"Liquid"_s}
                             << metal;
    QTest::newRow("helium") << "Hg"
                            << "He"
                            << QStringList{u"He"_s, u"2"_s, u"4,002602"_s, u"Helium"_s, u"Gas"_s}
                            << nonmetal;
    QTest::newRow("gadolinium") << ""
                                << "Gd"
                                << QStringList{u"Gd"_s, u"64"_s, u"157,25"_s, u"Gadolinium"_s,
                                               u"Solid"_s}
                                << metal;
    QTest::newRow("americium") << ""
                               << "Am"
                               << QStringList{u"Am"_s, u"95"_s, u"243"_s, u"Americium"_s,
                                              u"Not in nature"_s}
                               << metal;
    // A second click on the selected tile must leave its element in the panel, not switch back to
    // the initial texts.
    QTest::newRow("same tile twice")
        << "Si"
        << "Si" << QStringList{u"Si"_s, u"14"_s, u"28,0855"_s, u"Silicon"_s, u"Solid"_s}
        << metalloid;
}

void tst_tableclicks::clickShowsTheElement()
{
    QFETCH(QString, before);
    QFETCH(QString, tile);
    QFETCH(QStringList, texts);
    QFETCH(Rgb, colour);
    if (!before.isEmpty())
        QTest::mouseClick(m_window->findChild<ElementTile *>(before), Qt::LeftButton);
    auto *clicked = m_window->findChild<ElementTile *>(tile);
    QVERIFY(clicked);
    // Read before the click, for the comparison at the end of the test.
    const std::optional<Rgb> tileColour = backgroundOf(clicked);
    // Without a position mouseClick aims at the widget's centre. This point lies close to the left
    // edge, so the tile has to react away from its middle as well.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(3, 25));

    // The same order as the texts column, since one index walks both lists.
    const QStringList names{u"symbol"_s, u"nr"_s, u"mass"_s, u"namn"_s, u"state"_s};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_window->findChild<QLabel *>(names[i])->text(), texts[i]);
    QCOMPARE(m_window->findChild<FilledShape *>(u"Shape1"_s)->fill(), colour);
    // At the start only "symbol" has a background, grey, while "nr" and "mass" have none. After a
    // click all three must carry the colour of the shape they lie on.
    for (const char *painted : {"symbol", "nr", "mass"})
        QCOMPARE(backgroundOf(m_window->findChild<QLabel *>(QString::fromLatin1(painted))), colour);
    for (const char *unpainted : {"namn", "state"})
        QCOMPARE(backgroundOf(m_window->findChild<QLabel *>(QString::fromLatin1(unpainted))),
                 std::nullopt);
    // Selecting an element colours the panel but must leave the tile's own background as it was.
    QCOMPARE(backgroundOf(clicked), tileColour);
}

void tst_tableclicks::generalPropertiesAsksTheFrame()
{
    // The spy records only what is emitted after it is made, so it has to stand before the click.
    QSignalSpy asked(m_window, &ftable::generalPropertiesRequested);
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"Command4"_s), Qt::LeftButton);
    // Exactly one also catches a button that is connected twice.
    QCOMPARE(asked.count(), 1);
}

ORBALIS_TEST_MAIN(tst_tableclicks)
#include "tst_tableclicks.moc"
