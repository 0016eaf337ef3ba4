// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "childprocess.h"
#include "common/controls.h"
#include "common/twips.h"
#include "frame/frame.h"
#include "frame/setup.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "trends/fconnect.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// Every window at the scale factors desktops offer, checked by its pixels on
// the device: outlines, tile borders, rules, arrows and separators on whole
// device pixels at their designed widths, texts inside their boxes, pictures
// drawn pixel for pixel. Qt reads QT_SCALE_FACTOR once, before the application
// exists, so each factor runs in a child process of this program. On screens
// smaller than a figure, a child checks that the child area's scroll bars
// bring every control within reach.

namespace {

constexpr const char *childOption = "--at-this-scale";

// A figure is also checked moved by a few logical pixels from the corner: at
// a fractional factor each of those places begins at another fraction of a
// device pixel, and all of them must come out right.
const int shifts[] = {0, 1, 2, 3};

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

struct Run
{
    int start;
    int length;
};

// The runs of ink along a row or a column of device pixels, from `first` to
// `last` included.
std::vector<Run> inkRuns(const QImage &shot, bool alongRow, int at, int first, int last)
{
    std::vector<Run> runs;
    for (int i = first; i <= last; ++i) {
        const QRgb pixel = alongRow ? shot.pixel(i, at) : shot.pixel(at, i);
        if (!isInk(pixel))
            continue;
        if (!runs.empty() && runs.back().start + runs.back().length == i)
            ++runs.back().length;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

// Pixels alone, whatever device pixel ratio they were made for.
QImage plain(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QString describe(const std::vector<Run> &runs)
{
    QStringList parts;
    for (const Run &run : runs)
        parts << QStringLiteral("%1+%2").arg(run.start).arg(run.length);
    return parts.join(QLatin1Char(' '));
}

// Where the text, drawn at this scale factor into a box of `room` logical
// pixels with room to spare around it, leaves visible ink outside the box:
// empty when none does, so the box clips none of it.
QString inkOutside(const QFont &font, QSize room, int flags, const QString &text)
{
    const qreal scale = qApp->devicePixelRatio();
    constexpr int spare = 24;
    QImage canvas(((room + QSize(2 * spare, 2 * spare)) * scale),
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(spare, spare), room), flags | Qt::TextDontClip, text);
    }
    const QRect box(QPoint(qRound(spare * scale), qRound(spare * scale)),
                    QPoint(qRound((spare + room.width()) * scale) - 1,
                           qRound((spare + room.height()) * scale) - 1));
    int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Half covered or more: a pixel one sees.
            if (qAlpha(canvas.pixel(x, y)) < 128 || box.contains(x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (left == box.left() && right == box.right() && top == box.top() && bottom == box.bottom())
        return QString();
    return QStringLiteral("reaches %1 px left, %2 right, %3 up, %4 down of the box")
        .arg(box.left() - left)
        .arg(right - box.right())
        .arg(box.top() - top)
        .arg(bottom - box.bottom());
}

}

// The checks at one scale factor, in the child process.
class tst_scaledwindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shape1Outline_data();
    void shape1Outline();
    void tileRow_data();
    void tileRow();
    void symbolsClearOfTheBorder_data();
    void symbolsClearOfTheBorder();
    void figure2Rules_data();
    void figure2Rules();
    void figure3Arrows_data();
    void figure3Arrows();
    void separators_data();
    void separators();
    void picturesDrawnPixelForPixel();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void screenshots();
    void everyControlWithinReach_data();
    void everyControlWithinReach();
    void focusKeptInView_data();
    void focusKeptInView();
    void figure3WithinChildArea();
    void titleBarClickScrollsNothing();
    void clockWhole_data();
    void clockWhole();

private:
    qreal scale() const { return qApp->devicePixelRatio(); }
    int deviceX(qreal logicalX) const { return qRound(logicalX * scale()); }
    int deviceY(qreal logicalY) const { return qRound(logicalY * scale()); }
    int across(int logicalWidth) const { return std::max(1, qRound(logicalWidth * scale())); }
    // Where a widget stands in the frame, in logical pixels.
    QRect inFrame(const QWidget *widget) const
    {
        return {widget->mapTo(m_frame, QPoint(0, 0)), widget->size()};
    }
    QRect deviceRect(const QRect &logical) const
    {
        const int left = deviceX(logical.x());
        const int top = deviceY(logical.y());
        return {left, top, deviceX(logical.x() + logical.width()) - left,
                deviceY(logical.y() + logical.height()) - top};
    }
    QWidget *openFigure(const QString &name, int shift);
    // As a user opens a figure, by its key, with the events that follow.
    QMdiSubWindow *openByKey(const QString &name);
    // Where a widget stands in what the child area shows, in logical pixels.
    QRect inView(const QWidget *widget) const
    {
        QWidget *view = m_frame->childArea()->viewport();
        return {widget->mapTo(view, QPoint(0, 0)), widget->size()};
    }
    bool fitsChildArea(const QMdiSubWindow *holder) const
    {
        return m_frame->childArea()->rect().contains(holder->geometry());
    }
    void scrollTowards(const QWidget *target, QScrollBar *bar);
    void click(const QWidget *widget, QPoint at);
    QImage shot() const { return m_frame->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void checkVerticalLine(const QImage &image, int column, int logicalWidth, int fromY, int toY,
                           const QString &what);
    void checkHorizontalLine(const QImage &image, int row, int logicalWidth, int fromX, int toX,
                             const QString &what);
    void checkSlantedStroke(const QImage &image, QPoint tip, QPoint end, const QString &what);

    std::optional<WorkingFolder> m_work;
    Main *m_frame = nullptr;
};

void tst_scaledwindows::initTestCase()
{
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QCOMPARE(scale(), factor);
    // Figure 2 reads the shipped data file from the working folder.
    m_work.emplace();
    QVERIFY(m_work->isValid());
    QVERIFY(m_work->copyShippedDataFile());
}

void tst_scaledwindows::cleanupTestCase()
{
    m_work.reset();
}

void tst_scaledwindows::init()
{
    const QDateTime fixed(QDate(2026, 12, 28), QTime(12, 58, 58));
    m_frame = new Main([fixed] { return fixed; });
    m_frame->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

void tst_scaledwindows::cleanup()
{
    delete m_frame;
    m_frame = nullptr;
}

QWidget *tst_scaledwindows::openFigure(const QString &name, int shift)
{
    QMdiSubWindow *holder = nullptr;
    if (name == QLatin1String("ftable")) {
        m_frame->openTable();
        holder = m_frame->tableWindow();
    } else if (name == QLatin1String("fconfig")) {
        m_frame->openConfig();
        holder = m_frame->configWindow();
    } else {
        m_frame->openConnect();
        holder = m_frame->connectWindow();
    }
    if (!holder)
        return nullptr;
    holder->move(shift, shift);
    // No focus frame: the keyboard's mark on a tile is not its border.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    return holder->widget();
}

void tst_scaledwindows::shape1Outline_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("visibleHeightTwips");
    QTest::addColumn<bool>("bottomShown");
    QTest::addColumn<int>("shift");
    for (int shift : shifts) {
        QTest::addRow("Figure 1, moved by %d", shift) << "ftable" << 1485 << true << shift;
        // The list covers the lower part of Figure 2's rectangle, bottom edge and all.
        QTest::addRow("Figure 2, moved by %d", shift) << "fconfig" << 945 << false << shift;
    }
}

// The outline is the outermost device pixels of the rectangle, on every side,
// as wide as one logical pixel rounds to; the fill begins right inside it.
void tst_scaledwindows::shape1Outline()
{
    QFETCH(QString, figure);
    QFETCH(int, visibleHeightTwips);
    QFETCH(bool, bottomShown);
    QFETCH(int, shift);
    QWidget *window = openFigure(figure, shift);
    QVERIFY(window);
    auto *shape = window->findChild<FilledShape *>(QStringLiteral("Shape1"));
    QVERIFY(shape);
    const QImage image = shot();
    const QRect box = deviceRect(inFrame(shape));
    const int width = across(1);
    const QRgb fill = toQColor(shape->fill()).rgb();
    const int visibleBottom = box.top() + deviceY(twipsToPixels(visibleHeightTwips));

    struct Side
    {
        const char *name;
        bool alongRow; // the scan runs along a row of pixels
        int outer;     // the first pixel of the outline, from outside
        int inward;    // +1 or -1
    };
    std::vector<Side> sides{{"left", true, box.left(), 1},
                            {"right", true, box.right(), -1},
                            {"top", false, box.top(), 1}};
    if (bottomShown)
        sides.push_back({"bottom", false, box.bottom(), -1});
    for (const Side &side : sides) {
        // Three places along each side, clear of the labels on the rectangle.
        for (double fraction : {0.3, 0.5, 0.7}) {
            const int at = side.alongRow ? box.top() + int((visibleBottom - box.top()) * fraction)
                                         : box.left() + int(box.width() * fraction);
            const auto pixel = [&](int offset) {
                const int i = side.outer + side.inward * offset;
                return side.alongRow ? image.pixel(i, at) : image.pixel(at, i);
            };
            const QString where = QStringLiteral("%1 side at %2 (box %3,%4 %5x%6)")
                                      .arg(QLatin1String(side.name))
                                      .arg(at)
                                      .arg(box.x())
                                      .arg(box.y())
                                      .arg(box.width())
                                      .arg(box.height());
            QVERIFY2(!isInk(pixel(-1)), qPrintable(QStringLiteral("ink outside the ") + where));
            for (int i = 0; i < width; ++i)
                QVERIFY2(
                    qGray(pixel(i)) == 0,
                    qPrintable(QStringLiteral("outline pixel %1 missing on the ").arg(i) + where));
            QVERIFY2(pixel(width) == fill,
                     qPrintable(QStringLiteral("no fill inside the outline on the ") + where));
        }
    }
}

void tst_scaledwindows::tileRow_data()
{
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<int>("shift");
    const QStringList period6 = QStringLiteral(
                                    "Cs Ba La Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn")
                                    .split(QLatin1Char(' '));
    const QStringList period1{QStringLiteral("H"), QStringLiteral("He")};
    const QStringList lanthanides =
        QStringLiteral("Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu").split(QLatin1Char(' '));
    for (int shift : shifts) {
        QTest::addRow("period 6, moved by %d", shift) << period6 << shift;
        QTest::addRow("period 1, moved by %d", shift) << period1 << shift;
        QTest::addRow("lanthanides, moved by %d", shift) << lanthanides << shift;
    }
}

// Across a row, the borders of neighbours make one line, as wide as a lone
// tile's; astatine, narrower, keeps a gap before radon; the separator stands
// on hafnium's left edge at its own width. Above and below each tile its top
// and bottom edges are one line of the same width.
void tst_scaledwindows::tileRow()
{
    QFETCH(QStringList, symbols);
    QFETCH(int, shift);
    QWidget *window = openFigure(QStringLiteral("ftable"), shift);
    QVERIFY(window);
    const QImage image = shot();
    const int width = across(1);

    std::vector<QRect> tiles;
    for (const QString &symbol : symbols) {
        auto *tile = window->findChild<ElementTile *>(symbol);
        QVERIFY2(tile, qPrintable(symbol));
        tiles.push_back(inFrame(tile));
    }
    const auto sharesBelow = [&](const QRect &tile) {
        for (ElementTile *other : window->findChildren<ElementTile *>()) {
            const QRect theirs = inFrame(other);
            if (theirs.top() == tile.bottom() && theirs.left() == tile.left())
                return true;
        }
        return false;
    };

    // The lines expected across the row, from the left: where each begins on
    // the device and how wide it is.
    std::vector<Run> expected;
    auto *separator = window->findChild<LineShape *>(QStringLiteral("Line1"));
    QVERIFY(separator);
    const int separatorColumn = separator->mapTo(m_frame, QPoint(0, 0)).x()
        + twipsToPixels(separator->segmentsInTwips().front().from.x()) - separator->pos().x();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const QRect &tile = tiles[i];
        if (i == 0 || tiles[i - 1].right() != tile.left()) {
            if (tile.left() == separatorColumn)
                expected.push_back({deviceX(separatorColumn - 1), across(3)});
            else
                expected.push_back({deviceX(tile.left()), width});
        }
        const bool shared = i + 1 < tiles.size() && tiles[i + 1].left() == tile.right();
        if (shared && tiles[i + 1].left() == separatorColumn)
            expected.push_back({deviceX(separatorColumn - 1), across(3)});
        else if (shared)
            expected.push_back({deviceX(tile.right()), width});
        else
            expected.push_back({deviceX(tile.right() + 1) - width, width});
    }

    // Above the symbols, and clear of the period numerals and series names.
    const int row = deviceY(tiles.front().top() + 4);
    const int first = deviceX(tiles.front().left()) - 3;
    const int last = deviceX(tiles.back().right() + 1) + 2;
    const std::vector<Run> runs = inkRuns(image, true, row, first, last);
    const QString both = QStringLiteral("across row %1: found %2, expected %3")
                             .arg(row)
                             .arg(describe(runs), describe(expected));
    QVERIFY2(runs.size() == expected.size(), qPrintable(both));
    for (std::size_t i = 0; i < runs.size(); ++i)
        QVERIFY2(runs[i].start == expected[i].start && runs[i].length == expected[i].length,
                 qPrintable(both));

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const QRect &tile = tiles[i];
        const int column = deviceX(tile.center().x());
        const int top = deviceY(tile.top());
        const int bottomLine = sharesBelow(tile) ? deviceY(tile.bottom())
                                                 : deviceY(tile.bottom() + 1) - width;
        // Only the edges: the symbol's glyphs lie between them.
        const std::vector<Run> above = inkRuns(image, false, column, top - 3,
                                               deviceY(tile.top() + 3));
        const std::vector<Run> below = inkRuns(image, false, column, deviceY(tile.bottom() - 3),
                                               deviceY(tile.bottom() + 1) + 2);
        const QString where = QStringLiteral("%1: top %2, bottom %3").arg(symbols[int(i)]);
        QVERIFY2(above.size() == 1 && above.front().start == top && above.front().length == width,
                 qPrintable(where.arg(describe(above), describe(below))));
        QVERIFY2(below.size() == 1 && below.front().start == bottomLine
                     && below.front().length == width,
                 qPrintable(where.arg(describe(above), describe(below))));
    }
}

void tst_scaledwindows::symbolsClearOfTheBorder_data()
{
    QTest::addColumn<int>("shift");
    for (int shift : shifts)
        QTest::addRow("moved by %d", shift) << shift;
}

// Between every tile's border and its symbol's glyphs a column of device
// pixels of the tile's colour on either side, from the top edge to the bottom
// one (where the separator stands for a border, up to it). The symbols that
// would meet the border in the designed face, drawn smaller for it, are no
// smaller than they need be: their ink comes within three device pixels of
// those columns.
void tst_scaledwindows::symbolsClearOfTheBorder()
{
    QFETCH(int, shift);
    QWidget *window = openFigure(QStringLiteral("ftable"), shift);
    QVERIFY(window);
    const QImage image = shot();
    const int width = across(1);
    // Wider than a tile's inside, and Sm, whose m meets the right border at
    // most factors.
    const QStringList wide =
        QStringLiteral("Am Cm Fm Md Mg Mn Mo Pm Tm Sm").split(QLatin1Char(' '));
    const QList<ElementTile *> tiles = window->findChildren<ElementTile *>();
    QCOMPARE(tiles.size(), 111);
    // The separator down the left edge of hafnium's column is a border too.
    auto *separator = window->findChild<LineShape *>(QStringLiteral("Line1"));
    QVERIFY(separator);
    const int separatorColumn = separator->mapTo(m_frame, QPoint(0, 0)).x()
        + twipsToPixels(separator->segmentsInTwips().front().from.x()) - separator->pos().x();
    const int separatorLeft = deviceX(separatorColumn - 1);
    const int separatorRight = separatorLeft + across(3) - 1;
    QStringList touching;
    for (ElementTile *tile : tiles) {
        const QRect place = inFrame(tile);
        bool sharedRight = false, sharedBelow = false;
        for (ElementTile *other : tiles) {
            const QRect theirs = inFrame(other);
            sharedRight |= theirs.left() == place.right() && theirs.top() == place.top();
            sharedBelow |= theirs.top() == place.bottom() && theirs.left() == place.left();
        }
        int left = deviceX(place.left()) + width;
        int right = (sharedRight ? deviceX(place.right()) : deviceX(place.right() + 1) - width) - 1;
        // Where the separator stands the glyphs may meet it, as they always
        // have: only the tiles' borders are asked to stand clear.
        const bool clearLeft = place.left() != separatorColumn;
        const bool clearRight = place.right() != separatorColumn;
        if (!clearLeft)
            left = std::max(left, separatorRight + 1);
        if (!clearRight)
            right = std::min(right, separatorLeft - 1);
        const int top = deviceY(place.top()) + width;
        const int bottom = (sharedBelow ? deviceY(place.bottom())
                                        : deviceY(place.bottom() + 1) - width)
            - 1;
        const QRgb colour = toQColor(colourOf(tile->record().elementClass)).rgb();
        int first = right, last = left;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                if (image.pixel(column, row) == colour)
                    continue;
                first = std::min(first, column);
                last = std::max(last, column);
            }
        }
        if ((clearLeft && first <= left) || (clearRight && last >= right))
            touching << QStringLiteral("%1 (ink %2 to %3 in %4 to %5)")
                            .arg(tile->text())
                            .arg(first)
                            .arg(last)
                            .arg(left)
                            .arg(right);
        else if (wide.contains(tile->text())
                 && (first - left > across(3) || right - last > across(3)))
            touching << QStringLiteral("%1 smaller than need be (ink %2 to %3 in %4 to %5)")
                            .arg(tile->text())
                            .arg(first)
                            .arg(last)
                            .arg(left)
                            .arg(right);
    }
    QVERIFY2(touching.isEmpty(), qPrintable(touching.join(QStringLiteral("; "))));
}

