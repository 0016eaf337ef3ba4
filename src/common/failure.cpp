// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/failure.h"

#include <QCoreApplication>

// Turns the ways reading a file can fail into exceptions that carry a finished text for the user.
// Each subclass constructor translates its text, fills in the file name and details, and hands the
// result to Failure, which keeps it as UTF-8 in std::runtime_error. message() gives it back as a
// QString. The text is therefore fixed when the exception is made, and a translator installed
// later does not change it.
Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()) {}

// Must decode as UTF-8, because toStdString() encoded the text so; the local 8-bit encoding could
// garble names outside ASCII.
QString Failure::message() const
{
    return QString::fromUtf8(what());
}

FileNotFound::FileNotFound(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "File not found: %1\n\nThe program looks for this file in the folder "
                  "it was started from.")
                  .arg(fileName))
{
}

// All three values go into one arg() call, which replaces the markers in a single pass. A file
// named "a%2.txt" therefore keeps its "%2", where chained calls would put the folder there. An
// empty list of places reads "then in no other folder".
FileNotFound::FileNotFound(const QString &fileName, const QString &workingFolder,
                           const QStringList &places)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "File not found: %1\n\nThe program looked for it in the folder it was "
                  "started from (%2), then in %3.")
                  .arg(fileName, workingFolder,
                       places.isEmpty() ? QCoreApplication::translate("Failure", "no other folder")
                                        : places.join(QStringLiteral(", "))))
{
}

// Chooses the text in a function because the base class must get its finished message in the
// initialiser list, before the constructor's body runs.
static QString permissionDeniedMessage(const QString &fileName, PermissionDenied::Refused refused)
{
    // A refused folder search leaves it unknown whether the file exists, so this text must not say
    // that it does. Every other value of `refused` gets the text below, which does.
    if (refused == PermissionDenied::Refused::SearchingAFolder)
        return QCoreApplication::translate(
                   "Failure",
                   "Permission denied: %1\n\nThe program may not look into a folder on "
                   "the way to the file, so it cannot tell whether the file is there.")
            .arg(fileName);
    return QCoreApplication::translate(
               "Failure",
               "Permission denied: %1\n\nThe file exists, but the program may not read "
               "it.")
        .arg(fileName);
}

PermissionDenied::PermissionDenied(const QString &fileName, Refused refused)
    : Failure(permissionDeniedMessage(fileName, refused))
{
}

IsAFolder::IsAFolder(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Is a folder: %1\n\nThe name belongs to a folder; the program reads "
                  "a file of that name.")
                  .arg(fileName))
{
}

NotARegularFile::NotARegularFile(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Not a regular file: %1\n\nThe name belongs to a named pipe, a device "
                  "or a socket; the program reads only an ordinary file.")
                  .arg(fileName))
{
}

TooManyLinks::TooManyLinks(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Too many levels of links: %1\n\nThe name is a link that leads to "
                  "links without end, or through too many of them.")
                  .arg(fileName))
{
}

TooManyOpenFiles::TooManyOpenFiles(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure", "Too many open files: %1\n\nThe system could not open one more file.")
                  .arg(fileName))
{
}

InputOutputError::InputOutputError(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure", "Input/output error: %1\n\nThe file could not be read from its disk.")
                  .arg(fileName))
{
}

// The reason is put in as it comes and the template adds a full stop, so a reason that ends in one
// would show two.
CannotRead::CannotRead(const QString &fileName, const QString &reason)
    : Failure(
        QCoreApplication::translate("Failure", "Cannot read: %1\n\n%2.").arg(fileName, reason))
{
}

// The shift divides by 1048576 and rounds down: a limit of 67108864 bytes shows as 64 MiB, one of
// 1572864 as 1 MiB. The exact number of bytes stands beside it. Each chained arg() fills the
// lowest marker still left, so the order of the calls must follow the numbering.
FileTooLarge::FileTooLarge(const QString &fileName, qint64 size, qint64 limit)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "File too large: %1\n\nThe file holds %2 bytes or more; the program "
                  "reads files of up to %3 bytes (%4 MiB).")
                  .arg(fileName)
                  .arg(size)
                  .arg(limit)
                  .arg(limit >> 20))
{
}

// The limit appears twice in the text, but one arg() call fills both, as it replaces every
// occurrence of the lowest marker.
TooManyLines::TooManyLines(const QString &fileName, qint64 limit)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Too many lines in %1: more than %2.\n\nThe list holds at most %2 "
                  "lines.")
                  .arg(fileName)
                  .arg(limit))
{
}

OutOfMemory::OutOfMemory(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Out of memory reading %1\n\nThe file's lines did not fit in the "
                  "memory the program may use.")
                  .arg(fileName))
{
}

InputPastEndOfFile::InputPastEndOfFile(const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Input past end of file: %1\n\nThe file ended in the middle of a "
                  "pair of fields.")
                  .arg(fileName))
{
}

// A text from a file may be any length; the message shows its start.
static QString shortened(const QString &text)
{
    // Counted in UTF-16 units, as QString counts: a text of 60 stays whole, and one of 61 becomes
    // its first 60 and an ellipsis.
    constexpr qsizetype longest = 60;
    return text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
}

static QString typeMismatchMessage(const QString &text, const QString &fileName)
{
    // The file name is optional. The leading space belongs to this fragment, so that the heading
    // reads "Type mismatch in list.txt" with a name and "Type mismatch" without one.
    const QString where = fileName.isEmpty()
        ? QString()
        : QCoreApplication::translate("Failure", " in %1").arg(fileName);
    // One arg() call for both values, since the quoted text may itself hold something like "%1",
    // which must be shown as it is.
    return QCoreApplication::translate("Failure", "Type mismatch%1\n\n\"%2\" is not a number.")
        .arg(where, shortened(text));
}

TypeMismatch::TypeMismatch(const QString &text, const QString &fileName)
    : Failure(typeMismatchMessage(text, fileName))
{
}

// Takes the two numbers as texts, so the message quotes them as they were passed, each shortened
// on its own so that a long first one cannot crowd out the second.
Overflow::Overflow(const QString &first, const QString &second, const QString &fileName)
    : Failure(QCoreApplication::translate(
                  "Failure",
                  "Overflow in %1\n\n\"%2\" and \"%3\" add up to more than a number "
                  "can hold.")
                  .arg(fileName, shortened(first), shortened(second)))
{
}
