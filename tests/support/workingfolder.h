// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty folder made the working folder for as long as this lives; the
// folder the test was in is the working folder again afterwards. Make the next
// one only once the last is gone (std::optional::emplace does so), or it would
// leave the working folder as it found it: inside the old one.
class WorkingFolder
{
public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

    // True once the folder is made and is the working folder.
    bool isValid() const { return m_entered; }
    QString path() const { return m_folder.path(); }

    // Writes `bytes` as the data file here; false unless all were written.
    bool writeDataFile(const QByteArray &bytes) const;
    // Copies the data file the program ships here; false when it could not.
    bool copyShippedDataFile() const;

private:
    QTemporaryDir m_folder;
    QString m_before;
    bool m_entered = false;
};

// Writes `bytes` to the file at `path`, replacing what it held; false unless
// all were written.
bool writeWholeFile(const QString &path, const QByteArray &bytes);
