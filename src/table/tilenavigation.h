// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elements/catalogue.h"

enum class TileStep { Left, Right, Up, Down };

// The tile one arrow-key step away from `from` as the tiles stand in the table:
// empty places are skipped, and past the table's edge there is none (nullptr).
// Rows L and A count as the two lines under row 7.
const ElementRecord *neighbourOf(const ElementRecord &from, TileStep step);
