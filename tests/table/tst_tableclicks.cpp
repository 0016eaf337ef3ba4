// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "expectedlook.h"
#include "shownwindow.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace ExpectedLook;

// The info panel before and after a tile is clicked, and the button that asks
// the frame for Figure 3.
class tst_tableclicks : public QObject
{
    Q_OBJECT

private slots:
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
    QVERIFY(m_window.show());
}

void tst_tableclicks::cleanup()
{
    m_window.close();
}

void tst_tableclicks::infoPanelStartsWithItsInitialTexts()
{
    const struct {
        const char *name;
        const char *text;
        QRect geometry;
        double points;
        bool italic;
        Qt::Alignment alignment;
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
        auto *label = m_window->findChild<QLabel *>(expected.name);
        QVERIFY2(label, expected.name);
        QCOMPARE(label->text(), QString(expected.text));
        QCOMPARE(label->geometry(), expected.geometry);
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pointSizeF(), expected.points);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().italic(), expected.italic);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
        QCOMPARE(backgroundOf(label), expected.background);
    }
    auto *shape = m_window->findChild<FilledShape *>("Shape1");
    QVERIFY(shape);
    QCOMPARE(shape->geometry(), pixels(4725, 525, 1485, 1485));
    QCOMPARE(shape->fill(), grey);
    // Beneath the labels that lie on it.
    const QObjectList siblings = shape->parent()->children();
    QVERIFY(siblings.indexOf(shape) < siblings.indexOf(m_window->findChild<QLabel *>("nr")));
}

void tst_tableclicks::clickShowsTheElement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QStringList>("texts"); // symbol, nr, mass, namn, state
    QTest::addColumn<Rgb>("colour");
    QTest::newRow("oxygen") << "" << "O" << QStringList{"O", "8", "15,9994", "Oxygen", "Gas"}
                            << nonmetal;
    QTest::newRow("boron after oxygen")
        << "O" << "B" << QStringList{"B", "5", "10,811", "Boron", "Solid"} << metalloid;
    QTest::newRow("110") << "He" << "ett"
                         << QStringList{"--", "110", "269", "No name", "Not available"} << metal;
    QTest::newRow("111") << "ett" << QString::fromUtf8("två")
                         << QStringList{"--", "111", "272", "No name", "Not available"} << metal;
    QTest::newRow("mercury") << "" << "Hg"
                             << QStringList{"Hg", "80", "200,59", "Mercury", "Liquid"} << metal;
    QTest::newRow("helium") << "Hg" << "He" << QStringList{"He", "2", "4,002602", "Helium", "Gas"}
                            << nonmetal;
    QTest::newRow("gadolinium") << "" << "Gd"
                                << QStringList{"Gd", "64", "157,25", "Gadolinium", "Solid"}
                                << metal;
    QTest::newRow("americium")
        << "" << "Am" << QStringList{"Am", "95", "243", "Americium", "Not in nature"} << metal;
    QTest::newRow("same tile twice")
        << "Si" << "Si" << QStringList{"Si", "14", "28,0855", "Silicon", "Solid"} << metalloid;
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
    const std::optional<Rgb> tileColour = backgroundOf(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(3, 25));

    const QStringList names{"symbol", "nr", "mass", "namn", "state"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_window->findChild<QLabel *>(names[i])->text(), texts[i]);
    QCOMPARE(m_window->findChild<FilledShape *>("Shape1")->fill(), colour);
    for (const char *painted : {"symbol", "nr", "mass"})
        QCOMPARE(backgroundOf(m_window->findChild<QLabel *>(painted)), colour);
    for (const char *unpainted : {"namn", "state"})
        QCOMPARE(backgroundOf(m_window->findChild<QLabel *>(unpainted)), std::nullopt);
    QCOMPARE(backgroundOf(clicked), tileColour);
}

void tst_tableclicks::generalPropertiesAsksTheFrame()
{
    QSignalSpy asked(m_window, &ftable::generalPropertiesRequested);
    QTest::mouseClick(m_window->findChild<QPushButton *>("Command4"), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
}

ORBALIS_TEST_MAIN(tst_tableclicks)
#include "tst_tableclicks.moc"
