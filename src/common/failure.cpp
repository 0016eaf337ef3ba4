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
    : Failure(QStringLiteral("Permission denied: %1\n\nThe name exists, but the program may not "
                             "read it, or it is a folder rather than a file.")
                  .arg(fileName))
{
}

InputPastEndOfFile::InputPastEndOfFile(const QString &fileName)
    : Failure(QStringLiteral("Input past end of file: %1\n\nThe file ended in the middle of a "
                             "pair of fields.")
                  .arg(fileName))
{
}

// A text from a file may be any length; the message shows its start.
static QString shortened(const QString &text)
{
    constexpr qsizetype longest = 60;
    return text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
}

static QString typeMismatchMessage(const QString &text, const QString &fileName)
{
    const QString where = fileName.isEmpty() ? QString() : QStringLiteral(" in %1").arg(fileName);
    return QStringLiteral("Type mismatch%1\n\n\"%2\" is not a number.").arg(where, shortened(text));
}

TypeMismatch::TypeMismatch(const QString &text, const QString &fileName)
    : Failure(typeMismatchMessage(text, fileName))
{
}
