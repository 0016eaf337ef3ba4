// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/tilesearch.h"

namespace {

// An exact symbol first ("n" is nitrogen, not sodium), then the lowest atomic
// number whose symbol begins so.
const ElementRecord *matchOf(const QString &typed)
{
    const auto &records = ElementCatalogue::records();
    // The first character speaks for the whole string, because type() never mixes digits and
    // letters. Numbers must match in full.
    if (typed.front().isDigit()) {
        for (const ElementRecord &record : records)
            if (record.numberText() == typed)
                return &record;
        return nullptr;
    }
    for (const ElementRecord &record : records)
        if (record.symbolText().compare(typed, Qt::CaseInsensitive) == 0)
            return &record;
    for (const ElementRecord &record : records)
        if (record.symbolText().startsWith(typed, Qt::CaseInsensitive))
            return &record;
    return nullptr;
}

}

const ElementRecord *TileSearch::type(QChar key, qint64 atMilliseconds)
{
    if (!key.isLetterOrNumber())
        return nullptr;
    const bool paused = atMilliseconds - m_lastKey > pauseMilliseconds;
    m_lastKey = atMilliseconds;
    // The empty test must precede front(), which needs a character to read.
    if (paused || m_typed.isEmpty() || m_typed.front().isDigit() != key.isDigit())
        m_typed.clear();
    m_typed += key;
    const ElementRecord *found = matchOf(m_typed);
    // Retries with the newest key alone: "h" then "x" matches no symbol, so "x" starts over and
    // finds xenon. A single key is not retried, as the result would be the same.
    if (!found && m_typed.size() > 1) {
        m_typed = QString(key);
        found = matchOf(m_typed);
    }
    return found;
}
