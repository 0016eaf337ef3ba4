// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "atoms/growingbuffer.h"
#include "atoms/spokenline.h"

#include <QAbstractListModel>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <climits>
#include <optional>

// The lines of the listing, List1's rows, held close to the size of the file
// they come from. A line of single-byte characters (any line of a file in
// Windows-1252, and of a UTF-8 file those within Latin-1) keeps a byte a
// character in one buffer, any other line its UTF-16 in another; each row
// costs one byte more (its length when below 127, and which buffer), a
// quarter of a byte for the starts kept every 64 rows, and 16 bytes more
// only when it is longer. No row is an object of its own, and a long line is
// never copied to be shown: the view draws its characters in sight through
// slice().
//
// The reader fills it once, before any view is given it; it never changes
// after, so it sends no signals.
class ListLines : public QAbstractListModel
{
    Q_OBJECT
public:
    // A view counts its rows in int. A file within the reader's size limit
    // makes at most half as many lines as it has bytes, far fewer.
    static constexpr qsizetype mostLines = INT_MAX;
    // What data() gives in this role: the line's length in characters, so
    // that a view can tell a long line without making its text.
    static constexpr int lengthRole = Qt::UserRole;
    enum class SingleByteText { Latin1, Windows1252 };

    explicit ListLines(qsizetype capacity = mostLines, QObject *parent = nullptr);

    qsizetype count() const { return m_count; }
    qsizetype capacity() const { return m_capacity; }
    QString line(qsizetype row) const;
    qsizetype lengthOf(qsizetype row) const;
    // Up to `length` characters from `from` on.
    QString slice(qsizetype row, qsizetype from, qsizetype length) const;
    // The row of the most characters, or -1 while there is none.
    qsizetype longestRow() const { return m_longestRow; }

    // Filling. The row being read, the open row, is written straight to the
    // end of the single-byte text, so that a line of text is never copied.
    // How single bytes read: Latin-1 unless told (only while every row so
    // far is ASCII, which reads alike in both).
    void setSingleByteText(SingleByteText text) { m_singleByteText = text; }
    QByteArrayView openRow() const
    {
        return QByteArrayView(m_narrow.data() + m_openStart, m_narrow.size() - m_openStart);
    }
    qsizetype openRowSize() const { return m_narrow.size() - m_openStart; }
    void appendToOpenRow(const char *bytes, qsizetype size) { m_narrow.append(bytes, size); }
    // Room for `most` more bytes of the open row, of which grow() keeps the first `count`.
    char *openRowSpace(qsizetype most) { return m_narrow.spaceFor(most); }
    void growOpenRow(qsizetype count) { m_narrow.grow(count); }
    void truncateOpenRow(qsizetype size) { m_narrow.truncate(m_openStart + size); }
    bool isFull() const { return m_count >= m_capacity; }
    // Keeps the open row as it stands, as single-byte text.
    void closeRow()
    {
        // Most rows are short, no longer than one before, and not the first of 64.
        const qsizetype length = m_narrow.size() - m_openStart;
        if (length < seeLongRows && length <= m_longestLength && m_count % rowsPerStart != 0) {
            m_lengths.push_back(uchar(length));
            ++m_count;
            m_openStart = m_narrow.size();
            return;
        }
        keepRow(length, false);
    }
    // Keeps the open row as `count` rows of single-byte text one after
    // another, of the lengths given, each below 127: for a reader that writes
    // many short rows at once. There must be room for them.
    void closeShortRows(const uchar *lengths, int count);
    // Keeps the open row, valid UTF-8, as the characters it stands for.
    void closeRowFromUtf8();
    // Replaces the open row with `text` and keeps that.
    void closeRowAs(QStringView text);
    // Once the last row is kept: gives back the room the buffers grew into.
    void finishFilling();
    // Lets go of every line, as after a failure, before any view has them.
    void discard();
    // From then on a row's Qt::AccessibleTextRole is its line as a screen
    // reader should read it, in these columns (see spokenLine).
    void setSpokenColumns(SpokenColumns columns) { m_spoken = std::move(columns); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // As QAbstractItemModel's, which makes every line's text to look at it:
    // here a search for lines that start with a text, as a view's keyboard
    // search is, looks at no more of a line than that text's length, and
    // goes through the rows in order without finding each afresh.
    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits,
                          Qt::MatchFlags flags) const override;

private:
    // A row's byte: its length below 127, or else seeLongRows, with inWideText
    // set for a row of UTF-16.
    static constexpr uchar seeLongRows = 127;
    static constexpr uchar inWideText = 0x80;
    static constexpr int rowsPerStart = 64;
    // Rows of 127 characters or more, sorted by row.
    struct LongRow
    {
        quint32 row;
        quint32 length;
        quint64 start;
    };
    // Where the first of each 64 rows starts in either text.
    struct Starts
    {
        quint64 narrow;
        quint64 wide;
    };
    struct Place
    {
        bool wide;
        qsizetype start;
        qsizetype length;
    };
    Place placeOf(qsizetype row) const;
    QString textAt(const Place &place, qsizetype from, qsizetype length) const;
    bool startsWith(const Place &place, QStringView text, Qt::CaseSensitivity sensitivity) const;
    void keepRow(qsizetype length, bool wide);

    qsizetype m_capacity;
    qsizetype m_count = 0;
    qsizetype m_openStart = 0;
    qsizetype m_wideKept = 0;
    qsizetype m_longestRow = -1;
    qsizetype m_longestLength = -1;
    SingleByteText m_singleByteText = SingleByteText::Latin1;
    GrowingBuffer<char> m_narrow;
    GrowingBuffer<char16_t> m_wide;
    GrowingBuffer<uchar> m_lengths;
    GrowingBuffer<Starts> m_starts;
    GrowingBuffer<LongRow> m_longRows;
    QStringDecoder m_utf8;
    std::optional<SpokenColumns> m_spoken;
};
