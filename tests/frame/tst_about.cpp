// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/owntitlebar.h"
#include "frame/aboutbox.h"
#include "frame/abouttext.h"
#include "frame/frame.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// What the test saw of the About box while it was shown.
struct BoxSeen
{
    bool shown = false;
    bool timedOut = false; // the box did not show, or did not go, within the deadline
    QString objectName;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::Information;
    QList<QMessageBox::StandardButton> buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *parent = nullptr;
    bool wrapsLongLines = false;
    bool okHasPicture = true;
    Qt::WindowFlags frameButtons;
    // What the box's own title bar shows: its title, what it draws, its buttons.
    QString barTitle;
    QStyle::SubControls barControls;
    QStringList barButtons;
};

// Long enough to mean a hang: the box shows and goes in milliseconds.
constexpr int boxDeadlineMs = 20000;

// Polls until a modal message box is up, records it into `seen` and dismisses
// it with `dismiss`, then polls until it has gone. Past the deadline it marks
// `seen` timed out and closes whatever modal window is up, so the test fails
// instead of blocking. The poll stops when the returned timer goes.
std::unique_ptr<QTimer> whenBoxShows(BoxSeen &seen, std::function<void(QMessageBox *)> dismiss)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    QObject::connect(
        poll.get(), &QTimer::timeout,
        [timer = poll.get(), &seen, dismiss, deadline = QDeadlineTimer(boxDeadlineMs)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            const bool up = box && box->isVisible();
            if (deadline.hasExpired()) {
                timer->stop();
                seen.timedOut = true;
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            if (seen.shown) {
                if (!up)
                    timer->stop();
                return;
            }
            if (!up)
                return;
            seen.shown = true;
            seen.objectName = box->objectName();
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.format = box->textFormat();
            seen.icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                seen.buttons << box->standardButton(button);
            seen.modality = box->windowModality();
            seen.okHasPicture = !box->button(QMessageBox::Ok)->icon().isNull();
            seen.frameButtons = box->windowFlags()
                & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
            if (const auto *bar = box->findChild<OwnTitleBar *>()) {
                seen.barTitle = bar->option().text;
                seen.barControls = bar->option().subControls;
                for (const QAbstractButton *button : bar->findChildren<QAbstractButton *>())
                    seen.barButtons << button->accessibleName();
            }
            seen.parent = box->parentWidget();
            const QStringList lines = aboutLines();
            const QString longest = *std::max_element(
                lines.begin(), lines.end(), [](auto &a, auto &b) { return a.size() < b.size(); });
            seen.wrapsLongLines = box->width()
                < QFontMetrics(box->font()).horizontalAdvance(longest);
            dismiss(box);
        });
    poll->start();
    return poll;
}

}

class tst_about : public QObject
{
    Q_OBJECT

private slots:
    void sixteenLinesSeparatedByCarriageReturnsOnly()
    {
        const QString text = aboutText();
        QCOMPARE(text.count(QLatin1Char('\r')), 15);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(!text.startsWith(QLatin1Char('\r')));
        QVERIFY(!text.endsWith(QLatin1Char('\r')));
        QCOMPARE(text.split(QLatin1Char('\r')), aboutLines());
        QCOMPARE(aboutLines().size(), 16);
    }

