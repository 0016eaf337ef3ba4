// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

// The window icons, each drawn afresh at the size asked for, never scaled from
// another size. Their designs are laid out on the icon's size at scale 1.

// The frame: a test tube and a flask with green bubbles, 32 by 32, on no ground.
QImage drawFrameIcon(int pixels);
// The same drawing as a scalable picture, for the icon theme.
QByteArray drawFrameIconSvg();

// The periodic table window: laboratory glassware on white, 32 by 32.
QImage drawTableIcon(int scale);

// The free-atom properties window: a grey p orbital on crossed axes, 37 by 64.
QImage drawConfigIcon(int scale);

// The general connections window: hydrogen's element tile, 32 by 32.
QImage drawConnectIcon(int scale);