void tst_scaledwindows::checkVerticalLine(const QImage &image, int column, int logicalWidth,
                                          int fromY, int toY, const QString &what)
{
    // Its width, a third and two thirds of the way down.
    const int start = deviceX(column - (logicalWidth - 1) / 2);
    for (int third : {1, 2}) {
        const int row = deviceY(fromY + (toY - fromY) * third / 3);
        const std::vector<Run> runs = inkRuns(image, true, row, start - 4,
                                              start + across(logicalWidth) + 3);
        QVERIFY2(runs.size() == 1 && runs.front().start == start
                     && runs.front().length == across(logicalWidth),
                 qPrintable(QStringLiteral("%1 across row %2: found %3, expected %4+%5")
                                .arg(what)
                                .arg(row)
                                .arg(describe(runs))
                                .arg(start)
                                .arg(across(logicalWidth))));
    }
    // Unbroken from one end to the other.
    for (int row = deviceY(fromY); row < deviceY(toY + 1); ++row)
        QVERIFY2(qGray(image.pixel(start, row)) == 0,
                 qPrintable(QStringLiteral("%1 broken at row %2").arg(what).arg(row)));
}

void tst_scaledwindows::checkHorizontalLine(const QImage &image, int row, int logicalWidth,
                                            int fromX, int toX, const QString &what)
{
    const int start = deviceY(row - (logicalWidth - 1) / 2);
    for (int third : {1, 2}) {
        const int column = deviceX(fromX + (toX - fromX) * third / 3);
        const std::vector<Run> runs = inkRuns(image, false, column, start - 4,
                                              start + across(logicalWidth) + 3);
        QVERIFY2(runs.size() == 1 && runs.front().start == start
                     && runs.front().length == across(logicalWidth),
                 qPrintable(QStringLiteral("%1 across column %2: found %3, expected %4+%5")
                                .arg(what)
                                .arg(column)
                                .arg(describe(runs))
                                .arg(start)
                                .arg(across(logicalWidth))));
    }
    for (int column = deviceX(fromX); column < deviceX(toX + 1); ++column)
        QVERIFY2(qGray(image.pixel(column, start)) == 0,
                 qPrintable(QStringLiteral("%1 broken at column %2").arg(what).arg(column)));
}

