// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "expectedlook.h"
#include "shownwindow.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// Figure 1 as assistive tools and the keyboard reach it: tiles pressed by a
// screen reader, tiles found by typing, and what can be copied from where.
class tst_tableaccess : public QObject
{
    Q_OBJECT

private slots:
    // Run before each data row too, so each starts with a newly shown window and a known
    // clipboard.
    void init();
    void cleanup();
    void tilesArePressableButtons_data();
    void tilesArePressableButtons();
    void selectedTileSaysSo();
    void resultsAreAnnounced_data();
    void resultsAreAnnounced();
    void panelMassIsReadAsADecimal_data();
    void panelMassIsReadAsADecimal();
    void sumBoxIsReadByKeyboard();
    void typingMovesTheFocus_data();
    void typingMovesTheFocus();
    void copyKeys();
    void contextMenus_data();
    void contextMenus();
    void menuKeyOffersBothCopies();

private:
    ElementTile *tile(const QString &name) const
    {
        return m_window->findChild<ElementTile *>(name);
    }
    // Qt owns the interface it returns. Asking again for each check keeps the tests from holding
    // on to one, and its state and texts are read at the time of the call.
    QAccessibleInterface *spoken(const QString &name) const
    {
        return QAccessible::queryAccessibleInterface(tile(name));
    }
    // Reads one of the panel's labels by object name, as the mouse user sees it. A screen reader
    // may be told something else, as panelMassIsReadAsADecimal() shows for the mass.
    QString shown(const char *label) const
    {
        return m_window->findChild<QLabel *>(QString::fromLatin1(label))->text();
    }

    ShownWindow<ftable> m_window;
};

void tst_tableaccess::init()
{
    // The clipboard outlives the window. A known text in it lets a test tell "nothing was copied"
    // from a copy left over by an earlier one.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // These tests ask for the application's focus widget and type into it, and there is none until
    // a window is active.
    QVERIFY(m_window.show(ShownUntil::active));
}

void tst_tableaccess::cleanup()
{
    m_window.close();
}

void tst_tableaccess::tilesArePressableButtons_data()
{
    // The object name by which the tile is found. It differs from the symbol for elements 110 and
    // 111, which both show "--".
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Rgb>("colour");
    using namespace ExpectedLook;
    QTest::newRow("oxygen") << "O"
                            << "O"
                            << "Oxygen, atomic number 8, nonmetal"
                            << "8"
                            << "Oxygen" << nonmetal;
    QTest::newRow("boron") << "B"
                           << "B"
                           << "Boron, atomic number 5, metalloid"
                           << "5"
                           << "Boron" << metalloid;
    QTest::newRow("iron") << "Fe"
                          << "Fe"
                          << "Iron, atomic number 26, metal"
                          << "26"
                          << "Iron" << metal;
    QTest::newRow("110") << "ett"
                         << "--"
                         << "No name, atomic number 110, metal"
                         << "110"
                         << "No name" << metal;
    QTest::newRow("111") << QString::fromUtf8("två") << "--"
                         << "No name, atomic number 111, metal"
                         << "111"
                         << "No name" << metal;
}

void tst_tableaccess::tilesArePressableButtons()
{
    QFETCH(QString, tile);
    QFETCH(QString, description);
    QAccessibleInterface *button = spoken(tile);
    QCOMPARE(button->role(), QAccessible::Button);
    QTEST(button->text(QAccessible::Name), "symbol");
    QCOMPARE(button->text(QAccessible::Description), description);
    QAccessibleActionInterface *actions = button->actionInterface();
    // Qt returns null for a widget that offers no actions, so this must come before the calls
    // below.
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Presses the tile through the accessibility interface alone, with no mouse or key event. The
    // checks after it show that this has the effect of a click: the panel takes over the number,
    // the name and the class's colour.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTEST(shown("nr"), "number");
    QTEST(shown("namn"), "name");
    QTEST(m_window->findChild<FilledShape *>(u"Shape1"_s)->fill(), "colour");
}

