// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "frame/frame.h"
#include "table/ftable.h"
#include "testmain.h"
#include "trends/fconnect.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Checks the fconnect window in two ways. The first tests build one on its own, look its children
// up by object name and compare their place, text, font and line segments with rows from the
// matching _data slots; the metatype declarations let twips rectangles and segment lists serve as
// column types. The arrow test also renders the window and counts pixels. The last two tests go
// through a Main frame instead, to see that opening, reopening and closing leave a single
// sub-window. Every test builds its own window or frame, so no state passes between them.
Q_DECLARE_METATYPE(TwipsRect)
Q_DECLARE_METATYPE(std::vector<LineSegment>)

namespace {

// Both sentences are compared with the labels character for character, so a change of wording in
// the window has to be repeated here.
const QString electronegativity = QStringLiteral(
    "Electronegativity generally increases with the group number and decreases with the period "
    "number.");
const QString atomicRadius = QStringLiteral(
    "Atomic radius generally increase with the period number and decrease with the group number.");

// Order matters twice: segments must come in the same sequence, and each must run from the same
// end to the same end, so a reversed stroke counts as different.
bool sameSegments(const std::vector<LineSegment> &a, const std::vector<LineSegment> &b)
{
    // Given both end iterators, std::equal returns false for lists of unequal length instead of
    // reading past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const LineSegment &x, const LineSegment &y) {
                          return x.from == y.from && x.to == y.to;
                      });
}

// How many dark pixels a line across `shot` at `point` meets, going the other
// way from the shaft: the width the shaft is drawn with.
int darkPixelsAcross(const QImage &shot, QPoint point, bool shaftIsVertical)
{
    int dark = 0;
    // Thirteen pixels are sampled, six on each side of the point, so the point must lie at least
    // six pixels inside the picture.
    for (int offset = -6; offset <= 6; ++offset) {
        const QPoint at = shaftIsVertical ? point + QPoint(offset, 0) : point + QPoint(0, offset);
        // A grey level under 96 of 255 counts as dark, which leaves out a light background.
        if (qGray(shot.pixel(at)) < 96)
            ++dark;
    }
    return dark;
}

int figure3Count(const Main &frame)
{
    int count = 0;
    // The cast gives null for a sub-window holding another kind of widget, and the comparison adds
    // 0 or 1.
    for (QMdiSubWindow *window : frame.childArea()->subWindowList())
        count += qobject_cast<fconnect *>(window->widget()) != nullptr;
    return count;
}

}

class tst_fconnect : public QObject
{
    Q_OBJECT

private slots:
    void window()
    {
        fconnect figure;
        QCOMPARE(figure.objectName(), QStringLiteral("fconnect"));
        QCOMPARE(figure.windowTitle(), QStringLiteral("Figure 3 - General connections"));
        QCOMPARE(figure.outerSizeInTwips(), QSize(4545, 6660));
        QVERIFY(figure.windowIcon().availableSizes().contains(QSize(32, 32)));
        // The window must offer no button of any kind, at any depth.
        QVERIFY(figure.findChildren<QAbstractButton *>().isEmpty());
    }

