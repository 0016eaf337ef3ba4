// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// Fusion, as every window is drawn in, with two changes: the focused row of a
// list is outlined by a solid line in its text colour, where Fusion's own
// outline is a faint tint of the highlight (1.6:1 on the list's grey); and
// the pictures of the menu bar's extension arrows, which it asks for as it is
// made, are Qt's own read as the program's pictures are (see pictures.h), so
// that no image-format plugin is loaded before the frame's first paint.
class DesignedStyle : public QProxyStyle
{
public:
    DesignedStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
