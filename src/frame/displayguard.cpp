#include "frame/displayguard.h"

#include "common/failurereport.h"

#include <QByteArray>
#include <QString>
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

// The one line for the platform the application was to start on.
QByteArray displayProblem()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const auto named = [](const char *variable) -> QByteArray {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            return QByteArray(": ") + variable + " is not set";
        return " \"" + value + "\"";
    };
    if (platform.isEmpty() || platform.startsWith("xcb"))
        return "cannot connect to the display" + named("DISPLAY");
    if (platform.startsWith("wayland"))
        return "cannot connect to the display" + named("WAYLAND_DISPLAY");
    return "cannot connect to the display: the platform \"" + platform + "\" did not start";
}

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "orbalis: %s\n", displayProblem().constData());
        std::fflush(stderr);
        ::_exit(failureExitStatus);
    }
    heldMessages().push_back({type, QByteArray(context.category), text});
}

}

DisplayGuard::DisplayGuard() : m_previous(qInstallMessageHandler(holdOrEnd)) {}

DisplayGuard::~DisplayGuard()
{
    connected();
}

void DisplayGuard::connected()
{
    if (m_connected)
        return;
    m_connected = true;
    qInstallMessageHandler(m_previous);
    std::vector<HeldMessage> held;
    held.swap(heldMessages());
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (m_previous)
            m_previous(message.type, context, message.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
    }
}
