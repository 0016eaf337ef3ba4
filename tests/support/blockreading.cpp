// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockreading.h"

#include "atoms/listreader.h"
#include "common/failure.h"

#include <algorithm>
#include <cstring>

namespace {

// Lines may be megabytes long; a message shows their start.
QString shown(const QString &text)
{
    // The limit counts UTF-16 units: a text of 100 gives its first 80, the closing quote and three
    // dots, while one of exactly 80 is shown whole.
    constexpr qsizetype most = 80;
    return u'"' + text.left(most)
        + (text.size() > most ? QStringLiteral("\"...") : QStringLiteral("\""));
}

// Bytes in memory, handed out at most `blockSize` at a time.
class BlockSource : public ByteSource
{
public:
    // The view doesn't own its bytes, so the caller's buffer must outlive this source.
    BlockSource(QByteArrayView bytes, qsizetype blockSize) : m_bytes(bytes), m_blockSize(blockSize)
    {
    }
    qsizetype read(char *into, qsizetype most) override
    {
        // The smallest of the caller's room, the block size and what is left: 10 bytes in blocks
        // of 4 come as 4, 4, 2 and then 0, provided the caller has room for 4.
        const qsizetype count = std::min({most, m_blockSize, m_bytes.size() - m_at});
        if (count > 0)
            std::memcpy(into, m_bytes.data() + m_at, std::size_t(count));
        m_at += count;
        return count;
    }
    void seek(qint64 offset) override { m_at = qsizetype(offset); }

private:
    QByteArrayView m_bytes;
    qsizetype m_blockSize;
    qsizetype m_at = 0;
};

}

QStringList linesOf(const ListLines &lines)
{
    QStringList all;
    all.reserve(lines.count());
    for (qsizetype row = 0; row < lines.count(); ++row)
        all << lines.line(row);
    return all;
}

ReadOutcome outcomeOf(const std::function<void(ListLines &)> &read)
{
    ReadOutcome outcome;
    ListLines lines;
    try {
        // The list is declared outside the try, so lines added before a Failure are still
        // collected below. Other exceptions pass through to the caller.
        read(lines);
    } catch (const Failure &failure) {
        outcome.failure = failure.message();
    }
    outcome.lines = linesOf(lines);
    return outcome;
}

ReadOutcome readInBlocks(QByteArrayView bytes, qsizetype blockSize,
                         const NumberSeparators &separators)
{
    return outcomeOf([&](ListLines &lines) {
        // A block size of 0 would make each read return 0 and hide the bytes, so it is raised to
        // 1.
        BlockSource source(bytes, std::max<qsizetype>(blockSize, 1));
        readListLines(source, QStringLiteral("econf.db"), lines, separators);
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
        // Both texts go into one arg() call, so a "%3" inside a data line isn't taken for a
        // placeholder.
        if (whole.lines[i] != pieces.lines[i])
            return QStringLiteral("line %1 reads %2 in blocks, %3 whole")
                .arg(i + 1)
                .arg(shown(pieces.lines[i]), shown(whole.lines[i]));
    }
    if (whole.lines.size() != pieces.lines.size())
        return QStringLiteral("%1 lines in blocks, %2 whole")
            .arg(pieces.lines.size())
            .arg(whole.lines.size());
    if (whole.failure != pieces.failure)
        return QStringLiteral("the failure is %1 in blocks, %2 whole")
            .arg(shown(pieces.failure), shown(whole.failure));
    return {};
}
