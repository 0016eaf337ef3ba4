// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/statusstrip.h"

#include "common/controls.h"
#include "frame/framedesign.h"

#include <algorithm>

// Makes the strip's labels and line once at their designed places and notes where each starts;
// every resize then places them afresh from those notes, so shifts do not add up.
StatusStrip::StatusStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QString::fromUtf8(FrameDesign::picture1.name));
    setFixedHeight(twipsToPixels(FrameDesign::picture1.place.height));
    setBackground(this, *FrameDesign::picture1.background);
    // Made from left to right, so that the time's box lies over the end of "Time:".
    addLabel(this, FrameDesign::credit, FrameDesign::context);
    addLabel(this, FrameDesign::dateCaption, FrameDesign::context);
    m_date = addLabel(this, FrameDesign::dateText, FrameDesign::context);
    addLabel(this, FrameDesign::timeCaption, FrameDesign::context);
    m_time = addLabel(this, FrameDesign::timeText, FrameDesign::context);
    addLine(this, FrameDesign::line3);
    // Comes after the last control is made: one added later would not be moved by a resize.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        m_designedLefts.emplace_back(control, control->x());
}

void StatusStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Zero once the strip is wide enough, which puts the controls back. With 600 pixels needed and
    // 550 there, a control designed at 400 goes to 350, one at 20 to -30.
    const int shortfall = std::max(0, twipsToPixels(FrameDesign::contentsWidthTwips) - width());
    for (const auto &[control, designedLeft] : m_designedLefts)
        control->move(designedLeft - shortfall, control->y());
}
