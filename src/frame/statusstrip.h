// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QWidget>
#include <utility>
#include <vector>

// `Picture1`: the strip along the frame's bottom edge with the credit line, the
// date and the time. Its contents keep their distances from its left edge, as
// long as the strip is as wide as they need; on a narrower frame they all keep
// their distances from its right edge instead, so that the date and the time
// stay whole and the credit line gives way, moving left over the empty part of
// the strip and then past its left edge.
class StatusStrip : public QWidget
{
public:
    explicit StatusStrip(QWidget *parent);
    QLabel *dateLabel() const { return m_date; }
    QLabel *timeLabel() const { return m_time; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_date;
    QLabel *m_time;
    // Each control with its designed distance from the strip's left edge.
    std::vector<std::pair<QWidget *, int>> m_designedLefts;
};
