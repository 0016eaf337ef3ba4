// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/listlines.h"

#include "atoms/textencoding.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace {

// Characters that the single bytes stand for whichever way they are read:
// ASCII, and the upper half of Latin-1, which Windows-1252 shares.
bool isSingleByte(char16_t c, ListLines::SingleByteText text)
{
    // Latin-1 gives each byte the character with the same code, so every code up to 0xff can be
    // kept as it is.
    if (text == ListLines::SingleByteText::Latin1)
        return c <= 0xff;
    // Bytes 0x80 to 0x9f stand for other characters in Windows-1252: U+0085 kept as byte 0x85
    // would read back as an ellipsis. The euro sign has a byte there, but its code, U+20AC, is
    // over 0xff, so a row with it goes to the wide text.
    return c < 0x80 || (c >= 0xa0 && c <= 0xff);
}

}

// The decoder is stateless so that a character broken off at the end of one row cannot carry over
// into the next, and it keeps a U+FEFF that opens a row as a character instead of dropping it.
ListLines::ListLines(qsizetype capacity, QObject *parent)
    : QAbstractListModel(parent), m_capacity(std::min(capacity, mostLines)),
      m_utf8(QStringDecoder::Utf8,
             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
}

// Enters a row whose text the caller has already put in its buffer. For a wide row the caller has
// also cut the narrow text back to m_openStart, as the next row opens there again.
void ListLines::keepRow(qsizetype length, bool wide)
{
    // Both offsets are kept, as the rows of one group may lie in either buffer. This comes before
    // the count and the offsets move on, so they are those of this very row.
    if (m_count % rowsPerStart == 0)
        m_starts.push_back({quint64(m_openStart), quint64(m_wideKept)});
    const uchar kind = wide ? inWideText : 0;
    if (length < seeLongRows) {
        m_lengths.push_back(uchar(kind | length));
    } else {
        m_lengths.push_back(uchar(kind | seeLongRows));
        // Rows are only ever added at the end, so these entries stay sorted by row, which the
        // binary searches in placeOf and match need.
        m_longRows.push_back(
            {quint32(m_count), quint32(length), quint64(wide ? m_wideKept : m_openStart)});
    }
    // Of rows equally long, the first stays the longest.
    if (length > m_longestLength) {
        m_longestLength = length;
        m_longestRow = m_count;
    }
    ++m_count;
    if (!wide)
        m_openStart += length;
    // The wide text already includes this row, so its size is where the next wide row will start;
    // after a narrow row it is unchanged.
    m_wideKept = m_wide.size();
}

// The rows' bytes must already be in the narrow text, one after another, and the caller has
// checked that they fit the capacity.
void ListLines::closeShortRows(const uchar *lengths, int count)
{
    int i = 0;
    while (i < count) {
        // Up to the next row that begins a group of 64 or is the longest
        // yet, a row is one byte; kept in locals, which no store to the
        // buffers can change.
        uchar *const out = m_lengths.spaceFor(count - i);
        qsizetype rows = m_count;
        qsizetype start = m_openStart;
        const qsizetype longest = m_longestLength;
        int kept = 0;
        // With 62 rows kept, a longest of 9 and lengths 5, 9, 3 and 12, the first two are stored
        // here as rows 62 and 63. Row 64 begins a group and row 65 is a new longest, so keepRow
        // takes each of those.
        while (i < count && lengths[i] <= longest && quint64(rows) % rowsPerStart != 0) {
            out[kept++] = lengths[i];
            start += lengths[i];
            ++rows;
            ++i;
        }
        // The locals go back to the members before keepRow, which reads and advances the same
        // count and offset.
        m_lengths.grow(kept);
        m_count = rows;
        m_openStart = start;
        if (i < count)
            keepRow(lengths[i++], false);
    }
}

void ListLines::closeRowFromUtf8()
{
    // UTF-8 never decodes to more UTF-16 units than it has bytes, so room for one unit per byte is
    // enough.
    const qsizetype size = m_narrow.size() - m_openStart;
    // Decoded where the UTF-16 would go; kept there only if it needs to be.
    char16_t *const wide = m_wide.spaceFor(size);
    const char *const bytes = m_narrow.data() + m_openStart;
    const qsizetype length = m_utf8.appendToBuffer(reinterpret_cast<QChar *>(wide),
                                                   QByteArrayView(bytes, size))
        - reinterpret_cast<QChar *>(wide);
    // An e with an acute accent, two bytes in UTF-8, becomes the single byte 0xe9 here. The parser
    // has such rows read as Latin-1 whenever it may call this.
    if (std::all_of(wide, wide + length, [](char16_t c) { return c <= 0xff; })) {
        // Latin-1 takes no more bytes than its UTF-8.
        char *const narrow = m_narrow.data() + m_openStart;
        // The decoded copy lies in the wide buffer, so the source bytes can be overwritten; that
        // buffer is not grown, and its space is used again.
        for (qsizetype i = 0; i < length; ++i)
            narrow[i] = char(wide[i]);
        m_narrow.truncate(m_openStart + length);
        keepRow(length, false);
        return;
    }
    m_narrow.truncate(m_openStart);
    m_wide.grow(length);
    keepRow(length, true);
}

