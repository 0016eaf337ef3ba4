#include "tablepicture.h"

#include "elements/catalogue.h"
#include "painting.h"

#include <QRect>
#include <algorithm>
#include <array>

namespace {

// The table window's layout shrunk so that its 420-twip pitch becomes 8 pixels;
// tiles stay one border wider than the pitch, so neighbours share a line.
constexpr double twipsPerPicturePixel = 420.0 / 8;
constexpr QSize pictureSize{159, 98};
constexpr int pitch = 8;
constexpr int tileSize = 9;
constexpr int astatineWidth = 8; // 405 twips: its border stops short of radon's
constexpr int separatorWidth = 2;
// Where the tile of column 1, row 1 begins (1260, 1995 in twips).
constexpr int originX = 10;
constexpr int originY = 10;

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

struct GroupLabel
{
    const char *text;
    int firstColumn;
    int lastColumn;
    int topTwips;
};

const std::array<GroupLabel, 18> groupLabels{{
    {"IA", 1, 1, 1680},     {"IIA", 2, 2, 2100},    {"IIIB", 3, 3, 2940},  {"IVB", 4, 4, 2940},
    {"VB", 5, 5, 2940},     {"VIB", 6, 6, 2940},    {"VIIB", 7, 7, 2940},  {"VIIIB", 8, 10, 2835},
    {"IB", 11, 11, 2940},   {"IIB", 12, 12, 2940},  {"IIIA", 13, 13, 2100}, {"IVA", 14, 14, 2100},
    {"VA", 15, 15, 2100},   {"VIA", 16, 16, 2100},  {"VIIA", 17, 17, 2100}, {"VIIIA", 18, 18, 1680},
}};

double pixelX(int twips) { return originX + (twips - 1260) / twipsPerPicturePixel; }
double pixelY(int twips) { return originY + (twips - 1995) / twipsPerPicturePixel; }

int rowTop(char row)
{
    switch (row) {
    case 'L': return originY + 66; // 5460 twips
    case 'A': return originY + 74; // 5880 twips
    default: return originY + pitch * (row - '1');
    }
}

int columnLeft(int column) { return originX + pitch * (column - 1); }

QColor classColour(ElementClass elementClass)
{
    const Rgb colour = colourOf(elementClass);
    return {colour.red, colour.green, colour.blue};
}

void drawTile(QPainter &painter, int scale, const ElementRecord &record)
{
    const int width = QString::fromLatin1(record.number) == QLatin1String("85") ? astatineWidth
                                                                                : tileSize;
    const QRect tile(columnLeft(record.column) * scale, rowTop(record.row) * scale, width * scale,
                     tileSize * scale);
    painter.fillRect(tile, ink);
    // A symbol wider than its tile is cut at the border rather than drawn over it.
    const QRect inside = tile.adjusted(scale, scale, -scale, -scale);
    painter.fillRect(inside, classColour(record.elementClass));
    painter.save();
    painter.setClipRect(inside);
    drawTextCentred(painter, QRectF(tile).center(), record.symbolText(), symbolText.font(scale),
                    ink);
    painter.restore();
}

void drawGroupLabels(QPainter &painter, int scale)
{
    const QFont font = groupText.font(scale);
    for (const GroupLabel &label : groupLabels) {
        const double centre = (columnLeft(label.firstColumn) + columnLeft(label.lastColumn)) / 2.0
                              + tileSize / 2.0;
        drawTextCentred(painter, {centre * scale, pixelY(label.topTwips + 112) * scale},
                        QString::fromLatin1(label.text), font, ink);
    }
}

void drawPeriodNumbers(QPainter &painter, int scale)
{
    const QFont font = periodText.font(scale);
    for (char row = '1'; row <= '7'; ++row)
        drawTextCentred(painter, {pixelX(1110) * scale, (rowTop(row) + tileSize / 2.0) * scale},
                        QString(QLatin1Char(row)), font, ink);
}

void drawSeriesTexts(QPainter &painter, int scale)
{
    const QFont sans = seriesText.font(scale);
    drawTextCentred(painter, {pixelX(3255 + 1005) * scale, pixelY(2415 + 165) * scale},
                    QStringLiteral("Transition Metals"), sans, ink);
    drawTextCentred(painter, {pixelX(3885 + 1425) * scale, pixelY(5040 + 165) * scale},
                    QStringLiteral("Inner - Transition Metals"), sans, ink);

    // Both names start where the longer one still ends short of its row.
    const QFont narrow = rowNameText.font(scale);
    const QString lanthanides = QStringLiteral("Lanthanides");
    const double right = (columnLeft(4) - 1.5) * scale;
    const double left = std::min(pixelX(1155) * scale,
                                 right - QFontMetricsF(narrow).horizontalAdvance(lanthanides));
    const std::pair<QString, char> rowNames[] = {{lanthanides, 'L'},
                                                 {QStringLiteral("Actinides"), 'A'}};
    for (const auto &[text, row] : rowNames) {
        const double width = QFontMetricsF(narrow).horizontalAdvance(text);
        drawTextCentred(painter, {left + width / 2, (rowTop(row) + tileSize / 2.0) * scale}, text,
                        narrow, ink);
    }
}

void drawSeparator(QPainter &painter, int scale)
{
    // Down the left edge of hafnium and rutherfordium and on past the two series.
    const int top = qRound(pixelY(4095)) * scale;
    const int bottom = qRound(pixelY(6300)) * scale;
    painter.fillRect(QRect(columnLeft(4) * scale, top, separatorWidth * scale, bottom - top), ink);
}

}

QImage drawTablePicture(int scale)
{
    QImage image = opaqueImage(pictureSize * scale, ground);
    QPainter painter(&image);
    for (const ElementRecord &record : ElementCatalogue::records())
        drawTile(painter, scale, record);
    drawSeparator(painter, scale);
    drawGroupLabels(painter, scale);
    drawPeriodNumbers(painter, scale);
    drawSeriesTexts(painter, scale);
    return image;
}