// The panel's element is the selected tile; the look of the tiles stays.
void tst_tableaccess::selectedTileSaysSo()
{
    // A tile says that it can be selected before it is, so the user learns that there is a choice
    // to make.
    QVERIFY(spoken(u"O"_s)->state().selectable);
    QVERIFY(!spoken(u"O"_s)->state().selected);
    // Taken before the click, as the picture to compare with afterwards. The click may also give
    // the tile the focus, and neither that nor the selection may leave a mark on it.
    const QImage before = tile(u"O"_s)->grab().toImage();
    QTest::mouseClick(tile(u"O"_s), Qt::LeftButton);
    QVERIFY(spoken(u"O"_s)->state().selected);
    QCOMPARE(tile(u"O"_s)->grab().toImage(), before);
    // Orca speaks a button's description, not its state, on coming back to it.
    QCOMPARE(spoken(u"O"_s)->text(QAccessible::Description),
             QStringLiteral("Oxygen, atomic number 8, nonmetal, selected"));
    // Selects the second tile by another way than the first, to show that both lead to the same
    // single selection: boron takes it and oxygen loses it, along with the word in its
    // description.
    spoken(u"B"_s)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!spoken(u"O"_s)->state().selected);
    QVERIFY(spoken(u"B"_s)->state().selected);
    QCOMPARE(spoken(u"O"_s)->text(QAccessible::Description),
             QStringLiteral("Oxygen, atomic number 8, nonmetal"));
    // The panel's colour is told in words as well, here the class of boron.
    QCOMPARE(QAccessible::queryAccessibleInterface(m_window->findChild<QWidget *>(u"Shape1"_s))
                 ->text(QAccessible::Description),
             QStringLiteral("Metalloid colour"));
}

void tst_tableaccess::resultsAreAnnounced_data()
{
    QTest::addColumn<QString>("locale");
    // Each step a key or "click" and the object it goes to.
    QTest::addColumn<QStringList>("steps");
    // The texts in the order they were announced, with a step that changes nothing leaving no
    // entry.
    QTest::addColumn<QStringList>("heard");
    // The mass is left open because its decimal sign depends on the row's locale. The rest is the
    // same in each row.
    const QString oxygen = QStringLiteral("Oxygen, atomic number 8, atomic mass %1, Gas");
    QTest::newRow("Space on oxygen, decimal point")
        << "en_US" << QStringList{u"Space O"_s} << QStringList{oxygen.arg(u"15.9994"_s)};
    QTest::newRow("Return on oxygen, decimal comma")
        << "sv_SE" << QStringList{u"Return O"_s} << QStringList{oxygen.arg(u"15,9994"_s)};
    QTest::newRow("keypad Enter on boron")
        << "de_DE" << QStringList{u"Enter B"_s}
        << QStringList{u"Boron, atomic number 5, atomic mass 10,811, Solid"_s};
    // A whole mass is read without a decimal sign, and the tile is found by its object name
    // because its symbol is not unique.
    QTest::newRow("a click on element 110")
        << "en_US" << QStringList{u"click ett"_s}
        << QStringList{u"No name, atomic number 110, atomic mass 269, Not available"_s};
    // Four steps and four announcements: the second Add gives 15.9994 + 15.9994 = 31.9988, and
    // clearing is told as "empty" rather than as silence.
    QTest::newRow("Add, Add, Clear")
        << "en_US"
        << QStringList{u"click O"_s, u"Space Command1"_s, u"Space Command1"_s, u"Space Command3"_s}
        << QStringList{oxygen.arg(u"15.9994"_s), u"Sum of atomic masses, 15.9994"_s,
                       u"Sum of atomic masses, 31.9988"_s, u"Sum of atomic masses, empty"_s};
    // Buttons take Return and keypad Enter as Space.
    QTest::newRow("Return and Enter on Add, Return on Clear")
        << "sv_SE"
        << QStringList{u"click H"_s, u"Return Command1"_s, u"Enter Command1"_s,
                       u"Return Command3"_s}
        << QStringList{u"Hydrogen, atomic number 1, atomic mass 1,00794, Gas"_s,
                       u"Sum of atomic masses, 1,00794"_s, u"Sum of atomic masses, 2,01588"_s,
                       u"Sum of atomic masses, empty"_s};
    // Two steps but one text expected: the second leaves the announcement of the first standing,
    // which the loop in the test does not count again.
    QTest::newRow("Shift+Return presses nothing")
        << "en_US" << QStringList{u"click H"_s, u"Shift+Return Command1"_s}
        << QStringList{u"Hydrogen, atomic number 1, atomic mass 1.00794, Gas"_s};
}

