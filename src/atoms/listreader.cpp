#include "atoms/listreader.h"

#include "common/failure.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Large blocks keep the cost per byte near that of the decoding itself.
constexpr qsizetype blockSize = qsizetype(1) << 18;

void openForReading(QFile &file, const QString &fileName)
{
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    // exists() follows links, so a dangling link is as absent as a missing file;
    // a folder of that name cannot be read as a file.
    if (!QFileInfo::exists(fileName))
        throw FileNotFound(fileName);
    throw PermissionDenied(fileName);
}

}

QString dataFileName()
{
    return QStringLiteral("econf.db");
}

void readListLines(const QString &fileName, const ListLineSink &onLine,
                   const NumberSeparators &separators)
{
    QFile file(fileName);
    openForReading(file, fileName);
    ListLineParser parser(fileName, separators, onLine);
    QByteArray block(blockSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got < 0)
            throw Failure(QStringLiteral("Device I/O error: %1\n\n%2")
                              .arg(fileName, file.errorString()));
        if (got == 0)
            break;
        parser.feed(QByteArrayView(block.constData(), got));
    }
    parser.finish();
}

void readListLines(const ListLineSink &onLine)
{
    readListLines(dataFileName(), onLine);
}
