// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "frame/frame.h"
#include "table/ftable.h"
#include "testmain.h"
#include "trends/fconnect.h"
#include "workingfolder.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// What assistive tools call each thing the figures show: everything shown has
// a name of its own, and what only decorates is left out of their tree.
class tst_accessiblenames : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in the order they are declared, and before a test it
    // calls the slot of the same name ending in _data to fill its table of rows.
    void initTestCase();
    void named_data();
    void named();
    void decorationIsHidden_data();
    void decorationIsHidden();
    void noObjectTakesAnOuterCaption_data();
    void noObjectTakesAnOuterCaption();
    void listLinesAreReadWithTheirHeadings_data();
    void listLinesAreReadWithTheirHeadings();
    void oneObjectHasTheFocus_data();
    void oneObjectHasTheFocus();
    void figure3IsReadByTab_data();
    void figure3IsReadByTab();
    void menuEntriesTellTheirKeys_data();
    void menuEntriesTellTheirKeys();

private:
    // The helpers stand outside the slots, so Qt Test does not run them as tests.
    QWidget *figure(const QString &which);
    void addFigures();

    // Declared before the figures, so it is destroyed after them and the working folder outlives
    // the windows.
    WorkingFolder m_work;
    // The three figures are built once in initTestCase and shared by the rows that go through
    // figure(). A test that changed one of them would be seen by the tests after it.
    std::unique_ptr<ftable> m_table;
    std::unique_ptr<fconfig> m_config;
    std::unique_ptr<fconnect> m_connect;
};

// Qt Test runs this once before the other slots, and when a check fails here it runs none of the
// tests. They may therefore take the three figures as built.
void tst_accessiblenames::initTestCase()
{
    // Figure 2 reads its data file from the working folder.
    QVERIFY(m_work.isValid());
    // This must come before fconfig is built, since the listing is filled during construction. A
    // record is two quoted fields ended by CRLF.
    QVERIFY(m_work.writeDataFile("\"Hydrogen   H\",\"1\"\r\n"));
    m_table = std::make_unique<ftable>();
    m_config = std::make_unique<fconfig>();
    m_connect = std::make_unique<fconnect>();
}

// Turns the figure column of a row into the shared window. The pointer is borrowed: the unique_ptr
// members keep the ownership, so callers must not delete it.
QWidget *tst_accessiblenames::figure(const QString &which)
{
    if (which == QLatin1String("ftable"))
        return m_table.get();
    if (which == QLatin1String("fconfig"))
        return m_config.get();
    // A name other than the two above ends here, so a misspelt figure shows up as an object that
    // cannot be found in fconnect.
    return m_connect.get();
}

