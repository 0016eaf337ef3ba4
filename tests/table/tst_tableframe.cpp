// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/frame.h"
#include "shownwindow.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Figure 1 as the frame opens, moves and closes it.
class tst_tableframe : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensAtTheCorner();
    void opensOnlyOnce();
    void reopeningMovesItBackWithItsSelection();
    void closeAndReopenStartsAfresh_data();
    void closeAndReopenStartsAfresh();
    void generalPropertiesOpensFigure3();

private:
    // Null while the table is not open, or when the subwindow holds some other widget. It is
    // looked up anew at each call, so after closing and reopening it gives the new table and not
    // the old one.
    ftable *table() const
    {
        return m_frame->tableWindow() ? qobject_cast<ftable *>(m_frame->tableWindow()->widget())
                                      : nullptr;
    }
    // Call it only while the table is open and with the name of an existing label, since neither
    // pointer is checked here.
    QString shown(const char *label) const
    {
        return table()->findChild<QLabel *>(QString::fromLatin1(label))->text();
    }

    ShownWindow<Main> m_frame;
};

void tst_tableframe::init()
{
    QVERIFY(m_frame.show());
}

void tst_tableframe::cleanup()
{
    m_frame.close();
}

void tst_tableframe::opensAtTheCorner()
{
    m_frame->openTable();
    QVERIFY(table());
    QCOMPARE(m_frame->tableWindow()->pos(), QPoint(0, 0));
    QVERIFY(m_frame->tableWindow()->isVisible());
    QCOMPARE(m_frame->tableWindow()->windowTitle(), QStringLiteral("Figure 1 - Orbalis"));
}

void tst_tableframe::opensOnlyOnce()
{
    m_frame->openTable();
    QMdiSubWindow *first = m_frame->tableWindow();
    m_frame->openTable();
    QCOMPARE(m_frame->tableWindow(), first);
    // The pointer comparison alone would miss a second window that was made without being reported
    // by tableWindow(), so the subwindows and the tables are counted as well.
    QCOMPARE(m_frame->childArea()->subWindowList().size(), 1);
    QCOMPARE(m_frame->findChildren<ftable *>().size(), 1);
}

void tst_tableframe::reopeningMovesItBackWithItsSelection()
{
    m_frame->openTable();
    QTest::mouseClick(table()->findChild<ElementTile *>(u"O"_s), Qt::LeftButton);
    QTest::mouseClick(table()->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    const QString sum = table()->findChild<QLineEdit *>(u"Text1"_s)->text();
    // Moved off the corner first, otherwise finding it at (0, 0) after reopening would prove
    // nothing.
    m_frame->tableWindow()->move(120, 80);

    m_frame->openTable();
    QCOMPARE(m_frame->tableWindow()->pos(), QPoint(0, 0));
    QCOMPARE(shown("namn"), QStringLiteral("Oxygen"));
    QCOMPARE(shown("mass"), QStringLiteral("15,9994"));
    QCOMPARE(table()->findChild<QLineEdit *>(u"Text1"_s)->text(), sum);
    // Two empty texts would also compare equal, so this makes sure there was a sum to keep.
    QVERIFY(!sum.isEmpty());
}

void tst_tableframe::closeAndReopenStartsAfresh_data()
{
    // Holds "close box", a key sequence beginning with "Ctrl+", or else the object name of a
    // button; the test picks its branch from that.
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "Command2";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Ctrl+F4 on the focused tile") << "Ctrl+F4";
    QTest::newRow("Ctrl+W, the platform's close key, on the focused tile") << "Ctrl+W";
}

void tst_tableframe::closeAndReopenStartsAfresh()
{
    QFETCH(QString, how);
    m_frame->openTable();
    QTest::mouseClick(table()->findChild<ElementTile *>(u"Hg"_s), Qt::LeftButton);
    QTest::mouseClick(table()->findChild<QPushButton *>(u"Command1"_s), Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, so it can still be tested after the
    // table is gone, where a plain pointer would dangle.
    QPointer<ftable> old = table();
    if (how == QLatin1String("close box")) {
        m_frame->tableWindow()->close();
    } else if (how.startsWith(QLatin1String("Ctrl+"))) {
        auto *tile = table()->findChild<ElementTile *>(u"Hg"_s);
        // The click on Command1 can move the focus to that button, so it is put back on the tile
        // before the keys are sent.
        tile->setFocus();
        QTest::keySequence(tile, QKeySequence::fromString(how));
    } else {
        QTest::mouseClick(table()->findChild<QPushButton *>(how), Qt::LeftButton);
    }
    // The table need not be destroyed within the closing call itself, so this keeps processing
    // events until the pointer is null or the wait times out.
    QTRY_VERIFY(!old);
    QVERIFY(!m_frame->tableWindow());

    m_frame->openTable();
    QVERIFY(table());
    // Mercury was selected and a sum asked for before closing, so the initial texts and an empty
    // box show that nothing was carried over.
    QCOMPARE(shown("symbol"), QStringLiteral("--"));
    QCOMPARE(shown("nr"), QStringLiteral("Atomic number"));
    QCOMPARE(shown("mass"), QStringLiteral("Atomic mass"));
    QCOMPARE(shown("namn"), QStringLiteral("Name"));
    QCOMPARE(shown("state"), QStringLiteral("State at STP"));
    QVERIFY(table()->findChild<QLineEdit *>(u"Text1"_s)->text().isEmpty());
}

void tst_tableframe::generalPropertiesOpensFigure3()
{
    m_frame->openTable();
    auto *command4 = table()->findChild<QPushButton *>(u"Command4"_s);
    QTest::mouseClick(command4, Qt::LeftButton);
    QVERIFY(m_frame->connectWindow());
    QMdiSubWindow *connections = m_frame->connectWindow();
    QTest::mouseClick(command4, Qt::LeftButton);
    QCOMPARE(m_frame->connectWindow(), connections);
    // Two subwindows after two clicks: the table and one Figure 3, which the second click reused.
    QCOMPARE(m_frame->childArea()->subWindowList().size(), 2);
    QVERIFY(m_frame->tableWindow());
}

ORBALIS_TEST_MAIN(tst_tableframe)
#include "tst_tableframe.moc"
