// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"
#include "shownwindow.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// The adder as the user drives it: clicks on tiles and on its two buttons, with
// the sum read from the box.
class tst_adder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not only around each function, so no
    // row sees the clicks of the one before in an open window.
    void init();
    void cleanup();
    void pressesShowTheSum_data();
    void pressesShowTheSum();
    void sumIsReadBackFromTheBox();
    void unreadableSumIsATypeMismatch();

private:
    // Tokens: "+" presses Add, "C" presses Clear, anything else clicks that tile.
    void press(const QStringList &tokens);
    QString sumText() const { return m_window->findChild<QLineEdit *>(u"Text1"_s)->text(); }

    ShownWindow<ftable> m_window;
};

void tst_adder::init()
{
    // A failure recorded in init() makes Qt Test skip the test function, so nothing below runs
    // against a window that did not show.
    QVERIFY(m_window.show());
}

void tst_adder::cleanup()
{
    m_window.close();
    // The default locale is shared by the whole process. It is put back here rather than at the
    // end of a test because a failed comparison returns early, while cleanup() still runs.
    QLocale::setDefault(QLocale::c());
}

void tst_adder::press(const QStringList &tokens)
{
    for (const QString &token : tokens) {
        // The cast gives the last two branches a common type: a button pointer and a tile pointer
        // do not convert to each other, but both convert to QWidget *.
        QWidget *target = token == u"+"_s ? m_window->findChild<QPushButton *>(u"Command1"_s)
            : token == u"C"_s             ? m_window->findChild<QPushButton *>(u"Command3"_s)
                              : static_cast<QWidget *>(m_window->findChild<ElementTile *>(token));
        // On failure this returns from press() alone. The failure is recorded, and the calling
        // test still goes on to its own comparison.
        QVERIFY2(target, qPrintable(token));
        QTest::mouseClick(target, Qt::LeftButton);
    }
}

// What the window adds and clears, press by press; the sums themselves under
// each locale are tst_massadder's table.
void tst_adder::pressesShowTheSum_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("sum");
    QTest::newRow("nothing pressed") << "sv_SE"
                                     << ""
                                     << "";
    // With no tile selected an Add counts as 0, and an empty box reads as 0 too, so the box goes
    // from empty to "0".
    QTest::newRow("add before any click") << "sv_SE"
                                          << "+"
                                          << "0";
    QTest::newRow("add twice before any click") << "sv_SE"
                                                << "+ +"
                                                << "0";
    QTest::newRow("one oxygen") << "sv_SE"
                                << "O +"
                                << "15,9994";
    // Hydrogen stays selected after the first Add, so the second adds it again: 1,00794 + 1,00794
    // + 15,9994 = 18,01528.
    QTest::newRow("water") << "sv_SE"
                           << "H + + O +"
                           << "18,01528";
    QTest::newRow("hydrogen twice") << "sv_SE"
                                    << "H + +"
                                    << "2,01588";
    QTest::newRow("clear empties the box") << "sv_SE"
                                           << "O + C"
                                           << "";
    // Clear empties the box but leaves radon selected: the last Add gives 0 + 222, where a sum
    // kept elsewhere would give 444.
    QTest::newRow("add after clear starts from 0") << "sv_SE"
                                                   << "Rn + C +"
                                                   << "222";
    QTest::newRow("selecting leaves the box") << "sv_SE"
                                              << "O + H Rn"
                                              << "15,9994";
    // The window hands the adder the user's separators.
    QTest::newRow("water, decimal point") << "en_US"
                                          << "H + + O +"
                                          << "18.01528";
}

void tst_adder::pressesShowTheSum()
{
    QFETCH(QString, locale);
    QFETCH(QString, presses);
    // The window is already up when the locale changes, so the rows pass only if the separators
    // are taken at the press.
    QLocale::setDefault(QLocale(locale));
    // An empty string would otherwise split into one empty token, for which press() would go
    // looking for a tile.
    press(presses.split(u' ', Qt::SkipEmptyParts));
    QTEST(sumText(), "sum");
}

void tst_adder::sumIsReadBackFromTheBox()
{
    QLocale::setDefault(QLocale(u"sv_SE"_s));
    // The box itself holds the running sum: text put there by hand is what the next Add starts
    // from, 1,5 + 15,9994 = 17,4994.
    m_window->findChild<QLineEdit *>(u"Text1"_s)->setText(u"1,5"_s);
    press({u"O"_s, u"+"_s});
    QCOMPARE(sumText(), QStringLiteral("17,4994"));
}

void tst_adder::unreadableSumIsATypeMismatch()
{
    QLocale::setDefault(QLocale(u"sv_SE"_s));
    m_window->findChild<QLineEdit *>(u"Text1"_s)->setText(u"18.01528"_s);
    // Called directly rather than by a click, since Qt does not support exceptions that pass
    // through its event handling. The point is no Swedish decimal sign, which makes this text
    // unreadable.
    QVERIFY_THROWS_EXCEPTION(TypeMismatch, m_window->addAtomicMass());
    // The failed addition must leave the old text standing.
    QCOMPARE(sumText(), QStringLiteral("18.01528"));
}

ORBALIS_TEST_MAIN(tst_adder)
#include "tst_adder.moc"
