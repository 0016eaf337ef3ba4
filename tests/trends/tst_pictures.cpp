// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/catalogue.h"
#include "testmain.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QtEndian>
#include <QtTest>

namespace {

// PNG colour types.
constexpr int rgb = 2;
constexpr int rgbWithAlpha = 6;

// The defaults double as the answer for an unreadable file: an invalid size, depth 0 and colour
// type -1 match no expected row, so the comparison fails without a separate error path.
struct PngHeader
{
    QSize size;
    int bitDepth = 0;
    int colourType = -1;
};

// The picture's own header, as written, rather than what Qt makes of it on loading.
PngHeader readHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // 26 bytes reach just past the last field needed: the signature takes 8, the chunk length 4
    // and the chunk name 4, then width starts at 16, height at 20, and depth and colour type are
    // bytes 24 and 25.
    const QByteArray bytes = file.read(26);
    // The length is tested first, so the fixed offsets read below are always within the data.
    if (bytes.size() < 26 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return {};
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    return {QSize(int(qFromBigEndian<quint32>(data + 16)), int(qFromBigEndian<quint32>(data + 20))),
            data[24], data[25]};
}

// Gives a path in the source tree on disk, for pictures that are not looked up under the
// compiled-in ":/" prefix. The macro must be a string literal, as it is joined to the folder name
// at compile time.
QString sourceFile(const char *path)
{
    return QStringLiteral(ORBALIS_SOURCE_DIR "/resources/") + QLatin1String(path);
}

}

class tst_pictures : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndDepths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("colourType");
        struct Row
        {
            const char *name;
            QSize size;
            int colourType;
        };
        const Row compiledIn[] = {
            {"pictures/table", {159, 98}, rgb}, {"icons/orbalis", {32, 32}, rgbWithAlpha},
            {"icons/ftable", {32, 32}, rgb},    {"icons/fconfig", {37, 64}, rgbWithAlpha},
            {"icons/fconnect", {32, 32}, rgb},
        };
        // Each entry yields two rows, the second with doubled size: icons/fconfig is expected at
        // 37 by 64, and its @2x copy at 74 by 128.
        for (const Row &row : compiledIn) {
            const QString path = QStringLiteral(":/") + QLatin1String(row.name);
            QTest::newRow(row.name) << path + QStringLiteral(".png") << row.size << row.colourType;
            QTest::addRow("%s@2x", row.name)
                << path + QStringLiteral("@2x.png") << row.size * 2 << row.colourType;
        }
        // These sizes must agree with the list the drawing tool writes. 32 is absent because
        // icons/orbalis already covers it.
        for (int size : {16, 22, 24, 48, 64, 128, 256}) {
            const QString path = QStringLiteral("icons/hicolor/%1x%1/orbalis.png").arg(size);
            QTest::addRow("theme %d", size)
                << sourceFile(qPrintable(path)) << QSize(size, size) << rgbWithAlpha;
        }
    }

    // 8 bits a channel throughout: the table picture is 24-bit colour.
    void sizesAndDepths()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, colourType);
        const PngHeader header = readHeader(path);
        QCOMPARE(header.size, size);
        QCOMPARE(header.bitDepth, 8);
        QCOMPARE(header.colourType, colourType);
        // Loading the file as well shows that Qt can decode it, and that the decoded image agrees
        // with the header on size and alpha.
        const QImage image(path);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.hasAlphaChannel(), colourType == rgbWithAlpha);
    }

    void grounds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("corner");
        // The suffix goes into both the row name and the path, so each picture is tested at both
        // scales against the same ground.
        for (const char *scale : {"", "@2x"}) {
            QTest::addRow("frame%s", scale)
                << QStringLiteral(":/icons/orbalis%1.png").arg(QLatin1StringView(scale))
                << QColor(Qt::transparent);
            QTest::addRow("table%s", scale)
                << QStringLiteral(":/icons/ftable%1.png").arg(QLatin1StringView(scale))
                << QColor(Qt::white);
            QTest::addRow("config%s", scale)
                << QStringLiteral(":/icons/fconfig%1.png").arg(QLatin1StringView(scale))
                << QColor(Qt::transparent);
            QTest::addRow("picture%s", scale)
                << QStringLiteral(":/pictures/table%1.png").arg(QLatin1StringView(scale))
                << QColor(192, 192, 192);
        }
    }

    // The four corners show the ground the picture is drawn on.
    void grounds()
    {
        QFETCH(QString, path);
        QFETCH(QColor, corner);
        // In this format every pixel has an alpha value, 255 where the file has no alpha channel,
        // so opaque and transparent pictures go through the same checks.
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        const QRect area = image.rect();
        const QPoint corners[] = {area.topLeft(), area.topRight(), area.bottomLeft(),
                                  area.bottomRight()};
        for (QPoint point : corners) {
            const QColor seen = image.pixelColor(point);
            QCOMPARE(seen.alpha(), corner.alpha());
            // The colour of a fully transparent pixel cannot be seen, so only its alpha is
            // compared.
            if (corner.alpha() != 0)
                QCOMPARE(seen, corner);
        }
    }

    void tablePictureShowsTheClassColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        QTest::newRow("1") << QStringLiteral(":/pictures/table.png") << 1;
        QTest::newRow("2") << QStringLiteral(":/pictures/table@2x.png") << 2;
    }

    // Each class colour fills most of the inside of its tiles: at scale 1 that
    // inside is 7 by 7 pixels, of which the symbol takes some.
    void tablePictureShowsTheClassColours()
    {
        QFETCH(QString, path);
        QFETCH(int, scale);
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        // A histogram of exact colours over the whole picture. Blended pixels at the edges of
        // symbols fall under other keys and do not count towards a class.
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        // The number of tiles expected for each class comes from the catalogue, so the demand
        // follows the element data.
        QHash<ElementClass, int> tiles;
        for (const ElementRecord &record : ElementCatalogue::records())
            ++tiles[record.elementClass];
        for (ElementClass elementClass :
             {ElementClass::Metal, ElementClass::Metalloid, ElementClass::Nonmetal}) {
            const Rgb colour = colourOf(elementClass);
            // A colour that never occurs gives 0. qRgb sets full alpha, as do the pixels of an
            // RGB32 image, so the keys can match.
            const int seen = counts.value(qRgb(colour.red, colour.green, colour.blue));
            // The bar is an average of 15 pixels a tile, out of the 49 inside it at scale 1. At
            // scale 2 both grow fourfold, to 60 out of 196.
            QVERIFY2(seen >= tiles.value(elementClass) * 15 * scale * scale,
                     qPrintable(QStringLiteral("%1 pixels of %2")
                                    .arg(seen)
                                    .arg(QLatin1String(legendTextOf(elementClass)))));
        }
    }
};

ORBALIS_TEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
