// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failurereport.h"

#include "common/failure.h"
#include "common/owntitlebar.h"
#include "common/terminaltext.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QThreadPool>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// What the box takes when it is made, found by tracing it with the program at
// its limit of descriptors: two at once, the icon theme's cache, which stays
// open, and the shared memory its pixels go through to the X server, which
// comes as a descriptor (without it the box waits for ever, blank); and two to
// spare.
constexpr int reservedDescriptors = 4;

std::vector<int> &reserve()
{
    static std::vector<int> descriptors;
    return descriptors;
}

void releaseReserve()
{
    for (const int descriptor : reserve())
        ::close(descriptor);
    reserve().clear();
}

// The message box breaks lines only where a line may break, and cuts a run
// longer than its widest line (a folder's name of two hundred letters) at its
// edge: such a run gets a zero-width space every so many characters, where it
// may break too. A run of that many of the widest letters still fits a box on
// a screen 1024 pixels wide, and a field the message quotes, cut at 60
// characters, never needs one.
QString breakableAnywhere(const QString &message)
{
    constexpr qsizetype longestRun = 64;
    QString shown;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, message);
    qsizetype from = 0;
    while (from < message.size()) {
        const qsizetype to = breaks.toNextBoundary() < 0 ? message.size() : breaks.position();
        for (qsizetype at = from; at < to; at += longestRun) {
            if (at > from)
                shown += QChar(0x200B);
            shown += QStringView(message).sliced(at, std::min(longestRun, to - at));
        }
        from = to;
    }
    return shown;
}

}

void prepareFailureReport()
{
    std::signal(SIGPIPE, SIG_IGN);
    // Qt paints large images on the threads of the global pool, and a thread
    // started when no descriptor is left ends the program (its event loop
    // needs one). One such thread, started now and kept, paints everything.
    QThreadPool *painting = QThreadPool::globalInstance();
    painting->setMaxThreadCount(1);
    painting->setExpiryTimeout(-1);
    painting->start([] {});
    while (reserve().size() < reservedDescriptors) {
        const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            break;
        reserve().push_back(descriptor);
    }
}

void endWithFailure(const QString &message)
{
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    const QString line = terminalText(QString(message).replace(u'\n', u' '));
    std::fprintf(stderr, "orbalis: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    releaseReserve();
    // The message may quote a file's name and its fields: as it stands, no markup.
    auto *box = new QMessageBox(QMessageBox::Critical,
                                QCoreApplication::translate("Failure", "Orbalis"),
                                breakableAnywhere(message), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("failureMessage"));
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Only a close box: a box minimised might never come back, and the
    // program would wait on it for ever.
    OwnTitleBar::install(box);
    // The program ends when the box is dismissed, not before, even when the
    // frame is closed meanwhile, and with the failure's status.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(box, &QDialog::finished, [] { QCoreApplication::exit(failureExitStatus); });
    box->show();
}

void endWithFailure(const std::exception &error)
{
    if (const auto *failure = dynamic_cast<const Failure *>(&error))
        endWithFailure(failure->message());
    else
        endWithFailure(QCoreApplication::translate("Failure", "Internal error: %1")
                           .arg(QString::fromLocal8Bit(error.what())));
}
