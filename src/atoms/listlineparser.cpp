#include "atoms/listlineparser.h"

#include "atoms/pairvalue.h"
#include "common/failure.h"

#include <utility>

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

bool endsPlainField(char16_t c)
{
    return c == u',' || isLineEnd(c);
}

void dropTrailingBlanks(QString &text)
{
    qsizetype size = text.size();
    while (size > 0 && isBlank(text.at(size - 1).unicode()))
        --size;
    text.truncate(size);
}

}

ListLineParser::ListLineParser(QString fileName, NumberSeparators separators, ListLineSink onLine)
    : m_fileName(std::move(fileName)),
      m_separators(std::move(separators)),
      m_onLine(std::move(onLine)),
      m_decoder(QStringDecoder::System)
{
}

void ListLineParser::feed(QByteArrayView bytes)
{
    const QString text = m_decoder.decode(bytes);
    feedText(text);
}

void ListLineParser::feedText(QStringView text)
{
    const char16_t *const data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        switch (m_phase) {
        case Phase::SeekingField:
            while (i < size && (isBlank(data[i]) || isLineEnd(data[i])))
                ++i;
            if (i < size && beginField(data[i]))
                ++i;
            break;
        case Phase::SeekingFieldAfterComma:
            while (i < size && isBlank(data[i]))
                ++i;
            if (i < size && isLineEnd(data[i])) {
                m_fieldQuoted = false;
                endField(FieldEnd::LineEnd);
                ++i;
            } else if (i < size && beginField(data[i])) {
                ++i;
            }
            break;
        case Phase::InPlain: {
            const qsizetype start = i;
            while (i < size && !endsPlainField(data[i]))
                ++i;
            m_field.append(QStringView(data + start, i - start));
            if (i < size) {
                endField(data[i] == u',' ? FieldEnd::Comma : FieldEnd::LineEnd);
                ++i;
            }
            break;
        }
        case Phase::InQuoted: {
            const qsizetype start = i;
            while (i < size && data[i] != u'"' && !isLineEnd(data[i]))
                ++i;
            m_field.append(QStringView(data + start, i - start));
            if (i < size) {
                if (data[i] == u'"')
                    m_phase = Phase::SkippingAfterQuote;
                else
                    endField(FieldEnd::LineEnd);
                ++i;
            }
            break;
        }
        case Phase::SkippingAfterQuote:
            while (i < size && !endsPlainField(data[i]))
                ++i;
            if (i < size) {
                endField(data[i] == u',' ? FieldEnd::Comma : FieldEnd::LineEnd);
                ++i;
            }
            break;
        }
    }
}

bool ListLineParser::beginField(char16_t first)
{
    m_fieldQuoted = first == u'"';
    m_phase = m_fieldQuoted ? Phase::InQuoted : Phase::InPlain;
    return m_fieldQuoted;
}

void ListLineParser::endField(FieldEnd end)
{
    if (!m_fieldQuoted)
        dropTrailingBlanks(m_field);
    const bool afterComma = m_phase == Phase::SeekingFieldAfterComma;
    if (m_inSecondField) {
        emitLine();
    } else {
        std::swap(m_first, m_field);
        m_field.truncate(0);
        m_firstQuoted = m_fieldQuoted;
        m_firstWasTrailingComma = afterComma && end == FieldEnd::LineEnd;
        m_inSecondField = true;
    }
    m_phase = end == FieldEnd::Comma ? Phase::SeekingFieldAfterComma : Phase::SeekingField;
}

void ListLineParser::emitLine()
{
    const QString line = combinePair(m_first, m_firstQuoted, m_field, m_separators, m_fileName);
    m_field.truncate(0);
    m_first.truncate(0);
    m_inSecondField = false;
    m_onLine(line);
}

void ListLineParser::finish()
{
    if (m_phase == Phase::InPlain || m_phase == Phase::InQuoted
        || m_phase == Phase::SkippingAfterQuote) {
        endField(FieldEnd::EndOfInput);
    }
    if (!m_inSecondField)
        return;
    if (m_phase == Phase::SeekingField && m_firstWasTrailingComma)
        return;
    throw InputPastEndOfFile(m_fileName);
}
