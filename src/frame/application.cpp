#include "frame/application.h"

#include "common/failure.h"

#include <QMessageBox>
#include <cstdio>

OrbalisApplication::OrbalisApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool OrbalisApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Failure &failure) {
        endWithFailure(failure.message());
    } catch (const std::exception &error) {
        endWithFailure(QStringLiteral("Internal error: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    return true;
}

void OrbalisApplication::endWithFailure(const QString &message)
{
    // A second failure while the first is being reported ends nothing twice.
    if (m_ending)
        return;
    m_ending = true;
    std::fprintf(stderr, "orbalis: %s\n", qPrintable(QString(message).replace('\n', ' ')));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orbalis"), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("failureMessage"));
    box.exec();
    exit(failureExitStatus);
}
