// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"

#include <QCoreApplication>
#include <QProcess>

// Runs a child process to its end or its deadline and reports how it went. runChild() fills the
// ChildRun, and this puts it into words, testing the earliest stage first because the later fields
// mean something only once the earlier ones hold.
QByteArray ChildRun::summary() const
{
    const QByteArray how = !started ? "the child did not start"
        : !ended                    ? "the child did not end before the deadline"
        : crashed                   ? "the child crashed"
                                    : "the child ended with status " + QByteArray::number(exitCode);
    return how + '\n' + output + errors;
}

ChildRun runChild(const ChildSetup &setup)
{
    QProcess child;
    child.setProcessEnvironment(setup.environment);
    if (!setup.workingFolder.isEmpty())
        child.setWorkingDirectory(setup.workingFolder);
    child.setProcessChannelMode(setup.mergeErrors ? QProcess::MergedChannels
                                                  : QProcess::SeparateChannels);
    child.start(setup.program.isEmpty() ? QCoreApplication::applicationFilePath() : setup.program,
                setup.arguments);
    ChildRun run;
    run.started = child.waitForStarted(setup.deadlineMs);
    if (!run.started)
        return run;
    // The deadline counts anew here, so start and run together may take up to twice as long.
    run.ended = child.waitForFinished(setup.deadlineMs);
    if (!run.ended) {
        child.kill();
        // Waits for the kill to take effect before the exit state and remaining output are read;
        // `ended` stays false.
        child.waitForFinished(5000);
    }
    run.crashed = child.exitStatus() != QProcess::NormalExit;
    run.exitCode = run.crashed ? -1 : child.exitCode();
    run.output = child.readAllStandardOutput();
    run.errors = child.readAllStandardError();
    return run;
}
