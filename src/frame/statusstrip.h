#pragma once

#include <QLabel>
#include <QWidget>

// `Picture1`: the strip along the frame's bottom edge with the credit line, the
// date and the time. Its contents keep their distances from its left edge.
class StatusStrip : public QWidget
{
public:
    explicit StatusStrip(QWidget *parent);
    QLabel *dateLabel() const { return m_date; }
    QLabel *timeLabel() const { return m_time; }

private:
    QLabel *m_date;
    QLabel *m_time;
};
