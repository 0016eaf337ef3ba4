#pragma once

// Shared with the fuzz targets, so it needs nothing of Qt Test.

#include "atoms/listlineparser.h"
#include "common/numbertext.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

// What one reading of a data file gave: its lines, and the message of the
// failure that ended it (empty when none did).
struct ReadOutcome
{
    QStringList lines;
    QString failure;
};

// Runs `read`, collecting the lines it hands on; a Failure becomes its message.
ReadOutcome outcomeOf(const std::function<void(const ListLineSink &)> &read);

// The data file's parser fed `bytes` in blocks of `blockSize`, in the encoding
// the whole of them decides, under the file name "econf.db".
ReadOutcome readInBlocks(QByteArrayView bytes, qsizetype blockSize,
                         const NumberSeparators &separators);
// The same in one block.
ReadOutcome readWhole(QByteArrayView bytes, const NumberSeparators &separators);

// Empty when `pieces` gave the lines and the failure of `whole`; otherwise the
// first difference, for the test's message.
QString differenceBetween(const ReadOutcome &whole, const ReadOutcome &pieces);
