// SPDX-License-Identifier: GPL-3.0-or-later

#include "tablepicture.h"

#include "elements/catalogue.h"
#include "painting.h"
#include "table/tabledesign.h"
#include "trends/connectdesign.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Figure 1's design shrunk so that its pitch of tiles becomes 8 pixels, read
// from the same rows the window is made from. The tile of the first row and
// column begins at (10, 10).
constexpr double twipsPerPicturePixel = (TableDesign::columnLeft(2) - TableDesign::columnLeft(1))
    / 8.0;
constexpr int origin = 10;
constexpr int separatorWidth = 2;

const QColor ground(192, 192, 192);
const QColor ink(0, 0, 0);
const QString narrowFace = QStringLiteral("Liberation Sans Narrow");
const QString sansFace = QStringLiteral("Liberation Sans");
// DejaVu is hinted for the screen and stays sharper at the smallest sizes.
const QString screenFace = QStringLiteral("DejaVu Sans");

// Faces and sizes in pixels at scale 1 and 2: at scale 1 the long texts stay
// readable and the tiny ones at least keep their shape.
struct TextSize
{
    const QString &faceAtScale1;
    int atScale1;
    const QString &faceAtScale2;
    int atScale2;

    QFont font(int scale) const
    {
        return scale == 1 ? pixelFont(faceAtScale1, atScale1, true)
                          : pixelFont(faceAtScale2, atScale2, true);
    }
};

const TextSize symbolText{narrowFace, 6, narrowFace, 11};
const TextSize groupText{narrowFace, 5, narrowFace, 9};
const TextSize periodText{screenFace, 6, sansFace, 11};
const TextSize seriesText{screenFace, 7, sansFace, 14};
const TextSize rowNameText{narrowFace, 6, narrowFace, 12};

double pixelX(double twips)
{
    return origin + (twips - TableDesign::columnLeft(1)) / twipsPerPicturePixel;
}

double pixelY(double twips)
{
    return origin + (twips - TableDesign::rowTop(TableRow::Period1)) / twipsPerPicturePixel;
}

// A tile covers every picture pixel its place reaches into: one border wider
// than the pitch, and astatine's, narrower, a pixel less.
QRect tileRect(const TwipsRect &place)
{
    return QRect(qRound(pixelX(place.left)), qRound(pixelY(place.top)),
                 int(std::ceil(place.width / twipsPerPicturePixel)),
                 int(std::ceil(place.height / twipsPerPicturePixel)));
}

const TwipsRect hydrogen = TableDesign::tileOf(ElementCatalogue::withNumber(1)).place;
const int tileSize = tileRect(hydrogen).height();

QPointF centreOf(const TwipsRect &place)
{
    return {place.left + place.width / 2.0, place.top + place.height / 2.0};
}

// The middle of a row of tiles, down the picture.
double rowMiddle(TableRow row)
{
    return pixelY(TableDesign::rowTop(row)) + tileSize / 2.0;
}

// The column of tiles nearest below a label's middle, as the numeral over it.
int columnUnder(double twips)
{
    int nearest = 1;
    double distance = std::numeric_limits<double>::max();
    for (int column = 1; column <= 18; ++column) {
        const double middle = TableDesign::columnLeft(column) + hydrogen.width / 2.0;
        if (std::abs(middle - twips) < distance) {
            distance = std::abs(middle - twips);
            nearest = column;
        }
    }
    return nearest;
}

void drawTile(QPainter &painter, int scale, const ElementRecord &record)
{
    const QRect place = tileRect(TableDesign::tileOf(record).place);
    const QRect tile(place.topLeft() * scale, place.size() * scale);
    painter.fillRect(tile, ink);
    // A symbol wider than its tile is cut at the border rather than drawn over it.
    const QRect inside = tile.adjusted(scale, scale, -scale, -scale);
    const Rgb colour = colourOf(record.elementClass);
    painter.fillRect(inside, QColor(colour.red, colour.green, colour.blue));
    painter.save();
    painter.setClipRect(inside);
    drawTextCentred(painter, QRectF(tile).center(), record.symbolText(), symbolText.font(scale),
                    ink);
    painter.restore();
}

void drawGroupLabels(QPainter &painter, int scale)
{
    const QFont font = groupText.font(scale);
    for (const LabelDesign &label : TableDesign::groupNumerals) {
        const int column = columnUnder(centreOf(label.place).x());
        const double centre = pixelX(TableDesign::columnLeft(column)) + tileSize / 2.0;
        drawTextCentred(painter,
                        {centre * scale, pixelY(label.place.top + label.place.height / 2) * scale},
                        QString::fromUtf8(label.text), font, ink);
    }
}

void drawPeriodNumbers(QPainter &painter, int scale)
{
    const QFont font = periodText.font(scale);
    for (std::size_t i = 0; i < TableDesign::periodNumbers.size(); ++i) {
        const LabelDesign &label = TableDesign::periodNumbers[i];
        const auto row = TableRow(lineOf(TableRow::Period1) + int(i));
        drawTextCentred(painter,
                        {pixelX(centreOf(label.place).x()) * scale, rowMiddle(row) * scale},
                        QString::fromUtf8(label.text), font, ink);
    }
}

void drawSeriesTexts(QPainter &painter, int scale)
{
    const QFont sans = seriesText.font(scale);
    for (const LabelDesign &label : TableDesign::transitionCaptions) {
        const QPointF centre = centreOf(label.place);
        drawTextCentred(painter, {pixelX(centre.x()) * scale, pixelY(centre.y()) * scale},
                        QString::fromUtf8(label.text), sans, ink);
    }

    // Both names start where the longer one still ends short of its row,
    // which begins at the separator.
    const QFont narrow = rowNameText.font(scale);
    const auto &[lanthanides, actinides] = TableDesign::seriesNames;
    const double right = (pixelX(TableDesign::line1.line.from.x()) - 1.5) * scale;
    const double left = std::min(
        pixelX(lanthanides.place.left) * scale,
        right - QFontMetricsF(narrow).horizontalAdvance(QString::fromUtf8(lanthanides.text)));
    const std::pair<const LabelDesign &, TableRow> rowNames[] = {
        {lanthanides, TableRow::Lanthanides}, {actinides, TableRow::Actinides}};
    for (const auto &[label, row] : rowNames) {
        const QString text = QString::fromUtf8(label.text);
        const double width = QFontMetricsF(narrow).horizontalAdvance(text);
        drawTextCentred(painter, {left + width / 2, rowMiddle(row) * scale}, text, narrow, ink);
    }
}

void drawSeparator(QPainter &painter, int scale)
{
    const LineSegment &line = TableDesign::line1.line;
    const int top = qRound(pixelY(line.from.y())) * scale;
    const int bottom = qRound(pixelY(line.to.y())) * scale;
    const int left = qRound(pixelX(line.from.x())) * scale;
    painter.fillRect(QRect(left, top, separatorWidth * scale, bottom - top), ink);
}

}

QImage drawTablePicture(int scale)
{
    // As large as Figure 3 shows it.
    const QSize size = ConnectDesign::trendPictures.front().place.toPixels().size();
    QImage image = opaqueImage(size * scale, ground);
    QPainter painter(&image);
    for (const ElementRecord &record : ElementCatalogue::records())
        drawTile(painter, scale, record);
    drawSeparator(painter, scale);
    drawGroupLabels(painter, scale);
    drawPeriodNumbers(painter, scale);
    drawSeriesTexts(painter, scale);
    return image;
}
