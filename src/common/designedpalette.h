#pragma once

#include <QPalette>

// The palette of PaletteDesign, every role of every group set, so that
// nothing of a platform theme's palette fills a gap in it.
QPalette designedPalette();
