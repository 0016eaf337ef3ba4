// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QMdiArea;
class QWidget;

// Keeps the control the keyboard moves to in view of the child area: when
// Tab, an arrow key among the tiles or typing moves the focus within a figure
// to a control that lies partly outside what the area shows, the area scrolls
// just far enough to show it. Focus that comes with a click, with opening or
// raising a figure, or back from a menu or another window moves nothing.
class FocusKeptInView : public QObject
{
public:
    explicit FocusKeptInView(QMdiArea *area);

private:
    void follow(QWidget *from, QWidget *to);
    void bringIntoView(QWidget *control);

    QMdiArea *m_area;
};
