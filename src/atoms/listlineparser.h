#pragma once

#include "atoms/textencoding.h"
#include "common/numbertext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <functional>
#include <vector>

using ListLineSink = std::function<void(const QString &)>;

// Turns the bytes of a data file into list lines, one line per pair of fields,
// handed on as soon as the pair is complete. Bytes may come in blocks of any
// size; a field, a line end or a multi-byte character may span two blocks.
// A byte-order mark opening the file is passed over.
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
class ListLineParser
{
public:
    // The text is read as UTF-8 until told otherwise.
    ListLineParser(QString fileName, NumberSeparators separators, ListLineSink onLine);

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

    void decodeAndRead(QByteArrayView bytes);
    void feedText(QStringView text);
    // True when the character was the opening quote, which the field consumes.
    bool beginField(char16_t first);
    void endField(FieldEnd end);
    void emitLine();

    QString m_fileName;
    NumberSeparators m_separators;
    ListLineSink m_onLine;
    QStringDecoder m_decoder;
    QByteArray m_undecoded;
    std::vector<char16_t> m_decoded;
    bool m_atFileStart = true;

    Phase m_phase = Phase::SeekingField;
    bool m_inSecondField = false;
    bool m_fieldQuoted = false;
    // Both fields of a pair go into one buffer, the second straight after the
    // first: a text first field then needs no joining, and the buffer is
    // reused from line to line.
    QString m_pair;
    qsizetype m_firstSize = 0;
    bool m_firstQuoted = false;
};
