// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sets the running application up as Orbalis, once, after the QApplication
// is made and before any window: its name, version and desktop entry, the
// designed look (Fusion with a palette of constants, whatever the desktop's
// theme), the designed faces' substitutes, and the accessible interfaces of
// the containers and the element tiles. Interfaces installed later are asked
// first, so these answer before the ones the QApplication installed itself.
// The program, the tests and the benchmarks all start through here.
void setUpApplication();
