// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Holds Qt's messages back while the application connects to the display.
// When that fails, Qt ends the program from its constructor with a fatal
// message and an abort, after lines about plugins that do not name the
// problem; the guard prints one line that does and ends with status 1, without
// the abort and its core file. Where the line cannot name the cause (a
// platform other than X11 or Wayland), Qt's own reason follows on a second.
// Made just before the application and told connected() just after; what it
// held back is then passed on, and from then on every message of Qt's reaches
// the terminal with its control characters escaped.
class DisplayGuard
{
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    void connected();

private:
    QtMessageHandler m_previous;
    bool m_connected = false;
};