    void groupBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<TwipsRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");
        // Places are relative to the parent named in the row, so Frame2 at 105, 315 is measured
        // from the corner of Frame1, not of the window.
        QTest::newRow("Frame1") << "Frame1"
                                << "fconnect" << TwipsRect{105, 105, 4320, 6420}
                                << "General connections within the periods / groups" << false;
        QTest::newRow("electronegativity")
            << "Frame2"
            << "Frame1" << TwipsRect{105, 315, 4110, 2640} << "Electronegativity" << true;
        QTest::newRow("atomic radii") << "Frame3"
                                      << "Frame1" << TwipsRect{105, 3045, 4110, 3270}
                                      << "Atomic radii (covalent radii)" << true;
    }

    void groupBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(TwipsRect, place);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        fconnect figure;
        // The search goes through all descendants, so it finds the inner boxes too; the parent's
        // name is then compared to prove the nesting.
        auto *box = figure.findChild<QGroupBox *>(name);
        QVERIFY(box);
        QCOMPARE(box->parentWidget()->objectName(), parent);
        QCOMPARE(box->geometry(), place.toPixels());
        QCOMPARE(box->title(), caption);
        QCOMPARE(box->accessibleName(), caption);
        QCOMPARE(box->font(), toQFont({Fonts::msSansSerif, 8.25, bold, false}));
    }

    void trendContents_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<TwipsRect>("image");
        QTest::addColumn<TwipsRect>("label");
        QTest::addColumn<QString>("sentence");
        // The image rectangle is the picture's natural size in twips: at 15 twips a pixel, 2385 by
        // 1470 gives 159 by 98.
        QTest::newRow("electronegativity") << "Frame2" << TwipsRect{525, 315, 2385, 1470}
                                           << TwipsRect{105, 2100, 3795, 435} << electronegativity;
        QTest::newRow("atomic radii") << "Frame3" << TwipsRect{525, 420, 2385, 1470}
                                      << TwipsRect{210, 2310, 3165, 750} << atomicRadius;
    }

    // Each trend shows the table picture at its natural size and a sentence that
    // wraps within its box.
    void trendContents()
    {
        QFETCH(QString, box);
        QFETCH(TwipsRect, image);
        QFETCH(TwipsRect, label);
        QFETCH(QString, sentence);
        fconnect figure;
        auto *group = figure.findChild<QGroupBox *>(box);
        QVERIFY(group);
        const QList<QLabel *> labels = group->findChildren<QLabel *>(QString(),
                                                                     Qt::FindDirectChildrenOnly);
        // With exactly two labels directly in the box, one can be told from the other by
        // elimination below.
        QCOMPARE(labels.size(), 2);
        // The picture is the label that holds a pixmap, so the order of creation does not matter.
        // If neither held one, the second would be taken and the pixmap size check would fail.
        QLabel *picture = labels.at(0)->pixmap().isNull() ? labels.at(1) : labels.at(0);
        QLabel *text = picture == labels.at(0) ? labels.at(1) : labels.at(0);

        QCOMPARE(picture->geometry(), image.toPixels());
        QCOMPARE(picture->pixmap().deviceIndependentSize(), QSizeF(159, 98));
        // Both sides are brought to one pixel format, so that only the colours are compared and
        // not how each image happens to be stored.
        QCOMPARE(
            picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            QImage(QStringLiteral(":/pictures/table.png")).convertToFormat(QImage::Format_RGB32));

        QCOMPARE(text->geometry(), label.toPixels());
        QCOMPARE(text->text(), sentence);
        QVERIFY(text->wordWrap());
        QCOMPARE(text->font(), toQFont(Fonts::defaultFont));
        const QFontMetrics metrics(text->font());
        // The sentence is laid out at the label's own width, with a height of 10000 so that the
        // measured height is not held back by the box.
        const QRect needed = metrics.boundingRect(QRect(0, 0, text->width(), 10000),
                                                  Qt::TextWordWrap, sentence);
        QVERIFY2(
            needed.height() <= text->height(),
            qPrintable(
                QStringLiteral("needs %1 px, has %2").arg(needed.height()).arg(text->height())));
        // Taller than one line means the sentence really does wrap at this width.
        QVERIFY(needed.height() > metrics.height());
    }

    void arrows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("box");
        QTest::addColumn<std::vector<LineSegment>>("segments");
        // The shaft comes first in each list, which arrows() relies on, and the two strokes of the
        // head follow. Here the shaft runs up from y 1785 to the tip at 420, and each head stroke
        // goes back 105 twips in both directions. The strokes of the other rows do not all start
        // at the tip, and their direction is compared as well.
        QTest::newRow("up") << "Line1"
                            << "Frame2"
                            << std::vector<LineSegment>{{{315, 1785}, {315, 420}},
                                                        {{315, 420}, {210, 525}},
                                                        {{315, 420}, {420, 525}}};
        QTest::newRow("right") << "Line2"
                               << "Frame2"
                               << std::vector<LineSegment>{{{420, 1890}, {3045, 1890}},
                                                           {{3045, 1890}, {2940, 1785}},
                                                           {{3045, 1890}, {2940, 1995}}};
        QTest::newRow("down") << "Line3"
                              << "Frame3"
                              << std::vector<LineSegment>{{{315, 420}, {315, 1995}},
                                                          {{210, 1890}, {315, 1995}},
                                                          {{420, 1890}, {315, 1995}}};
        QTest::newRow("left") << "Line4"
                              << "Frame3"
                              << std::vector<LineSegment>{{{420, 2100}, {3150, 2100}},
                                                          {{525, 1995}, {420, 2100}},
                                                          {{420, 2100}, {525, 2205}}};
    }

    // The shaft and head of each arrow, and the two pixels its shaft is drawn with.
    void arrows()
    {
        QFETCH(QString, name);
        QFETCH(QString, box);
        QFETCH(std::vector<LineSegment>, segments);
        fconnect figure;
        auto *line = figure.findChild<LineShape *>(name);
        QVERIFY(line);
        QCOMPARE(line->parentWidget()->objectName(), box);
        QVERIFY(sameSegments(line->segmentsInTwips(), segments));

        const LineSegment &shaft = segments.front();
        // Halfway along the shaft the sample is well clear of the head, whose strokes would add
        // dark pixels.
        const QPoint middle = twipsToPixels((shaft.from + shaft.to) / 2);
        const QImage shot = figure.grab().toImage();
        // The segments are relative to the box, while the grab covers the whole window, so the
        // point is mapped first. Equal x at both ends means a vertical shaft, which is then
        // crossed horizontally.
        QCOMPARE(darkPixelsAcross(shot, line->parentWidget()->mapTo(&figure, middle),
                                  shaft.from.x() == shaft.to.x()),
                 2);
    }

    // However it is asked for, Figure 3 is one window, shown again where it stands.
    void openedOnceWhereverItStands()
    {
        Main frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.openConnect();
        // The guarded pointer turns null if the sub-window is destroyed, so closing and recreating
        // it would not pass for showing it again.
        QPointer<QMdiSubWindow> figure = frame.connectWindow();
        QVERIFY(figure);
        QVERIFY(qobject_cast<fconnect *>(figure->widget()));
        // A position chosen by the test reveals any reopening that places the window anew.
        const QPoint placed(40, 50);
        figure->move(placed);

        frame.openTable();
        auto *table = qobject_cast<ftable *>(frame.tableWindow()->widget());
        QVERIFY(table);
        auto *generalProperties = table->findChild<QPushButton *>(u"Command4"_s);
        QVERIFY(generalProperties);

        // Three routes to the same window: the frame's own call, the button in the table window,
        // and that window's signal emitted directly.
        const std::function<void()> ways[] = {
            [&] { frame.openConnect(); },
            [&] { generalProperties->click(); },
            [&] { emit table->generalPropertiesRequested(); },
        };
        for (const auto &open : ways) {
            // The table is asked for before each route, so that Figure 3 does not merely stay
            // active from the previous pass.
            frame.openTable();
            open();
            QCOMPARE(frame.connectWindow(), figure.data());
            QCOMPARE(figure3Count(frame), 1);
            QCOMPARE(figure->pos(), placed);
            QVERIFY(figure->isVisible());
            QCOMPARE(frame.childArea()->activeSubWindow(), figure.data());
        }
    }

    void closingDestroysTheWindow()
    {
        Main frame;
        frame.openConnect();
        QPointer<QMdiSubWindow> figure = frame.connectWindow();
        QPointer<QWidget> contents = figure->widget();
        figure->close();
        // Destruction may wait for the event loop, so this keeps processing events until both
        // guarded pointers are null or the time runs out.
        QTRY_VERIFY(!figure && !contents);
        frame.openConnect();
        QVERIFY(frame.connectWindow());
        // A count of one shows that the reopened window stands alone, with no closed one left in
        // the area.
        QCOMPARE(figure3Count(frame), 1);
    }
};

ORBALIS_TEST_MAIN(tst_fconnect)
#include "tst_fconnect.moc"
