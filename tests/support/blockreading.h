// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared with the fuzz targets, so it needs nothing of Qt Test.

#include "atoms/listlines.h"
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

// Every line of the list, in order.
QStringList linesOf(const ListLines &lines);

// Runs `read` into a list of its own, whose lines it collects; a Failure
// becomes its message.
ReadOutcome outcomeOf(const std::function<void(ListLines &)> &read);

// The reader over `bytes` given in blocks of `blockSize`, as it reads a file,
// under the file name "econf.db".
ReadOutcome readInBlocks(QByteArrayView bytes, qsizetype blockSize,
                         const NumberSeparators &separators);
// The same in one block.
ReadOutcome readWhole(QByteArrayView bytes, const NumberSeparators &separators);

// Empty when `pieces` gave the lines and the failure of `whole`; otherwise the
// first difference, for the test's message.
QString differenceBetween(const ReadOutcome &whole, const ReadOutcome &pieces);
