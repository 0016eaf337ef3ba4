// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlineparser.h"

#include "atoms/listlines.h"
#include "common/failure.h"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+';
}

// The first of three bytes from `from` on, or `end`. Fields are long runs of
// ordinary bytes, so the search goes sixteen bytes at a time where the
// processor allows.
template<char A, char B, char C>
const char *findAny(const char *from, const char *end)
{
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi8(A);
    const __m128i b = _mm_set1_epi8(B);
    const __m128i c = _mm_set1_epi8(C);
    for (; end - from >= 16; from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, a), _mm_cmpeq_epi8(bytes, b)),
            _mm_cmpeq_epi8(bytes, c));
        if (const int mask = _mm_movemask_epi8(hits))
            return from + __builtin_ctz(unsigned(mask));
    }
#endif
    while (from < end && *from != A && *from != B && *from != C)
        ++from;
    return from;
}

const char *findPlainEnd(const char *from, const char *end)
{
    return findAny<',', '\r', '\n'>(from, end);
}

const char *findQuotedEnd(const char *from, const char *end)
{
    return findAny<'"', '\r', '\n'>(from, end);
}

const QByteArrayView byteOrderMark("\xef\xbb\xbf");

}

ListLineParser::ListLineParser(QString fileName, NumberSeparators separators, ListLines &lines)
    : m_fileName(std::move(fileName)), m_separators(std::move(separators)),
      m_asciiSeparators(AsciiSeparators::of(m_separators)), m_lines(lines)
{
}

void ListLineParser::setEncoding(TextEncoding encoding)
{
    m_encoding = encoding;
    m_rowsMayBeUtf8 = encoding == TextEncoding::Utf8;
    m_lines.setSingleByteText(encoding == TextEncoding::Windows1252
                                  ? ListLines::SingleByteText::Windows1252
                                  : ListLines::SingleByteText::Latin1);
}

void ListLineParser::feed(QByteArrayView bytes)
{
    if (m_atFileStart && m_encoding == TextEncoding::Utf8) {
        // A byte-order mark opens the file, not its first field; its three
        // bytes may come in more than one block.
        if (m_fileStart.isEmpty() && !bytes.isEmpty() && bytes.front() != byteOrderMark.front()) {
            m_atFileStart = false;
        } else {
            m_fileStart.append(bytes);
            if (m_fileStart.size() < byteOrderMark.size() && byteOrderMark.startsWith(m_fileStart))
                return;
            m_atFileStart = false;
            const QByteArray start = std::exchange(m_fileStart, QByteArray());
            const QByteArrayView rest = QByteArrayView(start).startsWith(byteOrderMark)
                ? QByteArrayView(start).sliced(byteOrderMark.size())
                : QByteArrayView(start);
            parse(rest.data(), rest.data() + rest.size());
            return;
        }
    }
    m_atFileStart = false;
    parse(bytes.data(), bytes.data() + bytes.size());
}

void ListLineParser::parse(const char *at, const char *const end)
{
    while (at < end) {
        switch (m_phase) {
        case Phase::SeekingField:
            while (at < end && (isSpaceOrTab(*at) || isLineEnd(*at)))
                ++at;
            if (at == end)
                break;
            at = readShortPairs(at, end);
            if (at == end || isSpaceOrTab(*at) || isLineEnd(*at))
                break;
            if (const char *next = readPlainPair(at, end)) {
                // Line after line of plain pairs, without the way round.
                do
                    at = readShortPairs(next, end);
                while (at < end && !isSpaceOrTab(*at) && !isLineEnd(*at)
                       && (next = readPlainPair(at, end)));
                break;
            }
            beginField(*at++);
            break;
        case Phase::SeekingFieldAfterComma:
            while (at < end && isSpaceOrTab(*at))
                ++at;
            if (at < end && isLineEnd(*at)) {
                m_fieldQuoted = false;
                endField(FieldEnd::LineEnd);
                ++at;
            } else if (at < end) {
                beginField(*at++);
            }
            break;
        case Phase::InPlain: {
            const char *const stop = findPlainEnd(at, end);
            m_lines.appendToOpenRow(at, stop - at);
            at = stop;
            if (at < end)
                endField(*at++ == ',' ? FieldEnd::Comma : FieldEnd::LineEnd);
            break;
        }
        case Phase::InQuoted: {
            const char *const stop = findQuotedEnd(at, end);
            m_lines.appendToOpenRow(at, stop - at);
            at = stop;
            if (at < end) {
                if (*at == '"')
                    m_phase = Phase::SkippingAfterQuote;
                else
                    endField(FieldEnd::LineEnd);
                ++at;
            }
            break;
        }
        case Phase::SkippingAfterQuote:
            at = findPlainEnd(at, end);
            if (at < end)
                endField(*at++ == ',' ? FieldEnd::Comma : FieldEnd::LineEnd);
            break;
        }
    }
}

