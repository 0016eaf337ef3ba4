// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/tilenavigation.h"

// Scans the whole catalogue, so the result does not depend on the order of its records.
const ElementRecord *neighbourOf(const ElementRecord &from, TileStep step)
{
    const bool across = step == TileStep::Left || step == TileStep::Right;
    const int sign = step == TileStep::Left || step == TileStep::Up ? -1 : 1;
    const ElementRecord *nearest = nullptr;
    int nearestDistance = 0;
    for (const ElementRecord &record : ElementCatalogue::records()) {
        const int lineShift = lineOf(record.row) - lineOf(from.row);
        const int columnShift = record.column - from.column;
        const bool inLine = across ? lineShift == 0 : columnShift == 0;
        // Positive only in the direction asked for: going Left from column 5, column 3 gives -1 *
        // (3 - 5) = 2. The starting tile gives 0 and is thereby left out.
        const int distance = sign * (across ? columnShift : lineShift);
        if (inLine && distance > 0 && (!nearest || distance < nearestDistance)) {
            nearest = &record;
            nearestDistance = distance;
        }
    }
    return nearest;
}
