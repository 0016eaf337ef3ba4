#include "atoms/listreader.h"

#include "atoms/textencoding.h"
#include "common/failure.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large blocks keep the cost per byte near that of the decoding itself.
constexpr qsizetype blockSize = qsizetype(1) << 18;

[[noreturn]] void throwFailure(int error, const QString &fileName)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        throw FileNotFound(fileName);
    case EACCES:
    case EPERM:
        throw PermissionDenied(fileName);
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
    struct stat status;
    if (::stat(path.constData(), &status) != 0) {
        if (errno == ENOENT && absentIsFine)
            return false;
        throwFailure(errno, fileName);
    }
    requireRegularFile(status, fileName);
    do
        file.descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (file.descriptor < 0 && errno == EINTR);
    if (file.descriptor < 0) {
        if (errno == ENOENT && absentIsFine)
            return false;
        throwFailure(errno, fileName);
    }
    if (::fstat(file.descriptor, &status) != 0)
        throwFailure(errno, fileName);
    requireRegularFile(status, fileName);
    const int flags = ::fcntl(file.descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(file.descriptor, F_SETFL, flags & ~O_NONBLOCK) < 0)
        throwFailure(errno, fileName);
    return true;
}

qsizetype readBlock(int descriptor, QByteArray &block, const QString &fileName)
{
    for (;;) {
        const ssize_t got = ::read(descriptor, block.data(), std::size_t(block.size()));
        if (got >= 0)
            return qsizetype(got);
        if (errno != EINTR)
            throwFailure(errno, fileName);
    }
}

// The file grows no larger than the limit while it is read, either.
void countRead(qint64 &total, qsizetype got, const QString &fileName)
{
    total += got;
    if (total > dataFileSizeLimit)
        throw FileTooLarge(fileName, total, dataFileSizeLimit);
}

// Decides the encoding from the first byte outside ASCII on: `rest` is what
// is left of the block, then the file is read on until the end or the first
// byte that is not UTF-8.
TextEncoding encodingOfRest(int descriptor, QByteArrayView rest, QByteArray &block,
                            qint64 total, const QString &fileName)
{
    Utf8Validator validator;
    if (!validator.feed(rest))
        return TextEncoding::Windows1252;
    for (;;) {
        const qsizetype got = readBlock(descriptor, block, fileName);
        if (got == 0)
            return validator.validAtEnd() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        countRead(total, got, fileName);
        if (!validator.feed(QByteArrayView(block.constData(), got)))
            return TextEncoding::Windows1252;
    }
}

void readOpenFile(int descriptor, const QString &fileName, const ListLineSink &onLine,
                  const NumberSeparators &separators)
{
    ListLineParser parser(fileName, separators, onLine);
    QByteArray block(blockSize, Qt::Uninitialized);
    qint64 total = 0;
    bool decided = false;
    for (;;) {
        const qsizetype got = readBlock(descriptor, block, fileName);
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
        parser.setEncoding(
            encodingOfRest(descriptor, bytes.sliced(ascii), block, total, fileName));
        decided = true;
        if (::lseek(descriptor, resumeAt, SEEK_SET) != resumeAt)
            throwFailure(errno, fileName);
        total = resumeAt;
    }
    parser.finish();
}

}

QString dataFileName()
{
    return QStringLiteral("econf.db");
}

QStringList installedDataFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
}

void readListLines(const QString &fileName, const ListLineSink &onLine,
                   const NumberSeparators &separators)
{
    OpenFile file;
    openRegularFile(file, fileName, false);
    readOpenFile(file.descriptor, fileName, onLine, separators);
}

void readDataFile(const QString &name, const ListLineSink &onLine,
                  const NumberSeparators &separators)
{
    OpenFile file;
    if (openRegularFile(file, name, true)) {
        readOpenFile(file.descriptor, name, onLine, separators);
        return;
    }
    const QString installed = QStandardPaths::locate(QStandardPaths::AppDataLocation, name);
    if (!installed.isEmpty() && openRegularFile(file, installed, true)) {
        readOpenFile(file.descriptor, installed, onLine, separators);
        return;
    }
    throw FileNotFound(name, QDir::currentPath(), installedDataFolders());
}
