#include "atoms/listlineparser.h"

#include "atoms/pairvalue.h"
#include "common/failure.h"

#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// The first of three characters from `from` on, or `size`. Fields are long
// runs of ordinary characters, so the search goes eight characters at a time
// where the processor allows.
template<char16_t A, char16_t B, char16_t C>
qsizetype findAny(const char16_t *data, qsizetype from, qsizetype size)
{
#if defined(__SSE2__)
    const __m128i a = _mm_set1_epi16(short(A));
    const __m128i b = _mm_set1_epi16(short(B));
    const __m128i c = _mm_set1_epi16(short(C));
    for (; from + 8 <= size; from += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(chars, a), _mm_cmpeq_epi16(chars, b)),
            _mm_cmpeq_epi16(chars, c));
        if (const int mask = _mm_movemask_epi8(hits))
            return from + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    while (from < size && data[from] != A && data[from] != B && data[from] != C)
        ++from;
    return from;
}

qsizetype findPlainEnd(const char16_t *data, qsizetype from, qsizetype size)
{
    return findAny<u',', u'\r', u'\n'>(data, from, size);
}

qsizetype findQuotedEnd(const char16_t *data, qsizetype from, qsizetype size)
{
    return findAny<u'"', u'\r', u'\n'>(data, from, size);
}

// Every call stands alone. Windows-1252 comes through ICU, as Debian's Qt is
// built; every byte is one character in it, so no block boundary can cut one.
// UTF-8 keeps any byte-order mark it meets.
QStringDecoder decoderFor(TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252)
        return QStringDecoder("Windows-1252", QStringDecoder::Flag::Stateless);
    return QStringDecoder(QStringDecoder::Utf8,
                          QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}

}

ListLineParser::ListLineParser(QString fileName, NumberSeparators separators, ListLineSink onLine)
    : m_fileName(std::move(fileName)),
      m_separators(std::move(separators)),
      m_onLine(std::move(onLine)),
      m_decoder(decoderFor(TextEncoding::Utf8))
{
}

void ListLineParser::setEncoding(TextEncoding encoding)
{
    m_decoder = decoderFor(encoding);
}

void ListLineParser::feed(QByteArrayView bytes)
{
    // Qt's decoder drops characters when an invalid sequence is cut between two
    // calls, so each call ends after an ASCII byte: in UTF-8 nothing after
    // such a byte depends on what came before it. The
    // rest waits for the next block. In Windows-1252 every byte stands alone.
    qsizetype cut = bytes.size();
    while (cut > 0 && uchar(bytes[cut - 1]) >= 0x80)
        --cut;
    if (cut > 0 && m_undecoded.isEmpty()) {
        decodeAndRead(bytes.first(cut));
    } else if (cut > 0) {
        m_undecoded.append(bytes.first(cut));
        decodeAndRead(m_undecoded);
        m_undecoded.truncate(0);
    }
    m_undecoded.append(bytes.sliced(cut));
}

void ListLineParser::decodeAndRead(QByteArrayView bytes)
{
    // One buffer for the decoded text of every block: a fresh one each time
    // would cost more than the decoding.
    const std::size_t room = std::size_t(m_decoder.requiredSpace(bytes.size()));
    if (m_decoded.size() < room)
        m_decoded.resize(room);
    QChar *const start = reinterpret_cast<QChar *>(m_decoded.data());
    const QChar *const end = m_decoder.appendToBuffer(start, bytes);
    QStringView text(start, end - start);
    // A byte-order mark opens the file, not its first field.
    if (m_atFileStart && !text.isEmpty()) {
        m_atFileStart = false;
        if (text.front() == QChar::ByteOrderMark)
            text = text.sliced(1);
    }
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
            i = findPlainEnd(data, i, size);
            m_pair.append(QStringView(data + start, i - start));
            if (i < size) {
                endField(data[i] == u',' ? FieldEnd::Comma : FieldEnd::LineEnd);
                ++i;
            }
            break;
        }
        case Phase::InQuoted: {
            const qsizetype start = i;
            i = findQuotedEnd(data, i, size);
            m_pair.append(QStringView(data + start, i - start));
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
            i = findPlainEnd(data, i, size);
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
    if (!m_fieldQuoted) {
        qsizetype size = m_pair.size();
        const qsizetype fieldStart = m_inSecondField ? m_firstSize : 0;
        while (size > fieldStart && isBlank(m_pair.at(size - 1).unicode()))
            --size;
        m_pair.truncate(size);
    }
    if (m_inSecondField) {
        emitLine();
    } else {
        m_firstSize = m_pair.size();
        m_firstQuoted = m_fieldQuoted;
        m_inSecondField = true;
    }
    m_phase = end == FieldEnd::Comma ? Phase::SeekingFieldAfterComma : Phase::SeekingField;
}

void ListLineParser::emitLine()
{
    // A text or empty first value is already joined to the second text.
    const QStringView first = QStringView(m_pair).left(m_firstSize);
    if (!m_firstQuoted && isPlainNumber(first))
        m_pair = numberPairLine(first, QStringView(m_pair).mid(m_firstSize), m_separators,
                                m_fileName);
    m_inSecondField = false;
    m_onLine(m_pair);
    m_pair.truncate(0);
}

void ListLineParser::finish()
{
    decodeAndRead(m_undecoded);
    m_undecoded.clear();
    // The field after a last comma is empty, and counts like any other.
    if (m_phase == Phase::SeekingFieldAfterComma)
        m_fieldQuoted = false;
    if (m_phase != Phase::SeekingField)
        endField(FieldEnd::EndOfInput);
    if (m_inSecondField)
        throw InputPastEndOfFile(m_fileName);
}