void tst_scaledwindows::figure2Rules_data()
{
    QTest::addColumn<int>("shift");
    for (int shift : shifts)
        QTest::addRow("moved by %d", shift) << shift;
}

// The five rules between the headings, from the rectangle's top edge down to
// the list, one logical pixel wide.
void tst_scaledwindows::figure2Rules()
{
    QFETCH(int, shift);
    QWidget *window = openFigure(QStringLiteral("fconfig"), shift);
    QVERIFY(window);
    const QImage image = shot();
    const int listTop = inFrame(window->findChild<QWidget *>(QStringLiteral("List1"))).top();
    for (const char *name : {"Line1", "Line2", "Line3", "Line4", "Line5"}) {
        auto *rule = window->findChild<LineShape *>(QString::fromLatin1(name));
        QVERIFY2(rule, name);
        const QPoint origin = rule->mapTo(m_frame, QPoint(0, 0)) - rule->pos();
        const LineSegment &segment = rule->segmentsInTwips().front();
        const QPoint from = origin + twipsToPixels(segment.from);
        checkVerticalLine(image, from.x(), 1, from.y(), listTop - 1, QString::fromLatin1(name));
    }
}

void tst_scaledwindows::figure3Arrows_data()
{
    QTest::addColumn<int>("shift");
    for (int shift : shifts)
        QTest::addRow("moved by %d", shift) << shift;
}

