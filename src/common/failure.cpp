#include "common/failure.h"

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()) {}

QString Failure::message() const
{
    return QString::fromUtf8(what());
}

FileNotFound::FileNotFound(const QString &fileName)
    : Failure(QStringLiteral("File not found: %1\n\nThe program looks for this file in the folder "
                             "it was started from.")
                  .arg(fileName))
{
}

PermissionDenied::PermissionDenied(const QString &fileName)
    : Failure(QStringLiteral("Permission denied: %1\n\nThe file exists, but the program is not "
                             "allowed to read it.")
                  .arg(fileName))
{
}

InputPastEndOfFile::InputPastEndOfFile(const QString &fileName)
    : Failure(QStringLiteral("Input past end of file: %1\n\nThe file ended in the middle of a "
                             "pair of fields.")
                  .arg(fileName))
{
}

static QString typeMismatchMessage(const QString &text, const QString &fileName)
{
    const QString where = fileName.isEmpty() ? QString() : QStringLiteral(" in %1").arg(fileName);
    return QStringLiteral("Type mismatch%1\n\n\"%2\" is not a number.").arg(where, text);
}

TypeMismatch::TypeMismatch(const QString &text, const QString &fileName)
    : Failure(typeMismatchMessage(text, fileName))
{
}
