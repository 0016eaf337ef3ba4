// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listreader.h"

#include "atoms/listlineparser.h"
#include "atoms/listlines.h"
#include "atoms/textencoding.h"
#include "common/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large blocks keep the cost per byte near that of the parsing itself.
constexpr qsizetype blockSize = qsizetype(1) << 18;

// The folder of the program's own data, in each data folder.
const QString programFolder = QStringLiteral("orbalis");

// What the program was doing when the system said no.
enum class Step { LookingAtTheName, OpeningOrReading };

[[noreturn]] void throwFailure(int error, const QString &fileName, Step step)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        throw FileNotFound(fileName);
    case EACCES:
    case EPERM:
        // Looking at a name needs only the folders on the way to be searched.
        throw PermissionDenied(fileName,
                               step == Step::LookingAtTheName
                                   ? PermissionDenied::Refused::SearchingAFolder
                                   : PermissionDenied::Refused::ReadingTheFile);
    case EISDIR:
        throw IsAFolder(fileName);
    case ELOOP:
        throw TooManyLinks(fileName);
    case EMFILE:
    case ENFILE:
        throw TooManyOpenFiles(fileName);
    case EIO:
        throw InputOutputError(fileName);
    default:
        throw CannotRead(fileName, QString::fromLocal8Bit(std::strerror(error)));
    }
}

void requireRegularFile(const struct stat &status, const QString &fileName)
{
    if (S_ISDIR(status.st_mode))
        throw IsAFolder(fileName);
    if (!S_ISREG(status.st_mode))
        throw NotARegularFile(fileName);
    if (status.st_size > dataFileSizeLimit)
        throw FileTooLarge(fileName, status.st_size, dataFileSizeLimit);
}

class OpenFile
{
public:
    OpenFile() = default;
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    ~OpenFile()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    int descriptor = -1;
};

// Opens a regular file for reading; false when nothing of that name exists
// and `absentIsFine`. The name is looked at before it is opened, because
// opening a device can itself do something, and a named pipe would wait for
// a writer; it is opened without waiting all the same and looked at again,
// in case the name changed in between.
bool openRegularFile(OpenFile &file, const QString &fileName, bool absentIsFine)
{
    const QByteArray path = QFile::encodeName(fileName);
    const auto absent = [absentIsFine](int error) {
        return absentIsFine && (error == ENOENT || error == ENOTDIR);
    };
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        if (absent(errno))
            return false;
        throwFailure(errno, fileName, Step::LookingAtTheName);
    }
    requireRegularFile(status, fileName);
    do
        file.descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (file.descriptor < 0 && errno == EINTR);
    if (file.descriptor < 0) {
        if (absent(errno))
            return false;
        throwFailure(errno, fileName, Step::OpeningOrReading);
    }
    if (::fstat(file.descriptor, &status) != 0)
        throwFailure(errno, fileName, Step::OpeningOrReading);
    requireRegularFile(status, fileName);
    const int flags = ::fcntl(file.descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(file.descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0)
        throwFailure(errno, fileName, Step::OpeningOrReading);
    return true;
}

class FileSource : public ByteSource
{
public:
    FileSource(int descriptor, const QString &fileName)
        : m_descriptor(descriptor), m_fileName(fileName)
    {
    }
    qsizetype read(char *into, qsizetype most) override
    {
        for (;;) {
            const ssize_t got = ::read(m_descriptor, into, std::size_t(most));
            if (got >= 0)
                return qsizetype(got);
            if (errno != EINTR)
                throwFailure(errno, m_fileName, Step::OpeningOrReading);
        }
    }
    void seek(qint64 offset) override
    {
        if (::lseek(m_descriptor, offset, SEEK_SET) != offset)
            throwFailure(errno, m_fileName, Step::OpeningOrReading);
    }

private:
    int m_descriptor;
    const QString &m_fileName;
};

// The file grows no larger than the limit while it is read, either.
void countRead(qint64 &total, qsizetype got, const QString &fileName)
{
    total += got;
    if (total > dataFileSizeLimit)
        throw FileTooLarge(fileName, total, dataFileSizeLimit);
}

