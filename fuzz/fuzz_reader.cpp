// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/textencoding.h"
#include "blockreading.h"
#include "fuzzcheck.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>

// The first byte chooses the number settings and a block size; the rest is a
// data file, read in the encoding its whole decides. Read whole and in blocks,
// it must give the same lines or the same named failure, and no list line may
// hold a line end. The encoding checked in blocks must agree with the whole.
namespace {

bool isNamedFailure(const QString &message)
{
    return message.startsWith(QStringLiteral("Input past end of file: econf.db"))
        || message.startsWith(QStringLiteral("Type mismatch in econf.db"))
        || message.startsWith(QStringLiteral("Overflow in econf.db"))
        || message.startsWith(QStringLiteral("File too large: econf.db"));
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto &settings = FuzzCheck::settings();
    const NumberSeparators &separators = settings[data[0] % settings.size()];
    const qsizetype blockSize = 1 + data[0] / settings.size() % 16;
    const QByteArrayView file(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    Utf8Validator wholeFile;
    wholeFile.feed(file);
    Utf8Validator validator;
    for (qsizetype at = 0; at < file.size(); at += blockSize)
        validator.feed(file.sliced(at, std::min(blockSize, file.size() - at)));
    FuzzCheck::require(validator.validAtEnd() == wholeFile.validAtEnd(),
                       "the block size changes the encoding");
    QStringDecoder qtDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = qtDecoder(file);
    FuzzCheck::require(qtDecoder.hasError() != wholeFile.validAtEnd(),
                       "the encoding check and Qt's decoder disagree on UTF-8");

    const ReadOutcome whole = readWhole(file, separators);
    const QString difference = differenceBetween(whole, readInBlocks(file, blockSize, separators));
    if (!difference.isEmpty())
        FuzzCheck::require(
            false, qPrintable(QStringLiteral("the block size changes the reading: ") + difference));
    FuzzCheck::require(whole.failure.isEmpty() || isNamedFailure(whole.failure),
                       "a failure without its name and file");
    for (const QString &line : whole.lines)
        FuzzCheck::require(!line.contains(u'\r') && !line.contains(u'\n'),
                           "a line end in a list line");
    return 0;
}
