// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <exception>

// The status the program ends with after a failure.
constexpr int failureExitStatus = 1;

// Readies the report of a failure at the start of the program, before anything
// else takes descriptors: a few are kept in reserve for the message box, so
// that it shows even when a failure comes of their running out; the thread Qt
// paints images on is started now, not when none is left; and a standard
// error that nobody reads any more fails its writes instead of ending the
// program by SIGPIPE before the box.
void prepareFailureReport();

// The one place that reports a failure: the message on standard error, its
// control characters escaped, and a message box naming it as plain text. The
// box does not wait in a loop of its own; once it is dismissed the program ends
// with failureExitStatus. A failure met while the first is being reported
// shows nothing more.
void endWithFailure(const QString &message);

// endWithFailure with the failure's own message, or an internal error's.
void endWithFailure(const std::exception &error);

// Runs a slot's call into the model and hands any failure it throws to
// endWithFailure, so that no exception leaves the slot into Qt's own frames.
// A template, since the application's notify runs every event through it.
template<typename CallIntoModel>
void reportingFailures(CallIntoModel &&callIntoModel)
{
    try {
        callIntoModel();
    } catch (const std::exception &error) {
        endWithFailure(error);
    }
}
