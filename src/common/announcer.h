// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// Tells a screen reader the result of an action that changes what is shown
// but not where the focus is, such as the panel after a tile is pressed.
//
// Orca 43 with Qt 6.4 hears no such change: Qt's bridge sends a changed name
// or description as the object itself rather than its text, which Orca cannot
// speak, and Orca drops changes of labels that have no focus. What it does
// speak is a notification being shown. The announcer is a label that is never
// shown on screen and that assistive tools see as a notification: each
// announce() gives it the text and tells them it is shown.
class Announcer : public QLabel
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};

// Makes every announcer a notification to assistive tools. Installed once the
// application exists: a factory installed before it is asked only after Qt's
// own, which would make the announcer a plain label.
void installAnnouncerInterfaces();