// Decides the encoding from the first byte outside ASCII on: `rest` is what
// is left of the block, then the source is read on until the end or the first
// byte that is not UTF-8.
TextEncoding encodingOfRest(ByteSource &source, QByteArrayView rest, QByteArray &block,
                            qint64 total, const QString &fileName)
{
    Utf8Validator validator;
    if (!validator.feed(rest))
        return TextEncoding::Windows1252;
    for (;;) {
        const qsizetype got = source.read(block.data(), block.size());
        if (got == 0)
            return validator.validAtEnd() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        countRead(total, got, fileName);
        if (!validator.feed(QByteArrayView(block.constData(), got)))
            return TextEncoding::Windows1252;
    }
}

void readAll(ByteSource &source, const QString &fileName, ListLines &lines,
             const NumberSeparators &separators)
{
    ListLineParser parser(fileName, separators, lines);
    QByteArray block(blockSize, Qt::Uninitialized);
    qint64 total = 0;
    bool decided = false;
    for (;;) {
        const qsizetype got = source.read(block.data(), block.size());
        if (got == 0)
            break;
        countRead(total, got, fileName);
        const QByteArrayView bytes(block.constData(), got);
        // ASCII reads alike in both encodings, so it is parsed at once; the
        // rest of the file is read twice only once it holds something else.
        const qsizetype ascii = decided ? got : asciiPrefixLength(bytes);
        if (ascii == got) {
            parser.feed(bytes);
            continue;
        }
        parser.feed(bytes.first(ascii));
        const qint64 resumeAt = total - got + ascii;
        parser.setEncoding(encodingOfRest(source, bytes.sliced(ascii), block, total, fileName));
        decided = true;
        source.seek(resumeAt);
        total = resumeAt;
    }
    parser.finish();
    lines.finishFilling();
}

// The folder the program was started from, as a message names it. Qt gives
// no name for a folder whose path is longer than the system's limit
// (PATH_MAX); the C library still finds one, shown by its two ends.
QString workingFolderForMessages()
{
    const QString path = QDir::currentPath();
    if (!path.isEmpty())
        return path;
    char *const found = ::getcwd(nullptr, 0);
    if (!found)
        return QCoreApplication::translate("Failure", "a folder whose path the system cannot give");
    const QString whole = QFile::decodeName(found);
    std::free(found);
    constexpr qsizetype end = 64;
    if (whole.size() <= 2 * end)
        return whole;
    return whole.left(end) + QChar(0x2026) + whole.right(end);
}

}

QString dataFileName()
{
    return QStringLiteral("econf.db");
}

QStringList installedDataFolders()
{
    QStringList folders;
    const auto add = [&folders](const QString &base) {
        if (!QDir::isAbsolutePath(base))
            return;
        const QString folder = QDir::cleanPath(base + u'/' + programFolder);
        if (!folders.contains(folder))
            folders << folder;
    };
    const QString dataHome = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    add(QDir::isAbsolutePath(dataHome) ? dataHome
                                       : QDir::homePath() + QStringLiteral("/.local/share"));
    const QString dataDirs = QFile::decodeName(qgetenv("XDG_DATA_DIRS"));
    const QStringList systemFolders = dataDirs.isEmpty()
        ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
        : dataDirs.split(u':', Qt::SkipEmptyParts);
    for (const QString &folder : systemFolders)
        add(folder);
    return folders;
}

void readListLines(ByteSource &source, const QString &fileName, ListLines &lines,
                   const NumberSeparators &separators)
{
    try {
        readAll(source, fileName, lines, separators);
    } catch (const std::bad_alloc &) {
        // What was read is let go first, so that the failure can be told.
        lines.discard();
        throw OutOfMemory(fileName);
    }
}

void readListLines(const QString &fileName, ListLines &lines, const NumberSeparators &separators)
{
    OpenFile file;
    openRegularFile(file, fileName, false);
    FileSource source(file.descriptor, fileName);
    readListLines(source, fileName, lines, separators);
}

void readDataFile(const QString &name, ListLines &lines, const NumberSeparators &separators)
{
    OpenFile file;
    QString found;
    if (openRegularFile(file, name, true)) {
        found = name;
    } else {
        const QStringList folders = installedDataFolders();
        for (const QString &folder : folders) {
            const QString path = folder + u'/' + name;
            if (openRegularFile(file, path, true)) {
                found = path;
                break;
            }
        }
        if (found.isEmpty())
            throw FileNotFound(name, workingFolderForMessages(), folders);
    }
    FileSource source(file.descriptor, found);
    readListLines(source, found, lines, separators);
}
