// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Gives every entry of the program's menus and menu bar an accessible
// interface that tells a screen reader its shortcut as Orca reads one, and
// names the menu bar's entries as menus ("View menu").
//
// Qt 6.4 gives an entry's shortcut as a lone key ("F3"), which Orca takes for
// the path of the entry in the menus rather than for its shortcut, and says
// nothing of it; in the form "mnemonic;path;shortcut" it says "Figure 1 -
// Orbalis F3". Qt's own interface for menu entries is private, so this one is
// written whole, as Qt's is.
void installMenuItemInterfaces();
