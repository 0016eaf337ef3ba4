#include "common/failurereport.h"

#include "common/failure.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>

void endWithFailure(const QString &message)
{
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    std::fprintf(stderr, "orbalis: %s\n", qPrintable(QString(message).replace('\n', ' ')));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orbalis"), message, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("failureMessage"));
    box.exec();
    QCoreApplication::exit(failureExitStatus);
}

void endWithFailure(const std::exception &error)
{
    if (const auto *failure = dynamic_cast<const Failure *>(&error))
        endWithFailure(failure->message());
    else
        endWithFailure(
            QStringLiteral("Internal error: %1").arg(QString::fromLocal8Bit(error.what())));
}
