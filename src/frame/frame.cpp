// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/frame.h"

#include "atoms/fconfig.h"
#include "common/controls.h"
#include "common/failurereport.h"
#include "common/pictures.h"
#include "frame/aboutbox.h"
#include "frame/accessibleholder.h"
#include "frame/clocktext.h"
#include "frame/focusinview.h"
#include "frame/framedesign.h"
#include "frame/intoview.h"
#include "frame/statusstrip.h"
#include "table/ftable.h"
#include "trends/fconnect.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Runs `then` once, after the first paint of `widget` has gone to the screen.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *widget, std::function<void()> then)
        : QObject(widget), m_then(std::move(then))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_then();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// The keys that close the active figure: Ctrl+F4, as in other programs of
// many documents, and the platform's own close key beside it (Ctrl+W here),
// since desktops take Ctrl+F4 for their workspaces.
QList<QKeySequence> figureCloseKeys()
{
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence &key : QKeySequence::keyBindings(QKeySequence::Close))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// A figure cannot be resized, minimised or maximised: its window menu keeps
// only what it can do, Qt's own Move and Close, and loses the rest for good
// (Qt shows and hides its entries again as the window's state changes). They
// are found whatever language Qt speaks: Close by the standard close keys, which
// Qt gives it alone, Move by Qt's own translation of its entry. The close keys
// belong to the frame alone, which closes the active figure wherever the focus
// is; two owners would make them ambiguous. The entry still names them.
void keepOnlyMoveAndClose(QMdiSubWindow *holder)
{
    QMenu *menu = holder->systemMenu();
    if (!menu)
        return;
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    const QString moveText = QMdiSubWindow::tr("&Move");
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->shortcuts() == closeKeys) {
            action->setShortcut(QKeySequence());
            QStringList keyTexts;
            for (const QKeySequence &key : figureCloseKeys())
                keyTexts << key.toString(QKeySequence::NativeText);
            action->setText(action->text() + QLatin1Char('\t')
                            + keyTexts.join(QStringLiteral(", ")));
        } else if (action->isSeparator() || action->text() != moveText) {
            menu->removeAction(action);
        }
    }
}

// Shift+F10 opens the context menu of the control that has the focus, as the
// Menu key does: Qt's X11 platform turns only the Menu key into a context-menu
// event. Like Qt's, the event comes from the keyboard and points into the
// middle of the control, and the window under it hears of it when the control
// does not take it.
void openFocusContextMenu()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !focus->isEnabled())
        return;
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at),
                            QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(focus, &event);
}

}

Main::Main(TimeSource now, QWidget *parent)
    : QMainWindow(parent), m_now(std::move(now)), m_childArea(new QMdiArea), m_statusStrip(nullptr),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tr("Orbalis - manager"));
    setWindowIcon(pictureIcon(QStringLiteral(":/icons/orbalis.png")));
    setGeometry(FrameDesign::restoredPlace.toPixels());

    m_childArea->setObjectName(QStringLiteral("childArea"));
    m_childArea->setBackground(toQColor(Colours::childArea));
    // On a screen smaller than a figure, the rest of it is a scroll away.
    m_childArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_childArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    new FocusKeptInView(m_childArea);

    auto *central = new QWidget;
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_childArea, 1);
    m_statusStrip = new StatusStrip(central);
    column->addWidget(m_statusStrip);
    setCentralWidget(central);

    createMenus();

    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &Main::tick);
    tick();

    // Figure 1's faces are found and loaded the first time it opens, which made
    // that opening the slowest; once the frame is on screen, they are loaded ahead.
    new AfterFirstPaint(m_childArea->viewport(), &ftable::loadFontsAhead);
}

Main::~Main() = default;

