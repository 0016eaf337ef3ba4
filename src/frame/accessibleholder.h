// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the child windows that hold the figures known to assistive tools as
// windows named by their figure's caption that have the focus only when they
// have it themselves. Qt's own interface for them says focused whenever the
// focus is anywhere inside, so a screen reader meets two focused objects and
// announces the window in place of the control (after a Tab round the figure,
// "Figure 1 - Orbalis frame" while the focus is on H).
void installFigureHolderInterfaces();
