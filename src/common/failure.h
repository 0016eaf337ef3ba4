// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

// The failures a user can meet. Model code throws them; the window that called
// the model catches them and hands them to the one function that shows the
// message and ends the program.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message);
    QString message() const;
};

class FileNotFound : public Failure
{
public:
    explicit FileNotFound(const QString &fileName);
    // Not in the working folder, nor in any of `places`, the folders of the
    // installed copy, which the message lists.
    FileNotFound(const QString &fileName, const QString &workingFolder, const QStringList &places);
};

class PermissionDenied : public Failure
{
public:
    // What the system refused: to read the file, or to look into a folder on
    // the way to it, which leaves unknown whether the file is there at all.
    enum class Refused { ReadingTheFile, SearchingAFolder };
    explicit PermissionDenied(const QString &fileName, Refused refused = Refused::ReadingTheFile);
};

class IsAFolder : public Failure
{
public:
    explicit IsAFolder(const QString &fileName);
};

// A named pipe, a device or a socket: reading one could wait for ever or
// never end.
class NotARegularFile : public Failure
{
public:
    explicit NotARegularFile(const QString &fileName);
};

class TooManyLinks : public Failure
{
public:
    explicit TooManyLinks(const QString &fileName);
};

class TooManyOpenFiles : public Failure
{
public:
    explicit TooManyOpenFiles(const QString &fileName);
};

class InputOutputError : public Failure
{
public:
    explicit InputOutputError(const QString &fileName);
};

// Any other reason the system gives for not opening or reading a file, in its
// own words.
class CannotRead : public Failure
{
public:
    CannotRead(const QString &fileName, const QString &reason);
};

class FileTooLarge : public Failure
{
public:
    // `size` is what the file holds, or at least what was read of it.
    FileTooLarge(const QString &fileName, qint64 size, qint64 limit);
};

// More list lines than the list can hold.
class TooManyLines : public Failure
{
public:
    TooManyLines(const QString &fileName, qint64 limit);
};

// The memory for the file's lines ran out while it was read.
class OutOfMemory : public Failure
{
public:
    explicit OutOfMemory(const QString &fileName);
};

class InputPastEndOfFile : public Failure
{
public:
    explicit InputPastEndOfFile(const QString &fileName);
};

class TypeMismatch : public Failure
{
public:
    // `text` is what would not read as a number; `fileName` is empty when the
    // text did not come from a file.
    explicit TypeMismatch(const QString &text, const QString &fileName = QString());
};

// Two numbers whose sum lies beyond the range of a number.
class Overflow : public Failure
{
public:
    Overflow(const QString &first, const QString &second, const QString &fileName);
};
