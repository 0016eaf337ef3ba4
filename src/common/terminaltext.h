// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// `text` as it may be written to a terminal: every control character (C0,
// DEL and C1) as \xHH, so that a file name, a field of the data file or a
// variable of the environment cannot clear the screen, move the cursor or
// retitle the window. Everything else stays as it is.
QString terminalText(const QString &text);
