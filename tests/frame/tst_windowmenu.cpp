// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/frame.h"
#include "testmain.h"

#include <QAction>
#include <QLibraryInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTranslator>
#include <QtTest>

// A figure's window menu holds Qt's Move and Close alone, in whatever language
// Qt's own translations give them, and both still do what they say.
class tst_windowmenu : public QObject
{
    Q_OBJECT

private slots:
    void onlyMoveAndClose_data();
    void onlyMoveAndClose();
};

// An empty translation name stands for Qt's built-in English. In the Close texts, the part after
// the tab is the shortcut hint the menu shows at the right, and it is translated too: Ctrl becomes
// Strg in German.
void tst_windowmenu::onlyMoveAndClose_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("moveText");
    QTest::addColumn<QString>("closeText");
    QTest::newRow("Qt untranslated") << QString() << "&Move"
                                     << "&Close\tCtrl+F4, Ctrl+W";
    QTest::newRow("Qt in German") << "qtbase_de"
                                  << "Ver&schieben"
                                  << "Schl&ießen\tStrg+F4, Strg+W";
    QTest::newRow("Qt in French") << "qtbase_fr"
                                  << "&Déplacer"
                                  << "&Fermer\tCtrl+F4, Ctrl+W";
}

void tst_windowmenu::onlyMoveAndClose()
{
    QFETCH(QString, translation);
    QFETCH(QString, moveText);
    QFETCH(QString, closeText);
    QTranslator translator;
    // The translator has to be in place before the frame and its figure exist, so that the menu's
    // texts are looked up through it. A missing catalogue fails the row instead of skipping it.
    if (!translation.isEmpty()) {
        QVERIFY2(translator.load(translation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "Qt's translations (qt6-translations-l10n) are not installed");
        QCoreApplication::installTranslator(&translator);
    }
    Main frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.openTable();
    // A guarded pointer, because the end of the test recognises the closed figure by this turning
    // null.
    QPointer<QMdiSubWindow> figure = frame.tableWindow();
    QVERIFY(figure);

    QList<QAction *> entries;
    // Hidden actions may remain in the menu, so only what a user would see is counted.
    for (QAction *action : figure->systemMenu()->actions())
        if (action->isVisible())
            entries << action;
    QCOMPARE(entries.size(), 2);
    QAction *move = entries.front();
    QAction *close = entries.back();
    QCOMPARE(move->text(), moveText);
    QCOMPARE(close->text(), closeText);
    // The keys stand in the text alone; the action itself must hold no shortcut.
    QVERIFY(close->shortcuts().isEmpty());

    // Move lets the arrow keys move the figure, 5 pixels a press, until Return.
    const QPoint before = figure->pos();
    // Two presses right and one down give 2 * 5 = 10 and 5 pixels.
    move->trigger();
    QTest::keyClick(figure, Qt::Key_Right);
    QTest::keyClick(figure, Qt::Key_Right);
    QTest::keyClick(figure, Qt::Key_Down);
    QTest::keyClick(figure, Qt::Key_Return);
    QCOMPARE(figure->pos(), before + QPoint(10, 5));

    close->trigger();
    // The figure may be deleted only once the event loop runs, so this waits for it.
    QTRY_VERIFY_WITH_TIMEOUT(figure.isNull(), 5000);
    QCoreApplication::removeTranslator(&translator);
}

ORBALIS_TEST_MAIN(tst_windowmenu)
#include "tst_windowmenu.moc"
