// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "expectedlook.h"
#include "shownwindow.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Checks the table window as someone using the keyboard or a screen reader meets it: the Tab
// order, the arrow keys, the keys that select, the focus frame and the accessible texts. The focus
// tests put the focus on a named widget, send it keys, and read the outcome from focusName(), the
// panel's labels or a picture of the tile. Key tests depend on the window being active, which is
// why init asks for more than a visible window. The tests share m_window, shown before and closed
// after each test or data row.
class tst_tablekeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabEntersTheTable();
    void buttonsTakeFocusDownTheirColumn();
    void arrowsMoveAmongTheTiles_data();
    void arrowsMoveAmongTheTiles();
    void keySelectsTheFocusedTile_data();
    void keySelectsTheFocusedTile();
    void focusFrameShowsOnlyForTheKeyboard();
    void panelTextsSayWhatTheyAre();

private:
    ElementTile *tile(const QString &name) const
    {
        return m_window->findChild<ElementTile *>(name);
    }
    // Gives an empty string when nothing has the focus, so a comparison then fails with both names
    // printed instead of using a null pointer.
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    ShownWindow<ftable> m_window;
};

void tst_tablekeys::init()
{
    // QApplication::focusWidget() stays null until one of the application's windows is active, and
    // most tests here send their keys to that widget.
    QVERIFY(m_window.show(ShownUntil::active));
}

void tst_tablekeys::cleanup()
{
    m_window.close();
}

void tst_tablekeys::tabEntersTheTable()
{
    m_window->findChild<QPushButton *>(u"Command2"_s)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("H"));
    // The table is one stop: Tab leaves it, and comes back to the tile left last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Command4"));
    tile(u"H"_s)->setFocus(Qt::TabFocusReason);
    // Moves on to He so that the tile left last differs from H, where Tab first entered. Returning
    // to H would then show that the place was forgotten.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusName(), QStringLiteral("He"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("He"));
}

void tst_tablekeys::buttonsTakeFocusDownTheirColumn()
{
    // Starts from a tile far from H, which the test above left by Tab: the next stop is Command4
    // from either one.
    tile(u"Lr"_s)->setFocus(Qt::TabFocusReason);
    // The sum box, between Add and Clear, is read on the way.
    for (const char *next : {"Command4", "Command1", "Text1", "Command3", "Command2"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), QString::fromLatin1(next));
    }
}

// Which tile is whose neighbour is tst_tilenavigation's table; here each
// arrow key moves the focus to the neighbour it names, or keeps it at an edge.
void tst_tablekeys::arrowsMoveAmongTheTiles_data()
{
    QTest::addColumn<QString>("from");
    // The key travels as an int and is cast back to Qt::Key when it is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("right over the gap") << "H" << int(Qt::Key_Right) << "He";
    QTest::newRow("left over the gap") << "He" << int(Qt::Key_Left) << "H";
    QTest::newRow("down") << "H" << int(Qt::Key_Down) << "Li";
    QTest::newRow("up from row L") << "Ce" << int(Qt::Key_Up) << "Rf";
    QTest::newRow("an edge keeps the focus") << "H" << int(Qt::Key_Left) << "H";
}

void tst_tablekeys::arrowsMoveAmongTheTiles()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    tile(from)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile(from), Qt::Key(key));
    // QTEST compares with the "to" column of the current row, so that column is not fetched above.
    QTEST(focusName(), "to");
}

void tst_tablekeys::keySelectsTheFocusedTile_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    // Qt reports the keypad's Enter and the main Return as different keys, so each needs its own
    // row.
    QTest::newRow("enter") << int(Qt::Key_Enter);
}

void tst_tablekeys::keySelectsTheFocusedTile()
{
    QFETCH(int, key);
    tile(u"H"_s)->setFocus(Qt::TabFocusReason);
    // Steps on to He first, so a key that selected the tile focused earlier would show H and 1
    // instead of He and 2.
    QTest::keyClick(tile(u"H"_s), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(m_window->findChild<QLabel *>(u"symbol"_s)->text(), QStringLiteral("He"));
    QCOMPARE(m_window->findChild<QLabel *>(u"nr"_s)->text(), QStringLiteral("2"));
    QCOMPARE(m_window->findChild<QLabel *>(u"namn"_s)->text(), QStringLiteral("Helium"));
    QCOMPARE(m_window->findChild<FilledShape *>(u"Shape1"_s)->fill(), ExpectedLook::nonmetal);
}

void tst_tablekeys::focusFrameShowsOnlyForTheKeyboard()
{
    ElementTile *oxygen = tile(u"O"_s);
    // The reference picture has to be taken before the tile gets the focus for the first time.
    const QImage unfocused = oxygen->grab().toImage();

    QTest::mouseClick(oxygen, Qt::LeftButton);
    QVERIFY(oxygen->hasFocus());
    QCOMPARE(oxygen->grab().toImage(), unfocused);

    // Takes the focus away from oxygen and brings it back with an arrow key, so the same tile is
    // now focused from the keyboard.
    tile(u"N"_s)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tile(u"N"_s), Qt::Key_Right);
    QVERIFY(oxygen->hasFocus());
    const QImage focused = oxygen->grab().toImage();
    QVERIFY(focused != unfocused);
    QCOMPARE(backgroundOf(oxygen), ExpectedLook::nonmetal);
    // Both points count from the tile's top left corner, so a frame drawn a pixel or two elsewhere
    // can fail here even though the picture still differs from the unfocused one.
    QCOMPARE(focused.pixelColor(1, 1), QColor(255, 192, 128));
    QCOMPARE(focused.pixelColor(3, 3), QColor(Qt::black));
}

// What a screen reader hears of the panel and the sum box.
void tst_tablekeys::panelTextsSayWhatTheyAre()
{
    const struct
    {
        const char *name;
        // The text of a label changes with the selection, and "symbol" starts as "--", so the
        // description is what tells a listener which value is being read.
        const char *description;
    } panel[] = {{"nr", "Atomic number"},
                 {"symbol", "Symbol"},
                 {"mass", "Atomic mass"},
                 {"namn", "Name"},
                 {"state", "State at STP"}};
    for (const auto &label : panel)
        QCOMPARE(
            m_window->findChild<QLabel *>(QString::fromLatin1(label.name))->accessibleDescription(),
            QString::fromUtf8(label.description));
    QCOMPARE(m_window->findChild<QWidget *>(u"Text1"_s)->accessibleName(),
             QStringLiteral("Sum of atomic masses"));
    // The accessible interface adds the state of the box to the plain accessibleName, here ",
    // empty" because no sum has been made.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window->findChild<QWidget *>(u"Text1"_s))
                 ->text(QAccessible::Name),
             QStringLiteral("Sum of atomic masses, empty"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tile(u"O"_s))->text(QAccessible::Description),
             QStringLiteral("Oxygen, atomic number 8, nonmetal"));
}

ORBALIS_TEST_MAIN(tst_tablekeys)
#include "tst_tablekeys.moc"