void ListLines::closeRowAs(QStringView text)
{
    // What the open row held is replaced, not added to, so the caller must have finished reading
    // it.
    m_narrow.truncate(m_openStart);
    const bool narrow = std::all_of(text.begin(), text.end(), [this](QChar c) {
        return isSingleByte(c.unicode(), m_singleByteText);
    });
    if (narrow) {
        char *out = m_narrow.spaceFor(text.size());
        for (qsizetype i = 0; i < text.size(); ++i)
            out[i] = char(text[i].unicode());
        m_narrow.grow(text.size());
        keepRow(text.size(), false);
        return;
    }
    m_wide.append(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    keepRow(text.size(), true);
}

void ListLines::finishFilling()
{
    m_narrow.squeeze();
    m_wide.squeeze();
    m_lengths.squeeze();
    m_starts.squeeze();
    m_longRows.squeeze();
}

void ListLines::discard()
{
    m_narrow.clear();
    m_wide.clear();
    m_lengths.clear();
    m_starts.clear();
    m_longRows.clear();
    m_count = m_openStart = m_wideKept = 0;
    // With -1 as the longest length, even an empty first row becomes the longest.
    m_longestRow = m_longestLength = -1;
}

// The row must be one that is kept; nothing here checks it.
ListLines::Place ListLines::placeOf(qsizetype row) const
{
    const LongRow *const longBegin = m_longRows.data();
    const LongRow *const longEnd = longBegin + m_longRows.size();
    const auto rowBelow = [](const LongRow &entry, qsizetype r) {
        return qsizetype(entry.row) < r;
    };
    const uchar stored = m_lengths[row];
    const bool wide = (stored & inWideText) != 0;
    if ((stored & ~inWideText) == seeLongRows) {
        // The search always finds the row, as keepRow adds an entry whenever it stores this mark.
        const LongRow &entry = *std::lower_bound(longBegin, longEnd, row, rowBelow);
        return {wide, qsizetype(entry.start), qsizetype(entry.length)};
    }
    // From the starts kept for the first row of its 64, past the rows before it.
    const qsizetype first = row - row % rowsPerStart;
    // Row 130 starts from the third entry, kept for row 128, and adds the lengths of rows 128 and
    // 129, each to the offset of its own buffer.
    const Starts &starts = m_starts[first / rowsPerStart];
    qsizetype narrowStart = qsizetype(starts.narrow);
    qsizetype wideStart = qsizetype(starts.wide);
    // Long rows of the group follow in order from this entry, so one search serves the whole loop.
    const LongRow *entry = std::lower_bound(longBegin, longEnd, first, rowBelow);
    for (qsizetype r = first; r < row; ++r) {
        const uchar before = m_lengths[r];
        qsizetype length = before & ~inWideText;
        if (length == seeLongRows)
            length = (entry++)->length;
        (before & inWideText ? wideStart : narrowStart) += length;
    }
    return {wide, wide ? wideStart : narrowStart, stored & ~inWideText};
}

QString ListLines::textAt(const Place &place, qsizetype from, qsizetype length) const
{
    // A slice may ask for more than there is: 100 characters from 4990 in a line of 5000 give the
    // last 10.
    from = std::clamp<qsizetype>(from, 0, place.length);
    length = std::clamp<qsizetype>(length, 0, place.length - from);
    if (place.wide)
        return QString(reinterpret_cast<const QChar *>(m_wide.data() + place.start + from), length);
    const char *const bytes = m_narrow.data() + place.start + from;
    if (m_singleByteText == SingleByteText::Latin1)
        return QString::fromLatin1(bytes, length);
    return fromWindows1252(QByteArrayView(bytes, length));
}

// Without making the line's text: most rows are looked at for a character or two.
bool ListLines::startsWith(const Place &place, QStringView text,
                           Qt::CaseSensitivity sensitivity) const
{
    // The row must be at least as long as the text, which match checks first; otherwise the
    // comparison would run into the next row.
    const qsizetype size = text.size();
    if (place.wide)
        return QStringView(m_wide.data() + place.start, size).compare(text, sensitivity) == 0;
    const char *const bytes = m_narrow.data() + place.start;
    if (m_singleByteText == SingleByteText::Latin1)
        return QLatin1StringView(bytes, size).compare(text, sensitivity) == 0;
    QVarLengthArray<char16_t, 16> characters(size);
    for (qsizetype i = 0; i < size; ++i)
        characters[i] = windows1252Character(uchar(bytes[i]));
    return QStringView(characters.data(), size).compare(text, sensitivity) == 0;
}

QString ListLines::line(qsizetype row) const
{
    const Place place = placeOf(row);
    return textAt(place, 0, place.length);
}

qsizetype ListLines::lengthOf(qsizetype row) const
{
    return placeOf(row).length;
}

QString ListLines::slice(qsizetype row, qsizetype from, qsizetype length) const
{
    return textAt(placeOf(row), from, length);
}

int ListLines::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_count);
}

