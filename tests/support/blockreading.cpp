#include "blockreading.h"

#include "atoms/textencoding.h"
#include "common/failure.h"

#include <algorithm>

namespace {

// Lines may be megabytes long; a message shows their start.
QString shown(const QString &text)
{
    constexpr qsizetype most = 80;
    return u'"' + text.left(most) + (text.size() > most ? QStringLiteral("\"...") : QStringLiteral("\""));
}

}

ReadOutcome outcomeOf(const std::function<void(const ListLineSink &)> &read)
{
    ReadOutcome outcome;
    try {
        read([&outcome](const QString &line) { outcome.lines << line; });
    } catch (const Failure &failure) {
        outcome.failure = failure.message();
    }
    return outcome;
}

ReadOutcome readInBlocks(QByteArrayView bytes, qsizetype blockSize,
                         const NumberSeparators &separators)
{
    return outcomeOf([&](const ListLineSink &sink) {
        ListLineParser parser(QStringLiteral("econf.db"), separators, sink);
        parser.setEncoding(encodingOf(bytes));
        for (qsizetype at = 0; at < bytes.size(); at += blockSize)
            parser.feed(bytes.sliced(at, std::min(blockSize, bytes.size() - at)));
        parser.finish();
    });
}

ReadOutcome readWhole(QByteArrayView bytes, const NumberSeparators &separators)
{
    return readInBlocks(bytes, std::max<qsizetype>(bytes.size(), 1), separators);
}

QString differenceBetween(const ReadOutcome &whole, const ReadOutcome &pieces)
{
    const qsizetype common = std::min(whole.lines.size(), pieces.lines.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (whole.lines[i] != pieces.lines[i])
            return QStringLiteral("line %1 reads %2 in blocks, %3 whole")
                .arg(i + 1).arg(shown(pieces.lines[i]), shown(whole.lines[i]));
    }
    if (whole.lines.size() != pieces.lines.size())
        return QStringLiteral("%1 lines in blocks, %2 whole")
            .arg(pieces.lines.size()).arg(whole.lines.size());
    if (whole.failure != pieces.failure)
        return QStringLiteral("the failure is %1 in blocks, %2 whole")
            .arg(shown(pieces.failure), shown(whole.failure));
    return {};
}