// Each arrow's shaft two logical pixels wide and unbroken up to its point, and
// both strokes of its head there, each as thick as the shaft.
void tst_scaledwindows::figure3Arrows()
{
    QFETCH(int, shift);
    QWidget *window = openFigure(QStringLiteral("fconnect"), shift);
    QVERIFY(window);
    const QImage image = shot();
    for (const char *name : {"Line1", "Line2", "Line3", "Line4"}) {
        auto *arrow = window->findChild<LineShape *>(QString::fromLatin1(name));
        QVERIFY2(arrow, name);
        const QPoint origin = arrow->mapTo(m_frame, QPoint(0, 0)) - arrow->pos();
        const auto &segments = arrow->segmentsInTwips();
        QCOMPARE(segments.size(), std::size_t(3));
        const QPoint a = origin + twipsToPixels(segments[0].from);
        const QPoint b = origin + twipsToPixels(segments[0].to);
        if (a.x() == b.x())
            checkVerticalLine(image, a.x(), 2, std::min(a.y(), b.y()), std::max(a.y(), b.y()),
                              QString::fromLatin1(name));
        else
            checkHorizontalLine(image, a.y(), 2, std::min(a.x(), b.x()), std::max(a.x(), b.x()),
                                QString::fromLatin1(name));
        // The point is where the shaft ends that the strokes of the head share.
        const QPoint tip = segments[1].from == segments[2].from
                || segments[1].from == segments[2].to
            ? segments[1].from
            : segments[1].to;
        for (std::size_t stroke : {std::size_t(1), std::size_t(2)}) {
            const LineSegment &head = segments[stroke];
            checkSlantedStroke(
                image, origin + twipsToPixels(tip),
                origin + twipsToPixels(head.from == tip ? head.to : head.from),
                QStringLiteral("%1 head stroke %2").arg(QLatin1String(name)).arg(stroke));
        }
    }
}

