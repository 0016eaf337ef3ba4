#pragma once

#include <QString>
#include <functional>

// The status the program ends with after a failure.
constexpr int failureExitStatus = 1;

// The one place that reports a failure: a message box naming it, then the end
// of the program with failureExitStatus once control is back in the event
// loop. A failure met while the first is being reported shows nothing more.
void endWithFailure(const QString &message);

// Runs a slot's call into the model and hands any failure it throws to
// endWithFailure, so that no exception leaves the slot into Qt's own frames.
void reportingFailures(const std::function<void()> &callIntoModel);