// For tests that look at a figure as a whole. The class name serves both as the row's label and as
// the value that figure() takes.
void tst_accessiblenames::addFigures()
{
    QTest::addColumn<QString>("figure");
    for (const char *name : {"ftable", "fconfig", "fconnect"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The object column is the objectName that findChild looks for. An empty description is an
// expectation too: the object must have none, so that a tool does not read something extra.
void tst_accessiblenames::named_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("metal swatch") << "ftable"
                                  << "Label31"
                                  << "Metal colour"
                                  << "";
    QTest::newRow("metalloid swatch") << "ftable"
                                      << "Label33"
                                      << "Metalloid colour"
                                      << "";
    QTest::newRow("nonmetal swatch") << "ftable"
                                     << "Label35"
                                     << "Nonmetal colour"
                                     << "";
    QTest::newRow("panel") << "ftable"
                           << "Shape1"
                           << "Info panel"
                           << "";
    QTest::newRow("table's group box") << "ftable"
                                       << "Frame1"
                                       << "Orbalis"
                                       << "";
    // The name tells the state of the box as well as its purpose. The row holds only while no test
    // has put anything in the sum of the shared m_table.
    QTest::newRow("sum box") << "ftable"
                             << "Text1"
                             << "Sum of atomic masses, empty"
                             << "";
    // A tile is named by its symbol alone, and the longer reading goes in the description, which
    // is what keeps the name short.
    QTest::newRow("a tile") << "ftable"
                            << "O"
                            << "O"
                            << "Oxygen, atomic number 8, nonmetal";
    QTest::newRow("list") << "fconfig"
                          << "List1"
                          << "Elements"
                          << "";
    QTest::newRow("listing's group box") << "fconfig"
                                         << "Frame1"
                                         << "Properties of Free Atoms"
                                         << "";
    QTest::newRow("listing's Close") << "fconfig"
                                     << "Command1"
                                     << "Close"
                                     << "";
    // The arrows are drawn, so their meaning has to be put in words here for those who do not see
    // the picture.
    QTest::newRow("electronegativity picture")
        << "fconnect"
        << "Image1"
        << "Periodic table with electronegativity arrows"
        << "An arrow up the periods: electronegativity grows towards the lower period numbers. "
           "An arrow along the groups: it grows with the group number.";
    QTest::newRow("atomic radius picture")
        << "fconnect"
        << "Image2"
        << "Periodic table with atomic radius arrows"
        << "An arrow down the periods: the atomic radius grows with the period number. An arrow "
           "back along the groups: it grows towards the lower group numbers.";
    QTest::newRow("electronegativity box") << "fconnect"
                                           << "Frame2"
                                           << "Electronegativity"
                                           << "";
    QTest::newRow("atomic radius box") << "fconnect"
                                       << "Frame3"
                                       << "Atomic radii (covalent radii)"
                                       << "";
}

void tst_accessiblenames::named()
{
    QFETCH(QString, figure);
    QFETCH(QString, object);
    // QFETCH has declared a local variable called figure, which hides the method of that name, so
    // the call needs this->.
    auto *widget = this->figure(figure)->findChild<QWidget *>(object);
    QVERIFY(widget);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(widget);
    // QTEST compares with the named column of the current row, so name and description need no
    // QFETCH of their own.
    QTEST(spoken->text(QAccessible::Name), "name");
    QTEST(spoken->text(QAccessible::Description), "description");
    // Reachable from the window, as a screen reader walks the tree.
    QAccessibleInterface *parent = spoken->parent();
    QVERIFY(parent);
    // Having a parent is not enough, as an object can point to a parent that does not list it.
    // indexOfChild gives -1 in that case, and a tool walking down from the window would miss the
    // object.
    QVERIFY(parent->indexOfChild(spoken) >= 0);
}

void tst_accessiblenames::decorationIsHidden_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("object");
    QTest::newRow("separator") << "ftable"
                               << "Line1";
    QTest::newRow("listing's background") << "fconfig"
                                          << "Shape1";
    // Makes five rows, "rule Line1" to "rule Line5", all in fconfig. The Line1 objects of the
    // other figures have rows of their own.
    for (const char *rule : {"Line1", "Line2", "Line3", "Line4", "Line5"})
        QTest::newRow(qPrintable(QStringLiteral("rule %1").arg(QLatin1StringView(rule))))
            << "fconfig" << QString::fromLatin1(rule);
    QTest::newRow("an arrow") << "fconnect"
                              << "Line1";
    QTest::newRow("another arrow") << "fconnect"
                                   << "Line4";
}

// The widget must exist on the screen and yet be missing from its parent's accessible children.
// The parent is asked in both ways a tool may use: by looking up the child and by counting through
// the children.
void tst_accessiblenames::decorationIsHidden()
{
    QFETCH(QString, figure);
    QFETCH(QString, object);
    auto *widget = this->figure(figure)->findChild<QWidget *>(object);
    // Tells a widget left out of the tree from one that does not exist, and guards the call of
    // parentWidget() below.
    QVERIFY(widget);
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(widget->parentWidget());
    QCOMPARE(parent->indexOfChild(QAccessible::queryAccessibleInterface(widget)), -1);
    // The list of children has to agree with the lookup above, for a parent could deny the widget
    // there and still hand it out by index.
    for (int index = 0; index < parent->childCount(); ++index)
        QVERIFY(parent->child(index)->object() != widget);
}

// A widget with no name of its own is named by Qt after the group box around
// it; nothing in a figure may answer to a caption not its own.
void tst_accessiblenames::noObjectTakesAnOuterCaption_data()
{
    addFigures();
}

// Walks the accessible tree from the window down, carrying the names of the group boxes around the
// current node. A node that bears one of them fails: inside "Properties of Free Atoms", for
// instance, no object may have that same name.
void tst_accessiblenames::noObjectTakesAnOuterCaption()
{
    QFETCH(QString, figure);
    // A std::function, since the lambda has to call itself through a name. The captions are passed
    // by value, so what a group adds reaches its own descendants and not its siblings.
    const std::function<void(QAccessibleInterface *, QStringList)> walk =
        [&walk](QAccessibleInterface *node, QStringList captions) {
            // The check macros return from the lambda alone. A failure is recorded and this branch
            // is left, while the callers go on with the remaining children.
            QVERIFY(node);
            const QString name = node->text(QAccessible::Name);
            // The list's lines have no object.
            const QString object = node->object() ? node->object()->objectName() : QString();
            QVERIFY2(!captions.contains(name),
                     qPrintable(object + QStringLiteral(" is named ") + name));
            // Added after the check above, so a group is compared with the groups outside it and
            // not with itself.
            if (node->role() == QAccessible::Grouping)
                captions << name;
            for (int index = 0; index < node->childCount(); ++index)
                walk(node->child(index), captions);
        };
    // The window starts with no captions, and its own name is not added unless its role is
    // Grouping.
    walk(QAccessible::queryAccessibleInterface(this->figure(figure)), {});
}

// The locale is the user's, the line is what the data file holds, and spoken is the whole
// accessible name expected for it.
void tst_accessiblenames::listLinesAreReadWithTheirHeadings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("spoken");
    // The file writes the mass with a comma, 1,00794, and an en_US user hears 1.00794: the sign
    // follows the locale and not the file.
    QTest::newRow("hydrogen, decimal point")
        << "en_US"
        << "Hydrogen      H     1        1,00794     31         1s1"
        << "Hydrogen, symbol H, atomic number 1, relative atomic mass 1.00794, atomic radius 31 "
           "picometres, electron configuration 1 s 1";
    // A core in brackets is spoken as a word, [He] as "helium core", and a shell such as 2p4 is
    // split into "2 p 4".
    QTest::newRow("oxygen, decimal comma")
        << "sv_SE"
        << "Oxygen        O     8        15,9994     66         [He] 2s2 2p4"
        << "Oxygen, symbol O, atomic number 8, relative atomic mass 15,9994, atomic radius 66 "
           "picometres, electron configuration helium core, 2 s 2, 2 p 4";
    QTest::newRow("a name reaching past its column")
        << "de_DE"
        << "Rutherfordium Rf    104      261         -          [Rn] 5f14 6d2 7s2"
        << "Rutherfordium, symbol Rf, atomic number 104, relative atomic mass 261, atomic radius "
           "none picometres, electron configuration radon core, 5 f 14, 6 d 2, 7 s 2";
    // Dashes stand for a missing value, both "--" for the symbol and "-" for the radius, and are
    // spoken as "none" so that the heading is not left without a word after it.
    QTest::newRow("no symbol")
        << "en_US"
        << "Ununnilium    --    110      269         -          [Rn] 5f14 6d8 7s2"
        << "Ununnilium, symbol none, atomic number 110, relative atomic mass 269, atomic radius "
           "none picometres, electron configuration radon core, 5 f 14, 6 d 8, 7 s 2";
    // The reverse of the hydrogen row: a point in the file is accepted as well, and 4.002602
    // becomes 4,002602 for a Swedish user.
    QTest::newRow("a mass written with a point")
        << "sv_SE"
        << "Helium        He    2        4.002602    28         1s2"
        << "Helium, symbol He, atomic number 2, relative atomic mass 4,002602, atomic radius 28 "
           "picometres, electron configuration 1 s 2";
    // Without columns there are no headings to give. The words are read as they come, with the run
    // of two spaces reduced to one.
    QTest::newRow("a line not laid out in columns") << "en_US"
                                                    << "Au  79"
                                                    << "Au 79";
    // An empty line still makes a list item, as the test asks for one child in every row, but its
    // name is empty.
    QTest::newRow("an empty line") << "en_US"
                                   << ""
                                   << "";
    // Over 1100 characters long. It begins like a proper line, yet the expected name is the raw
    // text with its runs of spaces kept, so neither headings nor spacing are touched.
    const QString longLine = QStringLiteral("Helium        He    2        4,002602  ")
        + QString(1100, QLatin1Char('x'));
    QTest::newRow("a line too long to say, read as it stands") << "en_US" << longLine << longLine;
}