// What the panel and the sum box show after each action, told to screen
// readers as a notification, with the user's decimal sign. (Without a
// screen reader Qt sends no event; the smoke test hears them on the bus.)
void tst_tableaccess::resultsAreAnnounced()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, steps);
    QLocale::setDefault(QLocale(locale));
    auto *announcer = m_window->findChild<QLabel *>(u"announcer"_s);
    QVERIFY(announcer);
    QAccessibleInterface *notification = QAccessible::queryAccessibleInterface(announcer);
    QCOMPARE(notification->role(), QAccessible::Notification);
    // The announcer only carries the texts: it has to be reachable as a notification without
    // showing as something on the window.
    QVERIFY(notification->state().invisible);
    QStringList announced;
    for (const QString &step : steps) {
        const QStringList parts = step.split(QLatin1Char(' '));
        auto *target = m_window->findChild<QWidget *>(parts.at(1));
        QVERIFY2(target, qPrintable(step));
        // Parses names such as "Shift+Return" into key and modifiers. The result is used only in
        // the last branch below.
        const QKeySequence key(parts.at(0));
        if (parts.at(0) == QLatin1String("click")) {
            // A click needs no setFocus() first, while a key step does, to put the target in the
            // state it has when a user presses the key there.
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (parts.at(0) == QLatin1String("Enter")) {
            // Keypad Enter has a branch of its own because the real key arrives with the keypad
            // modifier, which the parsed name would not supply.
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            target->setFocus(Qt::TabFocusReason);
            QTest::keyClick(target, Qt::Key(key[0].key()), key[0].keyboardModifiers());
        }
        // Read after each step, since the label holds only the latest text and the next step may
        // replace it.
        const QString said = notification->text(QAccessible::Name);
        // A text equal to the last one counts as no news. That is how a step that does nothing
        // stays out of the list, but it also means that a row cannot expect the same text twice in
        // a row.
        if (announced.isEmpty() || announced.constLast() != said)
            announced << said;
    }
    // Put back before the comparison, because a failing QTEST returns at once and would leave the
    // row's locale to the tests that follow.
    QLocale::setDefault(QLocale::c());
    QTEST(announced, "heard");
}

void tst_tableaccess::panelMassIsReadAsADecimal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("read");
    QTest::newRow("decimal point") << "en_US"
                                   << "O"
                                   << "15.9994";
    QTest::newRow("decimal comma") << "sv_SE"
                                   << "O"
                                   << "15,9994";
    QTest::newRow("another decimal comma") << "de_DE"
                                           << "Li"
                                           << "6,941";
    // With no fraction there is no sign to convert, and the mass must come through unchanged.
    QTest::newRow("a whole mass") << "en_US"
                                  << "Rn"
                                  << "222";
}

// The panel shows the catalogue's decimal comma; a screen reader, reading the
// panel by itself, is given the mass with the user's decimal sign.
void tst_tableaccess::panelMassIsReadAsADecimal()
{
    QFETCH(QString, locale);
    QFETCH(QString, tile);
    QLocale::setDefault(QLocale(locale));
    // this-> is needed because the fetched column, a local variable, hides the method of the same
    // name.
    QTest::mouseClick(this->tile(tile), Qt::LeftButton);
    // The locale is already back when the name is read, so "15,9994" under sv_SE is found only if
    // the text was settled at the click.
    QLocale::setDefault(QLocale::c());
    auto *mass = m_window->findChild<QLabel *>(u"mass"_s);
    QTEST(QAccessible::queryAccessibleInterface(mass)->text(QAccessible::Name), "read");
    // The label itself still shows the catalogue's spelling: for oxygen "15,9994", even where the
    // reader is told "15.9994".
    QCOMPARE(mass->text(), QString::fromLatin1(this->tile(tile)->record().mass));
}

