// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/owntitlebar.h"

#include "common/controls.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

namespace {

constexpr int borderWidth = 1;

// The close box: a button of its own, so that assistive tools and the keys
// of a screen reader find it, drawn as the style draws a title bar's close
// box over the stretch of the bar it covers.
class CloseBox : public QAbstractButton
{
public:
    explicit CloseBox(OwnTitleBar *bar) : QAbstractButton(bar), m_bar(bar)
    {
        setObjectName(QStringLiteral("closeBox"));
        setAccessibleName(OwnTitleBar::tr("Close"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionTitleBar option = m_bar->option();
        option.subControls = QStyle::SC_TitleBarCloseButton;
        if (isDown() || underMouse()) {
            option.activeSubControls = QStyle::SC_TitleBarCloseButton;
            option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_MouseOver;
        }
        QPainter painter(this);
        painter.translate(-pos());
        style()->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, m_bar);
    }

private:
    OwnTitleBar *m_bar;
};

}

void OwnTitleBar::install(QDialog *box)
{
    // Under X the box keeps the window manager's frame: openbox places a
    // frameless window without always telling Qt where, and Qt then gives
    // assistive tools the screen's corner for it. Openbox adds minimise and
    // maximise buttons to every dialog all the same; the hints ask for neither.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint);
        return;
    }
    // No button hints here: Qt takes a close button hint to mean a frame.
    box->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    new OwnTitleBar(box);
}

OwnTitleBar::OwnTitleBar(QDialog *box) : QWidget(box), m_box(box), m_closeBox(new CloseBox(this))
{
    setObjectName(QStringLiteral("titleBar"));
    setAccessibleName(tr("Title bar"));
    connect(m_closeBox, &QAbstractButton::clicked, box, &QWidget::close);
    box->installEventFilter(this);
    fitToBox();
}

QStyleOptionTitleBar OwnTitleBar::option() const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect = QRect(borderWidth, borderWidth, width() - 2 * borderWidth, barHeight());
    option.text = m_box->windowTitle();
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarCloseButton;
    option.activeSubControls = QStyle::SC_None;
    // Styles draw a close box only on a bar with a system menu; without an
    // icon there is no menu button.
    option.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    option.titleBarState = Qt::WindowNoState;
    if (m_box->isActiveWindow()) {
        option.state |= QStyle::State_Active;
        option.titleBarState |= QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Active);
    } else {
        option.state &= ~QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Inactive);
    }
    return option;
}

int OwnTitleBar::barHeight() const
{
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.titleBarFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, this);
}

void OwnTitleBar::fitToBox()
{
    const int height = barHeight();
    m_box->setContentsMargins(borderWidth, borderWidth + height, borderWidth, borderWidth);
    setGeometry(m_box->rect());
    // The bar and the border take the mouse; the box's contents keep it.
    setMask(QRegion(rect()).subtracted(
        QRegion(rect().adjusted(borderWidth, borderWidth + height, -borderWidth, -borderWidth))));
    const QStyleOptionTitleBar drawn = option();
    m_closeBox->setGeometry(
        style()->subControlRect(QStyle::CC_TitleBar, &drawn, QStyle::SC_TitleBarCloseButton, this));
    raise();
    update();
}

bool OwnTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            fitToBox();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            m_closeBox->update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OwnTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionTitleBar drawn = option();
    drawn.subControls = QStyle::SC_TitleBarLabel;
    style()->drawComplexControl(QStyle::CC_TitleBar, &drawn, &painter, this);
    drawBorder(this, painter);
}

void OwnTitleBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    QWindow *window = m_box->windowHandle();
    if (window && window->startSystemMove())
        return;
    m_dragFrom = event->globalPosition().toPoint() - m_box->pos();
}

void OwnTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragFrom)
        m_box->move(event->globalPosition().toPoint() - *m_dragFrom);
}

void OwnTitleBar::mouseReleaseEvent(QMouseEvent *)
{
    m_dragFrom.reset();
}
