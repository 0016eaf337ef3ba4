// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The miniature of the periodic table window that the general connections
// window shows twice: 159 by 98 pixels at scale 1, drawn afresh at scale 2.
QImage drawTablePicture(int scale);
