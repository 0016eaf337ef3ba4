// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/frame.h"
#include "testmain.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// A figure, or the frame, closed while Figure 1's context menu is up, as a
// screen reader's press of Close or a logout's close does it. The menu goes
// with its figure; nothing is left waiting for it and nothing uses it after.
class tst_closewhileopen : public QObject
{
    Q_OBJECT
private slots:
    void closedUnderTheMenu_data();
    void closedUnderTheMenu();
    void shiftF10OpensTheMenuAtTheFocus_data();
    void shiftF10OpensTheMenuAtTheFocus();
};

namespace {

void pressAccessibly(QWidget *button)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}

void tst_closewhileopen::closedUnderTheMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close pressed by a screen reader") << "press Close";
    QTest::newRow("the figure's close posted") << "close figure";
    QTest::newRow("the frame's close posted") << "close frame";
}

void tst_closewhileopen::closedUnderTheMenu()
{
    QFETCH(QString, how);
    Main frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.openTable();
    QPointer<QMdiSubWindow> figure = frame.tableWindow();
    auto *oxygen = figure->widget()->findChild<QWidget *>(QStringLiteral("O"));
    oxygen->setFocus(Qt::TabFocusReason);

    // Armed before the menu opens, so that it runs while the menu is up even
    // where opening it waits in a loop of its own.
    QPointer<QMenu> menu;
    QTimer::singleShot(0, &frame, [&] {
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (how == u"press Close")
            pressAccessibly(figure->widget()->findChild<QPushButton *>(QStringLiteral("Command2")));
        else if (how == u"close figure")
            QMetaObject::invokeMethod(figure, &QWidget::close, Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(&frame, &QWidget::close, Qt::QueuedConnection);
    });
    // What the window system makes of the Menu key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, oxygen->rect().center(),
                              oxygen->mapToGlobal(oxygen->rect().center()));
    QApplication::sendEvent(oxygen, &menuKey);

    QTRY_VERIFY_WITH_TIMEOUT(figure.isNull(), 10000);
    QVERIFY2(!menu.isNull() || QApplication::activePopupWidget() == nullptr,
             "the menu was not up when the figure was closed");
    QTRY_VERIFY(menu.isNull());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(frame.tableWindow(), nullptr);
}

void tst_closewhileopen::shiftF10OpensTheMenuAtTheFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("a tile") << "O";
    QTest::newRow("a button") << "Command3";
}

// The key the window system does not turn into a context menu: the frame
// does, at the control that has the focus, as the Menu key does.
void tst_closewhileopen::shiftF10OpensTheMenuAtTheFocus()
{
    QFETCH(QString, focus);
    Main frame;
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.openTable();
    QWidget *table = frame.tableWindow()->widget();
    QTest::mouseClick(table->findChild<QWidget *>(QStringLiteral("O")), Qt::LeftButton);
    auto *control = table->findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), control);

    QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QStringList offered;
    for (QAction *action : menu->actions())
        offered << action->objectName();
    QCOMPARE(offered, (QStringList{u"copyElement"_s, u"copySum"_s}));
    // At the middle of the control, moved left only to stay on the screen.
    const QPoint asked = control->mapToGlobal(control->rect().center());
    QCOMPARE(menu->y(), asked.y());
    QVERIFY2(menu->x() == asked.x()
                 || menu->geometry().right() == menu->screen()->availableGeometry().right(),
             qPrintable(QStringLiteral("menu at %1, asked at %2").arg(menu->x()).arg(asked.x())));
    // Chosen from, it copies and goes: menus do not pile up in the window.
    QPointer<QMenu> shown = menu;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("8\tO\tOxygen\t15,9994\tGas"));
    QTRY_VERIFY(shown.isNull());
    QVERIFY(table->findChildren<QMenu *>().isEmpty());
}

ORBALIS_TEST_MAIN(tst_closewhileopen)
#include "tst_closewhileopen.moc"
