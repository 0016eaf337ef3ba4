// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "testmain.h"

#include <QtTest>

// Lets a vector of segments be stored in a column of test data and fetched again.
Q_DECLARE_METATYPE(std::vector<LineSegment>)

// A line covers its end points and the pen's width around them, and nothing
// when it has no segments.
class tst_lineshape : public QObject
{
    Q_OBJECT

private slots:
    void geometryCoversTheSegments_data();
    void geometryCoversTheSegments();
};

void tst_lineshape::geometryCoversTheSegments_data()
{
    QTest::addColumn<std::vector<LineSegment>>("segments");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("geometry");
    // Coordinates are divided by 15 to get pixels, and the pen's width is added on all sides. Here
    // x is 2520 / 15 = 168, less 3 is 165, and the width is 3 + 1 + 3 = 7. The height is 420 - 273
    // + 1 + 6 = 154.
    QTest::newRow("vertical, 3 px")
        << std::vector<LineSegment>{{.from = {2520, 4095}, .to = {2520, 6300}}} << 3
        << QRect(165, 270, 7, 154);
    // The rectangle spans all three segments: x runs from 14 to 28, which with 2 on both sides
    // gives 12 and a width of 19.
    QTest::newRow("arrow, 2 px") << std::vector<LineSegment>{{.from = {315, 1785},
                                                              .to = {315, 420}},
                                                             {.from = {315, 420}, .to = {210, 525}},
                                                             {.from = {315, 420}, .to = {420, 525}}}
                                 << 2 << QRect(12, 26, 19, 96);
    QTest::newRow("no segments") << std::vector<LineSegment>{} << 1 << QRect();
}

void tst_lineshape::geometryCoversTheSegments()
{
    QFETCH(std::vector<LineSegment>, segments);
    QFETCH(int, width);
    QFETCH(QRect, geometry);
    QWidget parent;
    LineShape *line = addLine(&parent, "Line1", segments, width);
    QCOMPARE(line->geometry(), geometry);
    // Empty geometry and no segments must go together, whatever the pen's width.
    QCOMPARE(line->geometry().isEmpty(), segments.empty());
}

ORBALIS_TEST_MAIN(tst_lineshape)
#include "tst_lineshape.moc"