// The commonest file is line after line of short plain pairs, "first,second"
// and a line feed (or CR LF) within sixteen bytes: such lines are read here,
// sixteen bytes at a time, as readPlainPair would read them one by one. A
// line that holds a blank, a quote, a carriage return of its own, a byte
// outside ASCII in a file that may be UTF-8, other than one comma, that may
// begin with a number or that runs past the bytes read, is left where it
// starts for the steps that read every line. Gives where reading goes on.
const char *ListLineParser::readShortPairs(const char *at, const char *end)
{
#if defined(__SSE2__)
    const auto equal = [](__m128i bytes, char c) {
        return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
    };
    // Thirty-two bytes ahead: a row is written with two loads of sixteen,
    // the second from the byte after its comma.
    while (!m_inSecondField && end - at >= 32) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        unsigned lineFeeds = equal(bytes, '\n');
        if (lineFeeds == 0)
            break;
        const unsigned commas = equal(bytes, ',');
        // A carriage return just before a line feed ends the line with it (the
        // line feed then ends an empty line, which is passed over); any other
        // takes the long way.
        const unsigned returns = equal(bytes, '\r');
        const unsigned returnsBeforeFeeds = returns & (lineFeeds >> 1);
        unsigned others = equal(bytes, ' ') | equal(bytes, '\t') | equal(bytes, '"')
            | (returns & ~returnsBeforeFeeds);
        if (m_rowsMayBeUtf8)
            others |= unsigned(_mm_movemask_epi8(bytes));
        // Digits, '+' and '-': a first field that may be a number, which
        // emitLine writes as the listing shows numbers.
        const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('0' - 1)),
                                             _mm_cmplt_epi8(bytes, _mm_set1_epi8('9' + 1)));
        const unsigned numberStarts = unsigned(_mm_movemask_epi8(digits)) | equal(bytes, '+')
            | equal(bytes, '-');
        // The rows are written one after another past the open row's end,
        // each by two stores of sixteen, the second over the first's rest:
        // sixteen bytes hold eight lines at most, and their text ends within
        // fourteen bytes of the first, so 32 bytes of room take every store.
        char *const rows = m_lines.openRowSpace(32);
        char *row = rows;
        uchar lengths[8];
        int count = 0;
        int start = 0;
        unsigned read = 0; // the bytes of the rows kept, with their line feeds
        bool stopped = false;
        while (lineFeeds != 0) {
            const int lineFeed = __builtin_ctz(lineFeeds);
            // The bytes before this line feed and after the last.
            const unsigned line = (lineFeeds - 1) & ~lineFeeds & ~read;
            const unsigned comma = commas & line;
            if (comma == 0 || (comma & (comma - 1)) != 0 || (others & line) != 0
                || (numberStarts >> start & 1) != 0) {
                stopped = true;
                break;
            }
            const int commaAt = __builtin_ctz(comma);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + start)));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + (commaAt - start)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + commaAt + 1)));
            const int length = lineFeed - start - 1 - int(returnsBeforeFeeds >> (lineFeed - 1) & 1);
            row += length;
            lengths[count++] = uchar(length);
            start = lineFeed + 1;
            read |= lineFeeds ^ (lineFeeds - 1);
            lineFeeds &= lineFeeds - 1;
        }
        // Rows past the list's capacity are left to the steps that refuse them.
        if (m_lines.count() + count > m_lines.capacity())
            return at;
        m_lines.growOpenRow(row - rows);
        m_lines.closeShortRows(lengths, count);
        at += start;
        if (stopped)
            break;
    }
#endif
    return at;
}

// Most lines are one pair of plain fields, "first,second": such a line is
// read here whole, as the steps below would read it, and the rest are left
// to them. Gives where reading goes on, or null.
Q_ALWAYS_INLINE const char *ListLineParser::readPlainPair(const char *at, const char *end)
{
    if (m_inSecondField || *at == '"')
        return nullptr;
    const char *comma = nullptr;
    const char *lineEnd = nullptr;
#if defined(__SSE2__)
    // A short line is found in one load: its line end, and one comma before.
    if (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
        const unsigned commas = unsigned(
            _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(','))));
        const unsigned ends = unsigned(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')),
                                           _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')))));
        if (ends != 0) {
            const int endIndex = __builtin_ctz(ends);
            const unsigned before = commas & ((1u << endIndex) - 1);
            if (before == 0 || (before & (before - 1)) != 0)
                return nullptr;
            comma = at + __builtin_ctz(before);
            lineEnd = at + endIndex;
        }
    }
