// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

// The palette of PaletteDesign, every role of every group set, so that
// nothing of a platform theme's palette fills a gap in it.
QPalette designedPalette();
