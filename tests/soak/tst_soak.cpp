// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "elements/catalogue.h"
#include "frame/frame.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"
#include "workingfolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <malloc.h>

// Opens and closes each figure a thousand times in a real frame, working it as
// a user would in between, and checks that the process holds no more memory at
// the end than after a short warm-up: neither resident pages nor heap in use.
class tst_soak : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void figureComesAndGoesWithoutGrowing_data();
    void figureComesAndGoesWithoutGrowing();

private:
    WorkingFolder m_folder;
};

namespace {

constexpr int rounds = 1000;
constexpr int warmUpRounds = 50;
// One label kept per round would add some 600 KiB of heap over the rounds;
// the allocator's own bookkeeping moves a few tens.
constexpr qint64 heapBoundKib = 256;
constexpr qint64 residentBoundKib = 1024;

qint64 heapInUseKib()
{
    return qint64(mallinfo2().uordblks / 1024);
}

qint64 residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

template<typename T>
T *childOf(QWidget *parent, const char *name)
{
    T *child = parent->findChild<T *>(QString::fromUtf8(name));
    if (!child)
        qFatal("no %s in %s", name, qPrintable(parent->objectName()));
    return child;
}

void trigger(Main &frame, const char *action)
{
    childOf<QAction>(&frame, action)->trigger();
}

// Lets the frame paint and lets closed windows be deleted.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every tile selected, its mass added each time, the sum cleared, then Close.
// The tiles take real mouse clicks; Add is clicked through the button's own
// click(), as a real press would repaint it twice, which costs more than the
// rest of the round.
void workTable(Main &frame)
{
    trigger(frame, "um_1");
    settle();
    auto *table = qobject_cast<ftable *>(frame.tableWindow()->widget());
    auto *sum = childOf<QLineEdit>(table, "Text1");
    auto *add = childOf<QPushButton>(table, "Command1");
    for (const ElementRecord &record : ElementCatalogue::records()) {
        QTest::mouseClick(table->tileOf(record), Qt::LeftButton);
        add->click();
    }
    if (sum->text().isEmpty())
        qFatal("the sum stayed empty");
    QTest::mouseClick(childOf<QPushButton>(table, "Command3"), Qt::LeftButton);
    if (!sum->text().isEmpty())
        qFatal("Clear left %s", qPrintable(sum->text()));
    QTest::mouseClick(childOf<QPushButton>(table, "Command2"), Qt::LeftButton);
    settle();
}

void workConfig(Main &frame)
{
    trigger(frame, "um_2");
    auto *config = qobject_cast<fconfig *>(frame.configWindow()->widget());
    auto *list = childOf<QListView>(config, "List1");
    const int count = list->model()->rowCount();
    if (count != 111)
        qFatal("List1 holds %d lines", count);
    settle();
    list->setCurrentIndex(list->model()->index(count - 1, 0));
    QTest::mouseClick(childOf<QPushButton>(config, "Command1"), Qt::LeftButton);
    settle();
}

void workConnect(Main &frame)
{
    trigger(frame, "umgeneral");
    settle();
    frame.connectWindow()->close();
    settle();
}

}

void tst_soak::initTestCase()
{
    // Qt 6.4 keeps the text key of every pixmap it has ever cached, even once
    // the pixmap is gone; the keys hold the serial numbers of each new window's
    // palettes and icons, so every opening adds a few KiB that are never looked
    // up again. Without the cache the program's own memory shows alone.
    QPixmapCache::setCacheLimit(0);
    QVERIFY(m_folder.isValid());
    QVERIFY(m_folder.copyShippedDataFile());
}

void tst_soak::figureComesAndGoesWithoutGrowing_data()
{
    QTest::addColumn<std::function<void(Main &)>>("work");
    QTest::addColumn<std::function<bool(Main &)>>("isOpen");
    QTest::newRow("Figure 1") << std::function<void(Main &)>(workTable)
                              << std::function<bool(Main &)>(
                                     [](Main &f) { return f.tableWindow() != nullptr; });
    QTest::newRow("Figure 2") << std::function<void(Main &)>(workConfig)
                              << std::function<bool(Main &)>(
                                     [](Main &f) { return f.configWindow() != nullptr; });
    QTest::newRow("Figure 3") << std::function<void(Main &)>(workConnect)
                              << std::function<bool(Main &)>(
                                     [](Main &f) { return f.connectWindow() != nullptr; });
}

void tst_soak::figureComesAndGoesWithoutGrowing()
{
    QFETCH(std::function<void(Main &)>, work);
    QFETCH(std::function<bool(Main &)>, isOpen);
    Main frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    for (int round = 0; round < warmUpRounds; ++round)
        work(frame);
    const qint64 residentBefore = residentKib();
    const qint64 heapBefore = heapInUseKib();
    for (int round = 0; round < rounds; ++round)
        work(frame);
    const qint64 residentAfter = residentKib();
    const qint64 heapAfter = heapInUseKib();

    QVERIFY(!isOpen(frame));
    QVERIFY(frame.childArea()->subWindowList().isEmpty());
    qInfo(
        "after warm-up: resident %lld KiB, heap %lld KiB; after %d more rounds: %lld KiB, %lld KiB",
        residentBefore, heapBefore, rounds, residentAfter, heapAfter);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps its own heap and holds freed blocks back, so
    // these figures say nothing here; its leak check at exit speaks instead.
#else
    QVERIFY2(heapAfter - heapBefore <= heapBoundKib,
             qPrintable(QStringLiteral("heap grew by %1 KiB").arg(heapAfter - heapBefore)));
    QVERIFY2(
        residentAfter - residentBefore <= residentBoundKib,
        qPrintable(QStringLiteral("resident grew by %1 KiB").arg(residentAfter - residentBefore)));
#endif
}

ORBALIS_TEST_MAIN(tst_soak)
#include "tst_soak.moc"
