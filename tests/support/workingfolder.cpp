// SPDX-License-Identifier: GPL-3.0-or-later

#include "workingfolder.h"

#include "atoms/listreader.h"

#include <QDir>
#include <QFile>

// Moves the process into a temporary folder, remembering the old one for the destructor, and puts
// data files there for the program to read.
WorkingFolder::WorkingFolder() : m_before(QDir::currentPath())
{
    m_entered = m_folder.isValid() && QDir::setCurrent(m_folder.path());
}

WorkingFolder::~WorkingFolder()
{
    // Left before the folder is removed with its contents.
    if (m_entered)
        QDir::setCurrent(m_before);
}

bool WorkingFolder::writeDataFile(const QByteArray &bytes) const
{
    return writeWholeFile(m_folder.filePath(dataFileName()), bytes);
}

bool WorkingFolder::copyShippedDataFile() const
{
    // QFile::copy() doesn't overwrite, so this returns false if the data file is already there.
    return QFile::copy(QStringLiteral(ORBALIS_SOURCE_DIR "/data/econf.db"),
                       m_folder.filePath(dataFileName()));
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Writing may only fill the buffer; flush() brings out errors such as a full disk.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size() && file.flush();
}
