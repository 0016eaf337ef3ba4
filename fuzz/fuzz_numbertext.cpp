// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/numbertext.h"
#include "fuzzcheck.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The first byte chooses the number settings. The rest is read as number text;
// a number read is written and must read back to the same text. The first
// eight bytes after it are also taken as a double, which must be written in at
// most 15 significant digits and read back within their rounding.
namespace {

void checkReading(const QString &text, const NumberSeparators &separators)
{
    const auto value = readNumber(text, separators);
    if (!value)
        return;
    FuzzCheck::require(std::isfinite(*value), "a text read as no finite number");
    const QString written = toNumberText(*value, separators);
    const auto back = readNumber(written, separators);
    FuzzCheck::require(back.has_value(), "a written number does not read back");
    FuzzCheck::require(toNumberText(*back, separators) == written, "writing is not stable");
}

void checkWriting(double value, const NumberSeparators &separators)
{
    const QString written = toNumberText(value, separators);
    if (std::isnan(value)) {
        FuzzCheck::require(written == QStringLiteral("NaN"), "NaN written oddly");
        return;
    }
    if (std::isinf(value)) {
        FuzzCheck::require(written.endsWith(QStringLiteral("Infinity")), "infinity written oddly");
        return;
    }
    const QString withoutDecimal = QString(written).remove(separators.decimal);
    FuzzCheck::require(separators.group.isEmpty() || !withoutDecimal.contains(separators.group),
                       "written with grouping");
    QString digits;
    for (QChar c : written.left(written.indexOf(u'E')))
        digits += c.isDigit() ? QString(c) : QString();
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    FuzzCheck::require(digits.size() <= 15, "more than 15 significant digits");
    const auto back = readNumber(written, separators);
    FuzzCheck::require(back.has_value(), "a written number does not read back");
    FuzzCheck::require(*back == value || std::fabs(*back - value) <= std::fabs(value) * 1e-14,
                       "a written number reads back as another");
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto &settings = FuzzCheck::settings();
    const NumberSeparators &separators = settings[data[0] % settings.size()];
    checkReading(QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)),
                 separators);
    if (size >= 9) {
        double value = 0;
        std::memcpy(&value, data + 1, sizeof value);
        checkWriting(value, separators);
    }
    return 0;
}