    void fixedLines_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("title") << 1 << "Orbalis:";
        QTest::newRow("version") << 3 << "Version number: 0.1";
        QTest::newRow("date") << 4 << "Last Updated: 1998-11-29";
        QTest::newRow("maker") << 11 << "The Orbalis authors";
        for (int empty : {2, 5, 8, 10, 15})
            QTest::addRow("empty %d", empty) << empty << QString();
    }

    void fixedLines()
    {
        QFETCH(int, line);
        QFETCH(QString, expected);
        QCOMPARE(aboutLines().at(line - 1), expected);
    }

    void noticeNamesTheLicenceAndTheLackOfWarranty()
    {
        const QString notice = aboutLines().at(5) + QLatin1Char(' ') + aboutLines().at(6);
        QVERIFY(notice.contains(QLatin1String("free software")));
        QVERIFY(notice.contains(QLatin1String("GNU General Public License")));
        QVERIFY(notice.contains(QLatin1String("version 3")));
        QVERIFY(notice.contains(QLatin1String("later version")));
        QVERIFY(notice.contains(QLatin1String("no warranty")));
    }

    void contactLinesPointToTheProject()
    {
        const QStringList lines = aboutLines();
        QVERIFY(!lines.at(8).isEmpty());
        for (int line = 12; line <= 14; ++line)
            QVERIFY2(lines.at(line - 1).contains(QLatin1String("project"), Qt::CaseInsensitive),
                     qPrintable(lines.at(line - 1)));
        QVERIFY(lines.at(15).startsWith(QLatin1String("E-mail: ")));
        QVERIFY(lines.at(15).endsWith(QLatin1String("@example.org")));
    }

    void boxShowsTheTextAndIsDismissed_data()
    {
        QTest::addColumn<std::function<void(QMessageBox *)>>("dismiss");
        QTest::newRow("OK") << std::function<void(QMessageBox *)>(
            [](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
        QTest::newRow("Escape") << std::function<void(QMessageBox *)>(
            [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
        QTest::newRow("close box")
            << std::function<void(QMessageBox *)>([](QMessageBox *box) { box->close(); });
        QTest::newRow("a click on its own close box")
            << std::function<void(QMessageBox *)>([](QMessageBox *box) {
                   if (auto *bar = box->findChild<OwnTitleBar *>())
                       QTest::mouseClick(bar->closeBox(), Qt::LeftButton);
               });
    }

    void boxShowsTheTextAndIsDismissed()
    {
        QFETCH(std::function<void(QMessageBox *)>, dismiss);
        BoxSeen seen;
        const auto watch = whenBoxShows(seen, dismiss);
        showAboutMessage(nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!watch->isActive(), boxDeadlineMs + 1000);

        QVERIFY(seen.shown);
        QVERIFY(!seen.timedOut);
        QCOMPARE(seen.objectName, QStringLiteral("aboutMessage"));
        QCOMPARE(seen.title, QStringLiteral("About Orbalis..."));
        QCOMPARE(seen.text, aboutLines().join(QLatin1Char('\n')));
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(!seen.okHasPicture);
        // Off X (here offscreen, as on Wayland) the window system frames the
        // box with nothing of its own, which would bring minimise and maximise
        // buttons; the box's own title bar has the title and the close box alone.
        QCOMPARE(seen.frameButtons, Qt::FramelessWindowHint);
        QCOMPARE(seen.barTitle, QStringLiteral("About Orbalis..."));
        QCOMPARE(seen.barControls, QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton);
        QCOMPARE(seen.barButtons, QStringList{QStringLiteral("Close")});
        QVERIFY(seen.modality != Qt::NonModal);
        QVERIFY(seen.wrapsLongLines);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void f12ShowsTheBoxWhileAFigureIsActive()
    {
        Main frame;
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        frame.openConnect();
        QMdiSubWindow *figure = frame.connectWindow();
        QVERIFY(figure);
        QVERIFY(figure->isActiveWindow());

        BoxSeen seen;
        const auto watch = whenBoxShows(
            seen, [](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
        QTest::keyClick(figure->widget(), Qt::Key_F12);
        QTRY_VERIFY_WITH_TIMEOUT(!watch->isActive(), boxDeadlineMs + 1000);

        QVERIFY(seen.shown);
        QVERIFY(!seen.timedOut);
        QCOMPARE(seen.title, QStringLiteral("About Orbalis..."));
        QCOMPARE(seen.parent, &frame);
    }

    // The box runs no loop of its own: the call returns with the box up and
    // modal, a second call raises the same box, and closing its frame while it
    // is up takes the box with it.
    void boxStaysUpWithoutALoopOfItsOwn()
    {
        QPointer<QMessageBox> first;
        const auto lookAtTheBox = [&first] {
            first = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (first)
                first->close();
        };
        // A box that did wait in a loop of its own is closed from within it.
        QTimer::singleShot(boxDeadlineMs, lookAtTheBox);
        auto frame = std::make_unique<Main>();
        frame->show();
        frame->showAbout();
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY2(box && box->isVisible(), "showAbout returned only once its box had gone");
        QCOMPARE(box->objectName(), QStringLiteral("aboutMessage"));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QPointer<QMessageBox> shown = box;

        frame->showAbout();
        QCOMPARE(frame->findChildren<QMessageBox *>().size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), box);

        QTimer::singleShot(0, frame.get(), &QWidget::close);
        QTRY_VERIFY(!frame->isVisible());
        frame.reset();
        QVERIFY(shown.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

ORBALIS_TEST_MAIN(tst_about)
#include "tst_about.moc"
