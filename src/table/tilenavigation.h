#pragma once

#include "elements/catalogue.h"

enum class TileStep { Left, Right, Up, Down };

// The tiles' lines from the top: the periods 1 to 7, then 8 for row L and 9 for row A.
int lineOf(char row);

// The tile one arrow-key step away from `from` as the tiles stand in the table:
// empty places are skipped, and past the table's edge there is none (nullptr).
// Rows L and A count as the two rows under row 7.
const ElementRecord *neighbourOf(const ElementRecord &from, TileStep step);