void Main::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("m_file"));
    QAction *exit = file->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("um_exit"));

    QMenu *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("m_view"));
    QAction *one = view->addAction(tr("Figure &1 - Orbalis"), this, &Main::openTable);
    one->setObjectName(QStringLiteral("um_1"));
    one->setShortcut(Qt::Key_F3);
    // Making Figure 2 reads the data file; a failure there ends here, not in Qt.
    QAction *two = view->addAction(tr("Figure &2 - Electron configurations"), this,
                                   [this] { reportingFailures([this] { openConfig(); }); });
    two->setObjectName(QStringLiteral("um_2"));
    two->setShortcut(Qt::Key_F5);
    QAction *three = view->addAction(tr("Figure &3 - General Connections"), this,
                                     &Main::openConnect);
    three->setObjectName(QStringLiteral("umgeneral"));
    three->setShortcut(Qt::Key_F7);

    QMenu *references = menuBar()->addMenu(tr("&References"));
    references->setObjectName(QStringLiteral("mrefer"));
    QAction *about = references->addAction(tr("&About"), this, &Main::showAbout);
    about->setObjectName(QStringLiteral("umom"));
    about->setShortcut(Qt::Key_F12);

    // The frame's menus have no entry for it; the figures' window menus name its keys.
    auto *closeFigure = new QAction(this);
    closeFigure->setObjectName(QStringLiteral("closeActiveFigure"));
    closeFigure->setShortcuts(figureCloseKeys());
    connect(closeFigure, &QAction::triggered, this, [this] {
        if (QMdiSubWindow *active = m_childArea->activeSubWindow())
            active->close();
    });
    addAction(closeFigure);

    auto *contextMenuKey = new QAction(this);
    contextMenuKey->setObjectName(QStringLiteral("contextMenuKey"));
    contextMenuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    connect(contextMenuKey, &QAction::triggered, this, &openFocusContextMenu);
    addAction(contextMenuKey);
}

QMdiSubWindow *Main::openFigure(QPointer<QMdiSubWindow> &slot,
                                const std::function<FigureWindow *()> &create, Placement placement)
{
    if (!slot) {
        // The figure is made first: a figure that fails while being made leaves
        // no empty child window behind.
        FigureWindow *figure = create();
        auto *holder = new QMdiSubWindow;
        holder->setWidget(figure);
        holder->setAttribute(Qt::WA_DeleteOnClose);
        // Tab stays among the figure's controls: the holder in the chain would
        // take the focus at the wrap and pass it on, and be announced last. A
        // click on its title bar still gives it the focus, which activates it.
        holder->setFocusPolicy(Qt::ClickFocus);
        holder->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        const QSize outer = figure->outerSizeInTwips();
        holder->setFixedSize(twipsToPixels(outer.width(), outer.height()));
        // Its own face, so that the desktop's does not outgrow the title bar.
        holder->setFont(toQFont(Fonts::titleBarFont));
        keepOnlyMoveAndClose(holder);
        m_childArea->addSubWindow(holder);
        // The area has placed it in its whole rectangle, where its scroll
        // bars may stand, and past its edges where it found no room.
        if (placement == Placement::WhereTheWindowSystemPuts)
            holder->move(holder->pos()
                         + stepIntoView(holder->geometry(), settledView(m_childArea)));
        slot = holder;
    }
    slot->show();
    if (placement == Placement::Corner)
        slot->move(0, 0);
    slot->raise();
    m_childArea->setActiveSubWindow(slot);
    return slot;
}

void Main::openTable()
{
    openFigure(
        m_table,
        [this] {
            auto *figure = new ftable;
            connect(figure, &ftable::generalPropertiesRequested, this, &Main::openConnect);
            return figure;
        },
        Placement::Corner);
}

void Main::openConfig()
{
    openFigure(
        m_config, [] { return new fconfig; }, Placement::Corner);
}

void Main::openConnect()
{
    openFigure(
        m_connect, [] { return new fconnect; }, Placement::WhereTheWindowSystemPuts);
}

void Main::showAbout()
{
    showAboutMessage(this);
}

void Main::tick()
{
    const QDateTime now = m_now();
    m_statusStrip->dateLabel()->setText(clockDateText(now.date(), QLocale()));
    m_statusStrip->timeLabel()->setText(clockTimeText(now.time(), QLocale()));
    m_timer->start(millisecondsToNextTick(now.time()));
}

void Main::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    m_childArea->closeAllSubWindows();
    event->accept();
}