#endif
    if (!comma) {
        comma = findPlainEnd(at, end);
        if (comma == end || *comma != ',')
            return nullptr;
        lineEnd = findPlainEnd(comma + 1, end);
        if (lineEnd == end || *lineEnd == ',')
            return nullptr;
    }
    const char *const second = comma + 1;
    // Blanks around either field are passed over or trimmed, and a quote
    // opening the second makes it quoted: those take the long way.
    if ((comma > at && isSpaceOrTab(comma[-1]))
        || (second < lineEnd && (isSpaceOrTab(*second) || *second == '"'))
        || (lineEnd > second && isSpaceOrTab(lineEnd[-1])))
        return nullptr;
    m_firstSize = comma - at;
    m_firstQuoted = false;
#if defined(__SSE2__)
    // A line of sixteen bytes or fewer, with sixteen to read after its comma,
    // is written as two stores of sixteen, the second over the first's rest.
    if (lineEnd - at < 16 && end - second >= 16) {
        char *const row = m_lines.openRowSpace(32);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(row + m_firstSize),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(second)));
        m_lines.growOpenRow(m_firstSize + (lineEnd - second));
    } else
#endif
    {
        m_lines.appendToOpenRow(at, comma - at);
        m_lines.appendToOpenRow(second, lineEnd - second);
    }
    // A first field that cannot be a number needs none of emitLine's tests.
    if ((comma == at || !isNumberStart(*at)) && !m_rowsMayBeUtf8 && !m_lines.isFull())
        m_lines.closeRow();
    else
        emitLine();
    return lineEnd + 1;
}

// Takes the field's first byte: the opening quote, or the first of a plain
// field's text, which may also be the comma or line end that ends it at once.
void ListLineParser::beginField(char first)
{
    m_fieldQuoted = first == '"';
    m_phase = m_fieldQuoted ? Phase::InQuoted : Phase::InPlain;
    if (m_fieldQuoted)
        return;
    if (first == ',' || isLineEnd(first))
        endField(first == ',' ? FieldEnd::Comma : FieldEnd::LineEnd);
    else
        m_lines.appendToOpenRow(&first, 1);
}

void ListLineParser::endField(FieldEnd end)
{
    if (!m_fieldQuoted) {
        const QByteArrayView row = m_lines.openRow();
        qsizetype size = row.size();
        const qsizetype fieldStart = m_inSecondField ? m_firstSize : 0;
        if (size > fieldStart && isSpaceOrTab(row[size - 1])) {
            while (size > fieldStart && isSpaceOrTab(row[size - 1]))
                --size;
            m_lines.truncateOpenRow(size);
        }
    }
    if (m_inSecondField) {
        emitLine();
    } else {
        m_firstSize = m_lines.openRowSize();
        m_firstQuoted = m_fieldQuoted;
        m_inSecondField = true;
    }
    m_phase = end == FieldEnd::Comma ? Phase::SeekingFieldAfterComma : Phase::SeekingField;
}

void ListLineParser::emitLine()
{
    if (m_lines.isFull())
        throw TooManyLines(m_fileName, m_lines.capacity());
    m_inSecondField = false;
    // A text or empty first value is already joined to the second text.
    const QByteArrayView row = m_lines.openRow();
    const QByteArrayView first = row.first(m_firstSize);
    if (!m_firstQuoted && m_firstSize > 0 && isPlainNumber(first))
        keepNumberLine(first, row.sliced(m_firstSize));
    else if (m_rowsMayBeUtf8 && asciiPrefixLength(row) < row.size())
        m_lines.closeRowFromUtf8();
    else
        m_lines.closeRow();
}

void ListLineParser::keepNumberLine(QByteArrayView first, QByteArrayView second)
{
    char line[longestNumberPairLine];
    const qsizetype length = writeNumberPairLine(first, second, m_asciiSeparators, m_encoding,
                                                 line);
    if (length >= 0) {
        m_lines.truncateOpenRow(0);
        m_lines.appendToOpenRow(line, length);
        m_lines.closeRow();
        return;
    }
    m_lines.closeRowAs(numberPairLine(first, decoded(second), m_separators, m_fileName));
}

QString ListLineParser::decoded(QByteArrayView bytes) const
{
    return m_encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

void ListLineParser::finish()
{
    if (!m_fileStart.isEmpty()) {
        const QByteArray start = std::exchange(m_fileStart, QByteArray());
        parse(start.data(), start.data() + start.size());
    }
    // The field after a last comma is empty, and counts like any other.
    if (m_phase == Phase::SeekingFieldAfterComma)
        m_fieldQuoted = false;
    if (m_phase != Phase::SeekingField)
        endField(FieldEnd::EndOfInput);
    if (m_inSecondField)
        throw InputPastEndOfFile(m_fileName);
}
