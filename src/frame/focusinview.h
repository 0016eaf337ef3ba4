#pragma once

#include <QObject>

class QMdiArea;
class QWidget;

// Keeps the control the keyboard moves to in view of the child area: when
// Tab, an arrow key among the tiles or typing puts the focus on a control of
// a figure that lies partly outside what the area shows, the area scrolls just
// far enough to show it. Focus that comes with a click moves nothing, since
// the control is under the pointer and the click must land where it began.
class FocusKeptInView : public QObject
{
public:
    explicit FocusKeptInView(QMdiArea *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bringIntoView(QWidget *control);

    QMdiArea *m_area;
};