// A line of Figure 2 as a screen reader reads it: each word after the heading
// it stands under, numbers with the user's decimal sign, the configuration
// shell by shell.
void tst_accessiblenames::listLinesAreReadWithTheirHeadings()
{
    QFETCH(QString, locale);
    QFETCH(QString, line);
    // The line goes between the quotes as it is, in UTF-8 and with nothing escaped, so the rows
    // must not contain a double quote.
    QVERIFY(m_work.writeDataFile("\"" + line.toUtf8() + "\",\"\"\r\n"));
    // The locale has to be set before the listing is built. The names are read after the default
    // is back to C, so the decimal sign expected in them is the one taken during construction.
    QLocale::setDefault(QLocale(locale));
    // A new listing for each row, because the shared m_config was filled from the file that
    // initTestCase wrote.
    fconfig listing;
    // Put back before the first check, since a failing check leaves the function and would pass
    // the row's locale on to later tests.
    QLocale::setDefault(QLocale::c());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(listing.list());
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
    QTEST(list->child(0)->text(QAccessible::Name), "spoken");
    // The screen shows the line as it stands.
    QCOMPARE(listing.list()->model()->index(0, 0).data().toString(), line);
}

// In figures one character opens one figure: "212" opens Figure 2, then Figure 1, then asks for
// Figure 2 again. The focused column lists names in the order the tree is walked, a parent before
// its children.
void tst_accessiblenames::oneObjectHasTheFocus_data()
{
    // Figures opened in turn (1, 2, 3), then keys in the last.
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("focused");
    QTest::newRow("Figure 1 opens") << "1" << QStringList{} << QStringList{u"H"_s};
    // Backtab goes from H to Close and Tab comes back to H, so the order of stops is closed in
    // both directions.
    QTest::newRow("Tab round Figure 1")
        << "1" << QStringList{u"Backtab"_s, u"Tab"_s} << QStringList{u"H"_s};
    QTest::newRow("Backtab round Figure 1")
        << "1" << QStringList{u"Backtab"_s} << QStringList{u"Close"_s};
    // The list and, inside it, its current line.
    QTest::newRow("Figure 2 opens")
        << "2" << QStringList{} << QStringList{u"Elements"_s, u"Hydrogen, symbol H1"_s};
    QTest::newRow("Figure 2 left for Figure 1") << "21" << QStringList{} << QStringList{u"H"_s};
    // The second request for Figure 2 must bring the focus back to its list and current line, and
    // leave none behind in Figure 1.
    QTest::newRow("back to Figure 2")
        << "212" << QStringList{} << QStringList{u"Elements"_s, u"Hydrogen, symbol H1"_s};
    QTest::newRow("Tab from Figure 2's list")
        << "2" << QStringList{u"Tab"_s} << QStringList{u"Close"_s};
}