// A slanted stroke two logical pixels wide: inked along its length, and
// across a row of pixels about as thick as such a line seen slantwise.
void tst_scaledwindows::checkSlantedStroke(const QImage &image, QPoint tip, QPoint end,
                                           const QString &what)
{
    const int thick = across(2);
    // From the middle of the point's pixels out towards the free end, where
    // the stroke stands clear of the shaft and of the other stroke.
    const QPointF a = (QPointF(tip) + QPointF(1, 1)) * scale();
    const QPointF b = (QPointF(end) + QPointF(1, 1)) * scale();
    for (double along : {0.7, 0.85}) {
        const QPointF point = a + (b - a) * along;
        const int row = int(std::floor(point.y()));
        const int column = int(std::floor(point.x()));
        const std::vector<Run> runs = inkRuns(image, true, row, column - 3 * thick,
                                              column + 3 * thick);
        const auto here = std::find_if(runs.begin(), runs.end(), [&](const Run &run) {
            return run.start - 1 <= column && column <= run.start + run.length;
        });
        QVERIFY2(here != runs.end() && here->length >= thick
                     && here->length <= int(std::ceil(thick * 1.5)) + 1,
                 qPrintable(QStringLiteral("%1 across row %2 at %3: %4")
                                .arg(what)
                                .arg(row)
                                .arg(column)
                                .arg(describe(runs))));
    }
}

void tst_scaledwindows::separators_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<int>("shift");
    for (int shift : shifts)
        QTest::addRow("Figure 1, moved by %d", shift) << "ftable" << shift;
    QTest::addRow("status strip") << "" << 0;
}

// Figure 1's separator, three logical pixels wide, and the status strip's
// one-pixel line before the date.
void tst_scaledwindows::separators()
{
    QFETCH(QString, figure);
    QFETCH(int, shift);
    QWidget *holder = figure.isEmpty() ? m_frame->findChild<QWidget *>(QStringLiteral("Picture1"))
                                       : openFigure(figure, shift);
    QVERIFY(holder);
    const char *name = figure.isEmpty() ? "Line3" : "Line1";
    const int width = figure.isEmpty() ? 1 : 3;
    auto *line = holder->findChild<LineShape *>(QString::fromLatin1(name));
    QVERIFY(line);
    const QImage image = shot();
    const QPoint origin = line->mapTo(m_frame, QPoint(0, 0)) - line->pos();
    const LineSegment &segment = line->segmentsInTwips().front();
    const QPoint from = origin + twipsToPixels(segment.from);
    const QPoint to = origin + twipsToPixels(segment.to);
    if (figure.isEmpty()) {
        checkVerticalLine(image, from.x(), width, from.y(), to.y(), QString::fromLatin1(name));
    } else {
        // Between period 7 and the lanthanides, where no tile's border runs alongside.
        checkVerticalLine(image, from.x(), width, from.y() + twipsToPixels(4950 - 4095),
                          from.y() + twipsToPixels(5445 - 4095), QString::fromLatin1(name));
    }
}

// The table picture on the device exactly as the pixmap holds it, made from
// the double-size copy on every scaled screen.
void tst_scaledwindows::picturesDrawnPixelForPixel()
{
    QWidget *window = openFigure(QStringLiteral("fconnect"), 0);
    QVERIFY(window);
    const QImage image = shot();
    const QImage single(QStringLiteral(":/pictures/table.png"));
    const QImage doubled(QStringLiteral(":/pictures/table@2x.png"));
    for (const char *name : {"Image1", "Image2"}) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY(label);
        const QPixmap pixmap = label->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), scale());
        QCOMPARE(pixmap.size(), QSize(159, 98) * scale());
        const QImage held = plain(pixmap.toImage());
        const QImage &source = scale() > 1 ? doubled : single;
        QCOMPARE(
            held,
            plain(source.scaled(held.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // Where the label's device pixels and the picture's differ by the
        // rounding of a pixel, the label's edge cuts it.
        const QRect device = deviceRect(inFrame(label));
        const QRect drawn(QPoint(0, 0), held.size().boundedTo(device.size()));
        QCOMPARE(plain(image.copy(drawn.translated(device.topLeft()))), held.copy(drawn));
    }
}

void tst_scaledwindows::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frame") << "";
    QTest::newRow("Figure 1") << "ftable";
    QTest::newRow("Figure 2") << "fconfig";
    QTest::newRow("Figure 3") << "fconnect";
}

