// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

class FigureWindow;
class QMdiArea;
class QTimer;
class StatusStrip;

// `Main`: the frame window. It holds the three figures in its child area, opens
// them from its menus, and shows the date and time in its status strip.
class Main : public QMainWindow
{
    Q_OBJECT
public:
    using TimeSource = std::function<QDateTime()>;

    explicit Main(TimeSource now = &QDateTime::currentDateTime, QWidget *parent = nullptr);
    ~Main() override;

    QMdiArea *childArea() const { return m_childArea; }
    QMdiSubWindow *tableWindow() const { return m_table; }
    QMdiSubWindow *configWindow() const { return m_config; }
    QMdiSubWindow *connectWindow() const { return m_connect; }

public slots:
    void openTable();
    // Making Figure 2 reads the data file, whose failures leave this call; the
    // View menu's command hands them on to be reported.
    void openConfig();
    void openConnect();
    void showAbout();
    // One clock tick: rewrite the date and time labels and arm the timer again.
    void tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Placement { Corner, WhereTheWindowSystemPuts };

    void createMenus();
    QMdiSubWindow *openFigure(QPointer<QMdiSubWindow> &slot,
                              const std::function<FigureWindow *()> &create, Placement placement);

    TimeSource m_now;
    QMdiArea *m_childArea;
    StatusStrip *m_statusStrip;
    QTimer *m_timer;
    QPointer<QMdiSubWindow> m_table;
    QPointer<QMdiSubWindow> m_config;
    QPointer<QMdiSubWindow> m_connect;
};
