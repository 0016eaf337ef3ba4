#pragma once

#include <QString>
#include <exception>

// The status the program ends with after a failure.
constexpr int failureExitStatus = 1;

// The one place that reports a failure: a message box naming it, then the end
// of the program with failureExitStatus once control is back in the event
// loop. A failure met while the first is being reported shows nothing more.
void endWithFailure(const QString &message);

// endWithFailure with the failure's own message, or an internal error's.
void endWithFailure(const std::exception &error);

// Runs a slot's call into the model and hands any failure it throws to
// endWithFailure, so that no exception leaves the slot into Qt's own frames.
// A template, since the application's notify runs every event through it.
template <typename CallIntoModel>
void reportingFailures(CallIntoModel &&callIntoModel)
{
    try {
        callIntoModel();
    } catch (const std::exception &error) {
        endWithFailure(error);
    }
}
