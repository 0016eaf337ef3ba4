// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "atoms/pairvalue.h"
#include "atoms/textencoding.h"
#include "common/numbertext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class ListLines;

// Turns the bytes of a data file into list lines, one line per pair of fields,
// kept in `lines` as soon as the pair is complete. Bytes may come in blocks of
// any size; a field, a line end or a multi-byte character may span two
// blocks. A byte-order mark opening a UTF-8 file is passed over.
//
// The rules, beyond "a field ends at a comma or a line end":
// - CR, LF and CR LF all end a line. A line holding nothing but blanks is no
//   field, so blank lines anywhere are passed over; an empty field is written
//   with a comma ("a," ends in an empty field at the line end) or as "".
// - A comma always has a field after it, if only an empty one ending at the
//   line end or the end of the input: "a,b," is three fields.
// - A quoted field runs to the next double quote or to the end of its line,
//   whichever comes first, so that one lost quote spoils one line, not the
//   rest of the file; a list line is always a single line of text.
// - The input has ended when nothing but blanks and line ends is left where a
//   pair would begin. Ending anywhere inside a pair, before its second field
//   begins, is input past the end of the file.
//
// Every character these rules look at is ASCII, which reads alike in UTF-8
// and in Windows-1252, and no byte of a UTF-8 character outside ASCII is one:
// so the fields are found in the bytes themselves, and only a line that holds
// other characters is decoded.
class ListLineParser
{
public:
    ListLineParser(QString fileName, NumberSeparators separators, ListLines &lines);

    // Only while nothing but ASCII has been fed, which reads alike in both.
    void setEncoding(TextEncoding encoding);

    void feed(QByteArrayView bytes);
    void finish();

private:
    enum class Phase {
        SeekingField,
        SeekingFieldAfterComma,
        InPlain,
        InQuoted,
        SkippingAfterQuote,
    };
    enum class FieldEnd { Comma, LineEnd, EndOfInput };

    void parse(const char *from, const char *end);
    const char *readShortPairs(const char *at, const char *end);
    const char *readPlainPair(const char *at, const char *end);
    void beginField(char first);
    void endField(FieldEnd end);
    void emitLine();
    void keepNumberLine(QByteArrayView first, QByteArrayView second);
    QString decoded(QByteArrayView bytes) const;

    QString m_fileName;
    NumberSeparators m_separators;
    AsciiSeparators m_asciiSeparators;
    ListLines &m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
    // Until a byte outside ASCII decides the encoding, every row is ASCII.
    bool m_rowsMayBeUtf8 = false;
    // The first bytes of a UTF-8 file, while they may be a byte-order mark.
    QByteArray m_fileStart;
    bool m_atFileStart = true;

    Phase m_phase = Phase::SeekingField;
    bool m_inSecondField = false;
    bool m_fieldQuoted = false;
    // Both fields of a pair are read into the list's open row, the second
    // straight after the first: a text first field then needs no joining.
    qsizetype m_firstSize = 0;
    bool m_firstQuoted = false;
};