// Every label's and button's text inside its box, measured with the font as
// it is drawn at this scale factor.
void tst_scaledwindows::textsFitTheirBoxes()
{
    QFETCH(QString, window);
    QWidget *root = window.isEmpty() ? m_frame->findChild<QWidget *>(QStringLiteral("Picture1"))
                                     : openFigure(window, 0);
    QVERIFY(root);
    // The tiles are no labels: symbolsClearOfTheBorder checks their symbols.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue;
        const QString cut = inkOutside(label->font(), label->contentsRect().size(),
                                       int(label->alignment())
                                           | (label->wordWrap() ? int(Qt::TextWordWrap) : 0),
                                       label->text());
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("%1 \"%2\" in %3x%4: ink %5")
                                .arg(label->objectName(), label->text())
                                .arg(label->contentsRect().width())
                                .arg(label->contentsRect().height())
                                .arg(cut)));
    }
    // A button's text within the part of the button the style leaves for it.
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option,
                                                           button);
        const QString cut = inkOutside(button->font(), room.size(), Qt::AlignCenter,
                                       button->text());
        QVERIFY2(cut.isEmpty(),
                 qPrintable(QStringLiteral("%1 in %2x%3: ink %4")
                                .arg(button->text())
                                .arg(room.width())
                                .arg(room.height())
                                .arg(cut)));
    }
}

// Each window as it stands on the device, for looking at: in the build
// folder's screenshots/, one folder per factor.
void tst_scaledwindows::screenshots()
{
    const QString folder = QStringLiteral(ORBALIS_BINARY_DIR "/screenshots/scale-%1").arg(scale());
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(m_frame->grab().save(folder + QStringLiteral("/frame.png")));
    for (const char *name : {"ftable", "fconfig", "fconnect"}) {
        QWidget *figure = openFigure(QString::fromLatin1(name), 0);
        QVERIFY(figure);
        // Figure 1 as the README shows it, after a click on oxygen.
        if (auto *oxygen = figure->findChild<ElementTile *>(QStringLiteral("O"))) {
            QTest::mouseClick(oxygen, Qt::LeftButton);
            oxygen->clearFocus();
        }
        auto *holder = figure->parentWidget();
        holder->raise();
        const QRect device = deviceRect(inFrame(holder));
        const QString file = QStringLiteral("%1/%2.png").arg(folder, QLatin1String(name));
        QVERIFY(shot().copy(device).save(file));
    }
}

QMdiSubWindow *tst_scaledwindows::openByKey(const QString &name)
{
    const Qt::Key key = name == QLatin1String("ftable") ? Qt::Key_F3
        : name == QLatin1String("fconfig")              ? Qt::Key_F5
                                                        : Qt::Key_F7;
    QTest::keyClick(m_frame->windowHandle(), key);
    // The child area shows or hides its scroll bars in a queued call.
    QCoreApplication::processEvents();
    return name == QLatin1String("ftable") ? m_frame->tableWindow()
        : name == QLatin1String("fconfig") ? m_frame->configWindow()
                                           : m_frame->connectWindow();
}

// A click through the frame's window, where Qt finds what lies at the place.
void tst_scaledwindows::click(const QWidget *widget, QPoint at)
{
    QTest::mouseClick(m_frame->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(m_frame, at));
    QCoreApplication::processEvents();
}

// Clicks the bar's arrow at its far end until `target` lies within the child
// area's view along the bar, or the bar goes no further.
void tst_scaledwindows::scrollTowards(const QWidget *target, QScrollBar *bar)
{
    const bool across = bar->orientation() == Qt::Horizontal;
    const auto beyond = [&] {
        const QRect seen = inView(target);
        const QRect view = m_frame->childArea()->viewport()->rect();
        return across ? seen.right() > view.right() : seen.bottom() > view.bottom();
    };
    for (int clicks = 0; clicks < 100 && beyond() && bar->isVisible(); ++clicks) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        if (across)
            option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarAddLine, bar);
        const int before = bar->value();
        click(bar, arrow.center());
        if (bar->value() == before)
            break;
    }
}

void tst_scaledwindows::everyControlWithinReach_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("control");
    for (const char *button : {"Command4", "Command1", "Command3", "Command2"})
        QTest::addRow("Figure 1, %s", button) << "ftable" << button;
    // The first tile of the top row and the last of the bottom row.
    QTest::newRow("Figure 1, H") << "ftable"
                                 << "H";
    QTest::newRow("Figure 1, Lr") << "ftable"
                                  << "Lr";
    QTest::newRow("Figure 2, Command1") << "fconfig"
                                        << "Command1";
}