// Tab from Add reaches the sum, read as text that says it; nothing in it asks
// for a word at the end of a line edit's text, which would never answer.
void tst_tableaccess::sumBoxIsReadByKeyboard()
{
    auto *add = m_window->findChild<QPushButton *>(u"Command1"_s);
    auto *sum = m_window->findChild<QWidget *>(u"Text1"_s);
    QTest::mouseClick(tile(u"O"_s), Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    // Tab moves on from the widget that has the focus, so the focus is placed on Add explicitly
    // and not left to what the click did.
    add->setFocus(Qt::TabFocusReason);
    QTest::keyClick(add, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), sum);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(sum);
    // Read as static text and not as an edit field, which also goes with the missing text
    // interfaces checked below.
    QCOMPARE(read->role(), QAccessible::StaticText);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Sum of atomic masses, 15.9994"));
    QVERIFY(read->state().focused);
    QVERIFY(read->state().readOnly);
    // The interface is absent altogether, so there is nothing through which a reader could ask for
    // the word at the end.
    QVERIFY(!read->textInterface());
    QVERIFY(!read->editableTextInterface());
    // Keys do not change it, and the window's copy keys stay the window's.
    QTest::keyClicks(sum, QStringLiteral("12"));
    QTest::keyClick(sum, Qt::Key_Backspace);
    QTest::keyClick(sum, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C in the box copies the selected element's facts and not the sum. They are number,
    // symbol, name, mass and state with tabs between, the mass with the catalogue's comma although
    // the box uses a point.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8\tO\tOxygen\t15,9994\tGas"));
    QCOMPARE(m_window->findChild<QLineEdit *>(u"Text1"_s)->text(), QStringLiteral("15.9994"));
    // Leaving the box has to work in both directions: Tab goes on to Clear and Shift+Tab comes
    // back, so the box is a stop in the chain and no trap.
    QTest::keyClick(sum, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), sum);
}

void tst_tableaccess::typingMovesTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("to");
    QTest::newRow("iron") << "H"
                          << "fe"
                          << "Fe";
    QTest::newRow("capitals") << "H"
                              << "FE"
                              << "Fe";
    // The first letter alone already names an element, so the second must extend the search and
    // not start a new one.
    QTest::newRow("nitrogen, then neon") << "H"
                                         << "ne"
                                         << "Ne";
    QTest::newRow("a number") << "H"
                              << "26"
                              << "Fe";
    // The digits count as one number: 1 and 11 are elements as well, but the focus must end on
    // 110.
    QTest::newRow("element 110") << "O"
                                 << "110"
                                 << "ett";
    QTest::newRow("nothing found: the focus stays") << "O"
                                                    << "j"
                                                    << "O";
}

void tst_tableaccess::typingMovesTheFocus()
{
    QFETCH(QString, from);
    QFETCH(QString, keys);
    // The starting tile gets the focus directly, since Tab stops at only one tile of the table.
    tile(from)->setFocus(Qt::TabFocusReason);
    // The target is looked up once, before the first key, so the later keys go to the starting
    // tile too, even if the first has moved the focus.
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QTEST(QApplication::focusWidget()->objectName(), "to");
    // Typing only moves the focus; the panel keeps its initial texts.
    QCOMPARE(shown("nr"), QStringLiteral("Atomic number"));
}

