#pragma once

#include <QString>
#include <stdexcept>

// The failures a user can meet. Model code throws them; only the application's
// event dispatch catches them, shows the message and ends the program.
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
};

class PermissionDenied : public Failure
{
public:
    explicit PermissionDenied(const QString &fileName);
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