// Every button and tile can be brought into view by the child area's scroll
// bars, and a click there lands on it and moves nothing. Where the figure fits
// the area, no bar shows and the figure stays in the corner.
void tst_scaledwindows::everyControlWithinReach()
{
    QFETCH(QString, figure);
    QFETCH(QString, control);
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    const QPointer<QMdiSubWindow> holder = openByKey(figure);
    QVERIFY(holder);
    auto *target = holder->findChild<QWidget *>(control);
    QVERIFY(target);
    QMdiArea *area = m_frame->childArea();
    if (fitsChildArea(holder)) {
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    }
    scrollTowards(target, area->horizontalScrollBar());
    scrollTowards(target, area->verticalScrollBar());
    const QRect view = area->viewport()->rect();
    const QRect seen = inView(target);
    QVERIFY2(view.contains(seen),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, the view %6x%7")
                            .arg(control)
                            .arg(seen.x())
                            .arg(seen.y())
                            .arg(seen.width())
                            .arg(seen.height())
                            .arg(view.width())
                            .arg(view.height())));
    if (fitsChildArea(holder))
        QCOMPARE(holder->pos(), QPoint(0, 0));

    const QPoint middle = target->rect().center();
    QWidget *hit = m_frame->childAt(target->mapTo(m_frame, middle));
    QVERIFY2(
        hit == target || target->isAncestorOf(hit),
        qPrintable(
            QStringLiteral("the click lands on %1").arg(hit ? hit->objectName() : u"nothing"_s)));
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        const bool closes = button->text() == QLatin1String("Close");
        click(target, middle);
        QCOMPARE(clicks.count(), 1);
        if (closes) {
            QTRY_VERIFY(!holder);
            return;
        }
    } else {
        click(target, middle);
        QCOMPARE(holder->findChild<QLabel *>(QStringLiteral("symbol"))->text(), control);
    }
    QCOMPARE(inView(target), seen);
}

void tst_scaledwindows::focusKeptInView_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused");
    const QString tab = QStringLiteral("Tab");
    const QString back = QStringLiteral("Shift+Tab");
    // Down the buttons and the sum box.
    QTest::newRow("Tab to Close") << QStringList{tab, tab, tab, tab, tab} << "Command2";
    QTest::newRow("typing to Lr") << QStringList{u"l"_s, u"r"_s} << "Lr";
    QTest::newRow("an arrow key to Lr") << QStringList{u"l"_s, u"u"_s, u"Down"_s} << "Lr";
    QTest::newRow("Tab to Close and back to H")
        << QStringList{tab, tab, tab, tab, tab, back, back, back, back, back} << "H";
}

// Where the keyboard puts the focus in Figure 1, the focused control comes
// into view; where the figure fits the child area, nothing moves.
void tst_scaledwindows::focusKeptInView()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QMdiSubWindow *holder = openByKey(QStringLiteral("ftable"));
    QVERIFY(holder);
    const bool fits = fitsChildArea(holder);
    for (const QString &key : keys) {
        if (key.size() == 1) {
            QTest::keyClick(m_frame->windowHandle(), key.front().toLatin1());
        } else {
            const QKeyCombination combination = QKeySequence(key)[0];
            QTest::keyClick(m_frame->windowHandle(), combination.key(),
                            combination.keyboardModifiers());
        }
        QCoreApplication::processEvents();
    }
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now);
    QCOMPARE(now->objectName(), focused);
    QMdiArea *area = m_frame->childArea();
    const QRect view = area->viewport()->rect();
    QVERIFY2(view.contains(inView(now)),
             qPrintable(QStringLiteral("%1 at %2,%3, the view %4x%5")
                            .arg(focused)
                            .arg(inView(now).x())
                            .arg(inView(now).y())
                            .arg(view.width())
                            .arg(view.height())));
    if (fits) {
        QCOMPARE(holder->pos(), QPoint(0, 0));
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(!area->verticalScrollBar()->isVisible());
    }
}

// Figure 3, placed by the child area after Figures 1 and 2 stand in the
// corner, lies within what the area shows where it fits there; where it does
// not fit, its title bar shows and the rest is within the scroll bars' reach.
// Opening a figure scrolls nothing: Figures 1 and 2 stay in the corner.
void tst_scaledwindows::figure3WithinChildArea()
{
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QMdiSubWindow *first = openByKey(QStringLiteral("ftable"));
    QMdiSubWindow *second = openByKey(QStringLiteral("fconfig"));
    QMdiSubWindow *holder = openByKey(QStringLiteral("fconnect"));
    QVERIFY(first && second && holder);
    QMdiArea *area = m_frame->childArea();
    const QRect view = area->viewport()->rect();
    const QRect place = holder->geometry();
    const QString where = QStringLiteral("at %1,%2 %3x%4, the view %5x%6")
                              .arg(place.x())
                              .arg(place.y())
                              .arg(place.width())
                              .arg(place.height())
                              .arg(view.width())
                              .arg(view.height());
    QCOMPARE(first->pos(), QPoint(0, 0));
    QCOMPARE(second->pos(), QPoint(0, 0));
    if (place.width() <= view.width() && place.height() <= view.height()) {
        QVERIFY2(view.contains(place), qPrintable(where));
        return;
    }
    QVERIFY2(place.top() >= view.top() && place.left() >= view.left(), qPrintable(where));
    QScrollBar *across = area->horizontalScrollBar();
    QScrollBar *down = area->verticalScrollBar();
    QVERIFY2(across->maximum() - across->value() >= place.right() - view.right(),
             qPrintable(where));
    QVERIFY2(down->maximum() - down->value() >= place.bottom() - view.bottom(), qPrintable(where));
}