// However the figures are opened and left, one control says it has the focus,
// and no child window beside it.
void tst_accessiblenames::oneObjectHasTheFocus()
{
    QFETCH(QString, figures);
    QFETCH(QStringList, keys);
    // Written again because the rows of the listing test replace the file, and the expected names
    // need this hydrogen line.
    QVERIFY(m_work.writeDataFile("\"Hydrogen   H\",\"1\"\r\n"));
    // A frame for each row, so that no figure or focus is left from the row before.
    Main frame;
    frame.show();
    frame.activateWindow();
    // While no window of the program is active, QApplication::focusWidget() is null and the key
    // clicks below would have no receiver.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    for (const QChar figure : figures) {
        if (figure == u'1')
            frame.openTable();
        else if (figure == u'2')
            frame.openConfig();
        else
            frame.openConnect();
    }
    // The focus widget is asked for again at each key, since the key before has moved it. A word
    // other than "Tab" counts as Backtab.
    for (const QString &key : keys)
        QTest::keyClick(QApplication::focusWidget(),
                        key == QLatin1String("Tab") ? Qt::Key_Tab : Qt::Key_Backtab);
    QStringList focused;
    // Collects the names of the nodes that claim the focus and are visible. It goes on below a
    // focused node, as a list and its current line both count.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        if (node->state().focused && !node->state().invisible)
            focused << node->text(QAccessible::Name);
        for (int index = 0; index < node->childCount(); ++index)
            walk(node->child(index));
    };
    walk(QAccessible::queryAccessibleInterface(&frame));
    // The whole list is compared, so a child window that also claimed the focus would add a name
    // and fail the row.
    QTEST(focused, "focused");
}

