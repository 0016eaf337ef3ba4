// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Fusion, as every window is drawn in, with one change: the focused row of a
// list is outlined by a solid line in its text colour, where Fusion's own
// outline is a faint tint of the highlight (1.6:1 on the list's grey).
class DesignedStyle : public QProxyStyle
{
public:
    DesignedStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
