// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// The About message: modal, one OK button, no icon. It returns at once, the
// box left up until it is dismissed; asked again meanwhile, it raises that box.
void showAboutMessage(QWidget *parent);