// The four rows make a ring, Image1, Label1, Image2, Label2 and back to Image1. Each sets its own
// starting point, so one broken step does not fail the others.
void tst_accessiblenames::figure3IsReadByTab_data()
{
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("next");
    QTest::newRow("electronegativity picture") << "Image1"
                                               << "Label1";
    QTest::newRow("electronegativity sentence") << "Label1"
                                                << "Image2";
    QTest::newRow("atomic radius picture") << "Image2"
                                           << "Label2";
    QTest::newRow("atomic radius sentence") << "Label2"
                                            << "Image1";
}

// Tab goes from each picture to its sentence and on, and a dotted rectangle
// one pixel outside the one with the focus shows it, leaving it as it was.
void tst_accessiblenames::figure3IsReadByTab()
{
    QFETCH(QString, stop);
    fconnect figure;
    figure.show();
    figure.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&figure));
    auto *label = figure.findChild<QLabel *>(stop);
    QVERIFY(label);
    // Brought to the window's coordinates and grown by one pixel on all sides: a 50 by 20 label at
    // 10,10 gives a 52 by 22 rectangle at 9,9, whose outermost pixels are the ring.
    const QRect around =
        QRect(label->mapTo(&figure, QPoint(0, 0)), label->size()).adjusted(-1, -1, 1, 1);
    // The first picture has the focus as the window opens.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    // Must be taken with no picture or sentence focused, as it is what the two later images are
    // compared with. Image pixels are matched with widget coordinates, which takes a device pixel
    // ratio of 1.
    const QImage before = figure.grab().toImage();
    label->setFocus(Qt::TabFocusReason);
    QVERIFY(label->hasFocus());
    const QImage focused = figure.grab().toImage();
    // Counts the ring pixels that changed. For a 52 by 22 ring the check below wants three times
    // the count to reach 2 * 74 - 8 = 140, so 47 dots are enough and 46 are not.
    int dots = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // Inside the grown rectangle but outside the label's own, which leaves a frame one
            // pixel wide.
            const bool onRing = around.contains(x, y)
                && !around.adjusted(1, 1, -1, -1).contains(x, y);
            // Off the ring nothing may change, neither in the label itself nor elsewhere in the
            // window.
            if (!onRing) {
                QVERIFY2(focused.pixel(x, y) == before.pixel(x, y),
                         qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
            } else if (focused.pixel(x, y) != before.pixel(x, y)) {
                // A ring pixel may stay as it was, being a gap between dots, but one that changes
                // has to turn black.
                QCOMPARE(QColor(focused.pixel(x, y)), QColor(Qt::black));
                ++dots;
            }
        }
    }
    // A dot in every three pixels all round.
    QVERIFY2(dots * 3 >= 2 * (around.width() + around.height()) - 8,
             qPrintable(QString::number(dots)));
    QTest::keyClick(label, Qt::Key_Tab);
    QTEST(QApplication::focusWidget()->objectName(), "next");
    // The mark goes with the focus.
    QCOMPARE(figure.grab().toImage().copy(around), before.copy(around));
}

