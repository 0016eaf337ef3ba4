// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/fonts.h"

#include "common/twips.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <cstring>

namespace Fonts {

void registerSubstitutes()
{
    // Liberation Serif and Sans share the metrics of Times New Roman and Arial.
    QFont::insertSubstitutions(
        QString::fromUtf8(timesNewRoman),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QString::fromUtf8(arial),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // MS Sans Serif is narrow; Liberation Sans keeps the status strip's dates and
    // times inside their boxes where DejaVu Sans, Qt's own fallback, does not.
    QFont::insertSubstitutions(QString::fromUtf8(msSansSerif),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Without a substitute Qt picks a face it does not report as fixed-pitch.
    QFont::insertSubstitutions(
        QString::fromUtf8(fixedsys),
        {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

namespace {

// The families installed, each as its own name: Qt adds the foundry in
// brackets to a family more than one foundry makes. Only the names are read,
// with no alias of fontconfig's resolved: Times New Roman, an alias for
// Liberation Serif there, is no installed face.
const QStringList &installedFamilies()
{
    static const QStringList families = [] {
        QStringList names = QFontDatabase::families();
        for (QString &name : names) {
            if (const qsizetype foundry = name.indexOf(QStringLiteral(" [")); foundry > 0)
                name.truncate(foundry);
        }
        return names;
    }();
    return families;
}

// The installed family of that name as the font database spells it (Qt keeps
// substitutes in lower case), or nothing.
QString installedSpelling(const QString &face)
{
    for (const QString &family : installedFamilies()) {
        if (family.compare(face, Qt::CaseInsensitive) == 0)
            return family;
    }
    return {};
}

}

QString installedFace(const char *designed)
{
    static QHash<QString, QString> resolved;
    const QString face = QString::fromUtf8(designed);
    if (const auto found = resolved.constFind(face); found != resolved.cend())
        return *found;
    QString installed = installedSpelling(face);
    for (const QString &substitute : QFont::substitutes(face)) {
        if (!installed.isEmpty())
            break;
        installed = installedSpelling(substitute);
    }
    if (installed.isEmpty())
        installed = face;
    resolved.insert(face, installed);
    return installed;
}

}

static QFont fixedPitchFont(const FontDesign &design)
{
    QFont font(Fonts::installedFace(design.face));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    const double cell = double(Fonts::fixedPitchCellTwips) / twipsPerPixel;
    // A face whose cell is 60% of its em, like the substitutes, fills the cell
    // at this size; the letter spacing takes up whatever rounding is left.
    font.setPixelSize(qRound(cell / 0.6));
    const double natural = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, cell - natural);
    return font;
}

QFont toQFont(const FontDesign &design)
{
    if (std::strcmp(design.face, Fonts::fixedsys) == 0)
        return fixedPitchFont(design);
    QFont font(Fonts::installedFace(design.face));
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    font.setItalic(design.italic);
    return font;
}

void loadFontAhead(const FontDesign &design, const QString &text)
{
    // Measuring the text makes Qt find the face and load it into its font
    // cache for the scripts the text is in; its glyphs are drawn when shown.
    QFontMetricsF(toQFont(design)).horizontalAdvance(text);
}