// A click on a figure's title bar gives the focus back to the control that
// had it, wherever it lies, and the area keeps still under the pointer.
void tst_scaledwindows::titleBarClickScrollsNothing()
{
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QMdiSubWindow *table = openByKey(QStringLiteral("ftable"));
    QVERIFY(table);
    for (int tab = 0; tab < 5; ++tab)
        QTest::keyClick(m_frame->windowHandle(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(openByKey(QStringLiteral("fconnect")));
    QMdiArea *area = m_frame->childArea();
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
    QCoreApplication::processEvents();
    const QPoint before = table->pos();
    // A place on Figure 1's title bar that Figure 3 leaves uncovered.
    QWidget *view = area->viewport();
    const QRect trends = m_frame->connectWindow()->geometry();
    QPoint title(table->x() + 40, table->y() + 8);
    if (view->childAt(title) != table)
        title.setX(trends.right() + 20);
    QVERIFY(view->childAt(title) == table);
    click(view, title);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    QCOMPARE(table->pos(), before);
}

void tst_scaledwindows::clockWhole_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("ja_JP") << "ja_JP";
}

// On a screen narrower than the status strip's design, the date and the time
// are drawn whole in what the strip shows of their boxes, measured by their
// ink at this scale factor; "Date:" and "Time:" stand whole before them.
void tst_scaledwindows::clockWhole()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    m_frame->tick();
    auto *strip = m_frame->findChild<QWidget *>(QStringLiteral("Picture1"));
    QVERIFY(strip);
    for (const char *name : {"Label5", "Label3", "Label6", "Label4"}) {
        auto *label = strip->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(label, name);
        const QSize shown(std::min(label->width(), strip->width() - label->x()), label->height());
        const QString cut = inkOutside(label->font(), shown, int(label->alignment()),
                                       label->text());
        QVERIFY2(label->x() >= 0 && cut.isEmpty(),
                 qPrintable(QStringLiteral("%1 \"%2\" at %3 in a strip %4 wide: ink %5")
                                .arg(QLatin1String(name), label->text())
                                .arg(label->x())
                                .arg(strip->width())
                                .arg(cut)));
    }
}

// The parent: one row per scale factor, each the checks above in a child.
class tst_scalefactors : public QObject
{
    Q_OBJECT

private slots:
    void everyWindow_data();
    void everyWindow();
    void smallScreen_data();
    void smallScreen();

private:
    // Runs the child's checks, or those named, at `factor` on one screen.
    void runChecks(const QString &factor, QSize screen, const QStringList &checks = {});
};

void tst_scalefactors::everyWindow_data()
{
    QTest::addColumn<QString>("factor");
    for (const char *factor : {"1", "1.25", "1.5", "1.75", "2"})
        QTest::newRow(factor) << factor;
}

void tst_scalefactors::everyWindow()
{
    QFETCH(QString, factor);
    // A screen large enough for the frame and a figure at twice the size.
    runChecks(factor, QSize(2600, 1900));
}

void tst_scalefactors::smallScreen_data()
{
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QSize>("screen");
    // A 2x output of a 1280x1024 screen, Xft.dpi 144 on 1024x768 or 800x600
    // and a 1.25 output of 800x600 leave a child area smaller than Figure 1;
    // 800x600 at its own size leaves room enough.
    QTest::newRow("1280x1024 at 2") << "2" << QSize(1280, 1024);
    QTest::newRow("1024x768 at 1.5") << "1.5" << QSize(1024, 768);
    QTest::newRow("800x600 at 1.5") << "1.5" << QSize(800, 600);
    QTest::newRow("800x600 at 1.25") << "1.25" << QSize(800, 600);
    QTest::newRow("800x600 at 1") << "1" << QSize(800, 600);
}

void tst_scalefactors::smallScreen()
{
    QFETCH(QString, factor);
    QFETCH(QSize, screen);
    runChecks(factor, screen,
              {QStringLiteral("everyControlWithinReach"), QStringLiteral("focusKeptInView"),
               QStringLiteral("figure3WithinChildArea"),
               QStringLiteral("titleBarClickScrollsNothing"), QStringLiteral("clockWhole")});
}

void tst_scalefactors::runChecks(const QString &factor, QSize screen, const QStringList &checks)
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    const QString screenList = QStringLiteral(R"({"screens": [{"name": "scaled", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    QVERIFY(writeWholeFile(screens, screenList.arg(screen.width()).arg(screen.height()).toUtf8()));

    ChildSetup setup;
    setup.arguments = QStringList{QString::fromLatin1(childOption)} + checks;
    setup.environment.insert(QStringLiteral("QT_SCALE_FACTOR"), factor);
    setup.environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                             QStringLiteral("offscreen:configfile=") + screens);
    setup.deadlineMs = 100000;
    const ChildRun run = runChild(setup);
    // The child's whole report, then its failures alone as the message.
    std::fwrite(run.output.constData(), 1, std::size_t(run.output.size()), stdout);
    QVERIFY2(run.endedNormally(), run.summary().split('\n').constFirst().constData());
    QByteArrayList failures;
    for (const QByteArray &line : run.output.split('\n'))
        if (line.startsWith("FAIL!"))
            failures << line.mid(line.indexOf("tst_scaledwindows::"), 200);
    QVERIFY2(run.exitCode == 0,
             failures.isEmpty() ? "the child failed" : failures.join('\n').constData());
}

int main(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    const auto child = std::find_if(arguments.begin(), arguments.end(), [](const char *argument) {
        return std::strcmp(argument, childOption) == 0;
    });
    if (child != arguments.end()) {
        arguments.erase(child);
        int count = int(arguments.size());
        QApplication application(count, arguments.data());
        setUpApplication();
        tst_scaledwindows checks;
        return QTest::qExec(&checks, count, arguments.data());
    }
    QCoreApplication application(argc, argv);
    tst_scalefactors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scalefactors.moc"