void tst_tableaccess::copyKeys()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    tile(u"O"_s)->setFocus(Qt::TabFocusReason);
    // The tile has the focus but is not selected, and nothing has been added. With no element and
    // no sum to copy, both keys must leave the clipboard as init() set it.
    QTest::keyClick(tile(u"O"_s), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(tile(u"O"_s), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));

    // Space selects the focused tile, and the same key that did nothing before now copies.
    QTest::keyClick(tile(u"O"_s), Qt::Key_Space);
    QTest::keyClick(tile(u"O"_s), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("8\tO\tOxygen\t15,9994\tGas"));

    auto *add = m_window->findChild<QPushButton *>(u"Command1"_s);
    QTest::mouseClick(add, Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    // Sent to the Add button: the copy keys belong to the window, so they need not be pressed on a
    // tile or in the box.
    QTest::keyClick(add, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The copy must be what the box shows, and the next line pins that text down, 15.9994 twice,
    // so that two empty texts could not pass.
    QCOMPARE(clipboard->text(), m_window->findChild<QLineEdit *>(u"Text1"_s)->text());
    QCOMPARE(clipboard->text(), QStringLiteral("31.9988"));

    // Element 110's tile copies its facts as the panel shows them.
    QTest::mouseClick(tile(u"ett"_s), Qt::LeftButton);
    QTest::keyClick(tile(u"ett"_s), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("110\t--\tNo name\t269\tNot available"));
}

void tst_tableaccess::contextMenus_data()
{
    QTest::addColumn<QString>("under");
    // The object names of the enabled actions. An empty list means that no menu is expected, or
    // none with anything to choose.
    QTest::addColumn<QStringList>("offered");
    const QStringList element{u"copyElement"_s};
    QTest::newRow("symbol") << "symbol" << element;
    QTest::newRow("atomic number") << "nr" << element;
    QTest::newRow("name") << "namn" << element;
    QTest::newRow("state") << "state" << element;
    QTest::newRow("panel background") << "Shape1" << element;
    QTest::newRow("sum box") << "Text1" << QStringList{u"copySum"_s};
    // No menu is expected on a tile, although an element is selected by then: the copy is offered
    // where its texts are shown.
    QTest::newRow("a tile") << "Fe" << QStringList{};
    QTest::newRow("legend") << "Label31" << QStringList{};
}

// A right click where the mouse user sees the texts; the menu copies them.
void tst_tableaccess::contextMenus()
{
    QFETCH(QString, under);
    // Oxygen is selected and added first so that both an element and a sum are there to copy.
    // Without a sum its action would be disabled, as menuKeyOffersBothCopies() shows.
    QTest::mouseClick(tile(u"O"_s), Qt::LeftButton);
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    auto *target = m_window->findChild<QWidget *>(under);
    QVERIFY(target);
    // Shape1's corner, clear of the labels that lie on it.
    const QPoint at = under == QLatin1String("Shape1") ? QPoint(3, 3) : target->rect().center();

    QStringList offered;
    bool looked = false;
    // Set up before the right click because an open menu may keep control in an event loop of its
    // own. A zero timer fires from whichever loop runs next, so the menu is inspected in either
    // case.
    QTimer::singleShot(0, this, [&offered, &looked] {
        looked = true;
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // The names are collected before an action is triggered, so they describe the menu as
            // it was offered.
            for (QAction *action : menu->actions())
                if (action->isEnabled())
                    offered << action->objectName();
            if (!menu->actions().isEmpty())
                menu->actions().constFirst()->trigger();
            // Closes the menu so that it does not stay open over the window and hold up the rest
            // of the test.
            menu->close();
        }
    });
    // Set again after the clicks above, so that a different text later can only come from the
    // menu's action.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The click goes to the window and not to the widget: only on that path does Qt turn a right
    // click into a context menu request. The position must then be in the window's coordinates,
    // hence mapTo().
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, target->mapTo(m_window, at));
    // The menu is looked at once the event loop runs, whether or not it opened.
    QTRY_VERIFY_WITH_TIMEOUT(looked, 10000);
    QTEST(offered, "offered");
    const QString copied = QGuiApplication::clipboard()->text();
    // The list has already been compared with the row's, so it can choose the expected text here.
    // Where nothing was offered, the clipboard must still hold "before".
    if (offered == QStringList{u"copyElement"_s})
        QCOMPARE(copied, QStringLiteral("8\tO\tOxygen\t15,9994\tGas"));
    else if (offered == QStringList{u"copySum"_s})
        QCOMPARE(copied, QStringLiteral("15.9994"));
    else
        QCOMPARE(copied, QStringLiteral("before"));
}

// From the keyboard, wherever the focus is in the window.
void tst_tableaccess::menuKeyOffersBothCopies()
{
    tile(u"O"_s)->setFocus(Qt::TabFocusReason);
    // Selects oxygen but adds nothing, so that the menu has one copy it can offer and one it
    // cannot.
    QTest::keyClick(tile(u"O"_s), Qt::Key_Space);
    QStringList offered;
    // As in contextMenus(), the timer has to be waiting before the menu opens. This one also lists
    // disabled actions and marks them, and it triggers none.
    QTimer::singleShot(0, this, [&offered] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                offered << action->objectName() + (action->isEnabled() ? u""_s : u" (disabled)"_s);
            menu->close();
        }
    });
    // What the window system makes of the menu key or Shift+F10.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, tile(u"O"_s)->rect().center(),
                              tile(u"O"_s)->mapToGlobal(tile(u"O"_s)->rect().center()));
    QApplication::sendEvent(tile(u"O"_s), &menuKey);
    // Waits, because the list is filled only once the timer has run. The parentheses keep the
    // comma inside the braces from splitting the macro's argument.
    QTRY_COMPARE(offered, (QStringList{u"copyElement"_s, u"copySum (disabled)"_s}));
}

ORBALIS_TEST_MAIN(tst_tableaccess)
#include "tst_tableaccess.moc"
