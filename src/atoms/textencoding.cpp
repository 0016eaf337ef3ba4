#include "atoms/textencoding.h"

#include <cstring>

qsizetype asciiPrefixLength(QByteArrayView bytes)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    // Eight bytes at a time: data files are mostly ASCII.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < size && uchar(data[i]) < 0x80)
        ++i;
    return i;
}

bool Utf8Validator::feed(QByteArrayView bytes)
{
    qsizetype i = 0;
    const qsizetype size = bytes.size();
    while (m_valid && i < size) {
        if (m_needed == 0) {
            i += asciiPrefixLength(bytes.sliced(i));
            if (i == size)
                break;
            const uchar lead = uchar(bytes[i++]);
            m_lowest = 0x80;
            m_highest = 0xbf;
            if (lead >= 0xc2 && lead <= 0xdf) {
                m_needed = 1;
            } else if (lead >= 0xe0 && lead <= 0xef) {
                m_needed = 2;
                if (lead == 0xe0)
                    m_lowest = 0xa0; // overlong below U+0800
                else if (lead == 0xed)
                    m_highest = 0x9f; // surrogates
            } else if (lead >= 0xf0 && lead <= 0xf4) {
                m_needed = 3;
                if (lead == 0xf0)
                    m_lowest = 0x90; // overlong below U+10000
                else if (lead == 0xf4)
                    m_highest = 0x8f; // past U+10FFFF
            } else {
                m_valid = false;
            }
        } else {
            const uchar next = uchar(bytes[i++]);
            if (next < m_lowest || next > m_highest) {
                m_valid = false;
            } else {
                --m_needed;
                m_lowest = 0x80;
                m_highest = 0xbf;
            }
        }
    }
    return m_valid;
}

TextEncoding encodingOf(QByteArrayView wholeFile)
{
    Utf8Validator validator;
    validator.feed(wholeFile);
    return validator.validAtEnd() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}
