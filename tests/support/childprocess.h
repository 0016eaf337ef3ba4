// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How to start a child: by default this test program again, with this
// process's environment, in the working folder, its errors merged into its
// output, and a deadline generous enough to mean a hang when it passes.
struct ChildSetup
{
    QString program;
    QStringList arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingFolder;
    bool mergeErrors = true;
    int deadlineMs = 30000;
};

// What the child did. A child still running at the deadline is ended.
struct ChildRun
{
    bool started = false;
    bool ended = false;   // by itself, before the deadline
    bool crashed = false; // ended by a signal
    int exitCode = -1;
    QByteArray output; // standard output, with the errors when merged
    QByteArray errors; // standard error, when not merged

    bool endedNormally() const { return started && ended && !crashed; }
    // A line for a failing test: how the child ended, then its output.
    QByteArray summary() const;
};

ChildRun runChild(const ChildSetup &setup);
