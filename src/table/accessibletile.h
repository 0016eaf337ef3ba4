// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes every element tile a button to assistive tools: named by its symbol,
// described by its element's name, number and class, pressed by their press
// action exactly as by a click, and marked selected while the panel shows it.
void installAccessibleTiles();