QVariant ListLines::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_count)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return line(index.row());
    // The length comes from the row's place alone, so the delegate can measure a huge line without
    // its text being made.
    if (role == lengthRole)
        return QVariant::fromValue(lengthOf(index.row()));
    // The length is tested before the line is made; a longer one gets no spoken text.
    if (role == Qt::AccessibleTextRole && m_spoken && lengthOf(index.row()) <= longestSpokenLine)
        return spokenLine(line(index.row()), *m_spoken);
    return QVariant();
}

Qt::ItemFlags ListLines::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QModelIndexList ListLines::match(const QModelIndex &start, int role, const QVariant &value,
                                 int hits, Qt::MatchFlags flags) const
{
    // Wrapping and case are handled below; any other kind of search goes to the base class.
    const Qt::MatchFlags how = flags & ~(Qt::MatchWrap | Qt::MatchCaseSensitive);
    if (role != Qt::DisplayRole || how != Qt::MatchStartsWith || !start.isValid()
        || start.parent().isValid() || start.column() != 0 || value.typeId() != QMetaType::QString)
        return QAbstractListModel::match(start, role, value, hits, flags);
    const QString text = value.toString();
    const Qt::CaseSensitivity sensitivity = flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive
                                                                           : Qt::CaseInsensitive;
    // Which first bytes of a single-byte row can begin the text at all.
    std::array<bool, 256> mayBegin{};
    for (int byte = 0; byte < 256; ++byte) {
        const char16_t c = m_singleByteText == SingleByteText::Latin1
            ? char16_t(byte)
            : windows1252Character(uchar(byte));
        // An empty text begins every row, and has no first character to compare.
        mayBegin[std::size_t(byte)] = text.isEmpty()
            || QStringView(&c, 1).compare(text.first(1), sensitivity) == 0;
    }
    QModelIndexList found;
    const qsizetype from = start.row();
    // From the start to the end, then when told from the top to the start.
    const int rounds = flags & Qt::MatchWrap ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        // From row 5 of 8, the first round covers rows 5 to 7 and the second rows 0 to 4.
        const qsizetype first = round == 0 ? from : 0;
        const qsizetype last = round == 0 ? m_count : from;
        if (first >= last)
            continue;
        // The place of each row follows from the one before, from the
        // starts kept for the first of its 64.
        const qsizetype chunk = first - first % rowsPerStart;
        qsizetype narrowStart = qsizetype(m_starts[chunk / rowsPerStart].narrow);
        qsizetype wideStart = qsizetype(m_starts[chunk / rowsPerStart].wide);
        const LongRow *entry = std::lower_bound(
            m_longRows.data(), m_longRows.data() + m_longRows.size(), chunk,
            [](const LongRow &longRow, qsizetype row) { return qsizetype(longRow.row) < row; });
        // Rows between the group's first and the first one wanted are walked only to move the
        // offsets and the long-row entry along.
        for (qsizetype row = chunk; row < last; ++row) {
            const uchar stored = m_lengths[row];
            const bool wide = (stored & inWideText) != 0;
            qsizetype length = stored & ~inWideText;
            if (length == seeLongRows)
                length = (entry++)->length;
            qsizetype &startOfRow = wide ? wideStart : narrowStart;
            const Place place{wide, startOfRow, length};
            // The offset moves on before any row is skipped, or every later place would be wrong.
            startOfRow += length;
            // The length test comes before the byte is looked at, so an empty row never lends the
            // first byte of the row after it.
            if (row < first || length < text.size()
                || (!wide && !text.isEmpty() && !mayBegin[uchar(m_narrow[place.start])]))
                continue;
            if (startsWith(place, text, sensitivity)) {
                found << index(int(row), 0);
                // A count of -1 gathers every match.
                if (hits != -1 && found.size() >= hits)
                    return found;
            }
        }
    }
    return found;
}
