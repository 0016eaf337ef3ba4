// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Marks a widget that only decorates (a line, a background): assistive tools
// do not see it, so it neither clutters the tree nor borrows a caption's name.
void markAsDecoration(QWidget *widget);

// Gives group boxes and plain container widgets an accessible interface that
// leaves decoration out of their children and names a group box by its own
// caption. Installed once, by setUpApplication(), after the QApplication.
void installDecorationFreeInterfaces();