// An empty menu column means that the entry stands on the menu bar itself. Otherwise menu and
// entry are the object names of a menu and of an action in it.
void tst_accessiblenames::menuEntriesTellTheirKeys_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    // Access key, path and shortcut, the form Orca reads.
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("File on the bar") << ""
                                     << "m_file"
                                     << "File menu" << QStringList{u"Alt+F"_s, u""_s, u""_s};
    QTest::newRow("View on the bar") << ""
                                     << "m_view"
                                     << "View menu" << QStringList{u"Alt+V"_s, u""_s, u""_s};
    QTest::newRow("References on the bar")
        << ""
        << "mrefer"
        << "References menu" << QStringList{u"Alt+R"_s, u""_s, u""_s};
    // Inside an open menu the letter works alone, so the access key is "X" and not "Alt+X" as on
    // the bar. A key that does not exist is an empty string, which keeps the three places fixed.
    QTest::newRow("Exit") << "m_file"
                          << "um_exit"
                          << "Exit" << QStringList{u"X"_s, u""_s, u""_s};
    QTest::newRow("Figure 1") << "m_view"
                              << "um_1"
                              << "Figure 1 - Orbalis" << QStringList{u"1"_s, u""_s, u"F3"_s};
    QTest::newRow("Figure 2") << "m_view"
                              << "um_2"
                              << "Figure 2 - Electron configurations"
                              << QStringList{u"2"_s, u""_s, u"F5"_s};
    QTest::newRow("Figure 3") << "m_view"
                              << "umgeneral"
                              << "Figure 3 - General Connections"
                              << QStringList{u"3"_s, u""_s, u"F7"_s};
    QTest::newRow("About") << "mrefer"
                           << "umom"
                           << "About" << QStringList{u"A"_s, u""_s, u"F12"_s};
}

// Each entry of the frame's menus tells a screen reader its keys as Orca
// reads them, and the menu bar's entries say that they are menus.
void tst_accessiblenames::menuEntriesTellTheirKeys()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    Main frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QAccessibleInterface *owner = nullptr;
    QAction *action = nullptr;
    // An entry on the bar is a QMenu, represented by its menuAction(), while an entry in a menu is
    // a QAction found by name. Both ways end in an action that can be sought among the owner's
    // children.
    if (menu.isEmpty()) {
        owner = QAccessible::queryAccessibleInterface(frame.menuBar());
        action = frame.findChild<QMenu *>(entry)->menuAction();
    } else {
        owner = QAccessible::queryAccessibleInterface(frame.findChild<QMenu *>(menu));
        action = frame.findChild<QAction *>(entry);
    }
    QVERIFY(owner && action);
    // Found as a screen reader finds it: among the menu's children.
    QAccessibleInterface *item = nullptr;
    // The accessible entries have the QAction as their object, so it serves to recognise the right
    // one.
    for (int index = 0; index < owner->childCount(); ++index)
        if (owner->child(index)->object() == action)
            item = owner->child(index);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    // The way up must lead to the same menu as the way down, or a tool would lose its place when
    // leaving the entry.
    QCOMPARE(item->parent()->object(), owner->object());
    QCOMPARE(owner->indexOfChild(item) >= 0, true);
    QTEST(item->text(QAccessible::Name), "name");
    QAccessibleActionInterface *actions = item->actionInterface();
    QVERIFY(actions);
    // With a single action there is no doubt about which one the keys belong to, and constFirst()
    // has something to return.
    QCOMPARE(actions->actionNames().size(), 1);
    QTEST(actions->keyBindingsForAction(actions->actionNames().constFirst()), "keys");
}

// The Q_OBJECT class is defined in a .cpp, so the moc file has to be included after it.
ORBALIS_TEST_MAIN(tst_accessiblenames)
#include "tst_accessiblenames.moc"
