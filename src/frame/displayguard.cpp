// SPDX-License-Identifier: GPL-3.0-or-later

#include "frame/displayguard.h"

#include "common/failurereport.h"
#include "common/terminaltext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> &heldMessages()
{
    static std::vector<HeldMessage> held;
    return held;
}

// Qt's own handler, which every message reaches in the end.
QtMessageHandler &passedOnTo()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// The one line for the platform the application was to start on, and whether
// it names the cause; where it cannot, Qt's own reason follows it.
struct DisplayProblem
{
    QString line;
    bool named;
};

DisplayProblem displayProblem()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    const auto named = [](const char *variable) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            return QCoreApplication::translate("DisplayGuard", ": %1 is not set")
                .arg(QLatin1String(variable));
        return QStringLiteral(" \"%1\"").arg(value);
    };
    const QString connecting = QCoreApplication::translate("DisplayGuard",
                                                           "cannot connect to the display");
    if (platform.isEmpty() || platform.startsWith(u"xcb"))
        return {connecting + named("DISPLAY"), true};
    if (platform.startsWith(u"wayland"))
        return {connecting + named("WAYLAND_DISPLAY"), true};
    return {connecting
                + QCoreApplication::translate("DisplayGuard", ": the platform \"%1\" did not start")
                      .arg(platform),
            false};
}

void writeLine(const QString &text)
{
    std::fprintf(stderr, "orbalis: %s\n", terminalText(text).toLocal8Bit().constData());
}

// Qt's reason on one line: its paragraphs, without the blank lines between them.
QString oneLine(const QString &text)
{
    return text.split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        const DisplayProblem problem = displayProblem();
        writeLine(problem.line);
        if (!problem.named)
            writeLine(QStringLiteral("Qt: ") + oneLine(text));
        std::fflush(stderr);
        ::_exit(failureExitStatus);
    }
    heldMessages().push_back({type, QByteArray(context.category), text});
}

// Qt's messages may quote a path or a variable of the environment: they reach
// the terminal with their control characters escaped.
void passOnEscaped(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (QtMessageHandler handler = passedOnTo())
        handler(type, context, terminalText(text));
    else
        std::fprintf(stderr, "%s\n", terminalText(text).toLocal8Bit().constData());
}

}

DisplayGuard::DisplayGuard() : m_previous(qInstallMessageHandler(holdOrEnd)) {}

DisplayGuard::~DisplayGuard()
{
    connected();
    qInstallMessageHandler(m_previous);
}

void DisplayGuard::connected()
{
    if (m_connected)
        return;
    m_connected = true;
    passedOnTo() = m_previous;
    qInstallMessageHandler(passOnEscaped);
    std::vector<HeldMessage> held;
    held.swap(heldMessages());
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        passOnEscaped(message.type, context, message.text);
    }
}
