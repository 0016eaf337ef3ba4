// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/controls.h"
#include "designedface.h"
#include "expectedelements.h"
#include "expectedlook.h"
#include "shownwindow.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "table/tabledesign.h"
#include "testmain.h"

#include <QAccessible>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

using namespace ExpectedLook;

namespace {

// Looks a label up by what it shows and where it stands, which tells apart labels that share a
// text, such as the two "Main-Group Elements". The geometry is relative to the label's parent, as
// pos() is.
QLabel *labelAt(const QWidget &window, const QString &text, const QRect &geometry)
{
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // A label may grow to the right to hold its text in the substitute face.
        if (label->text() == text && label->pos() == geometry.topLeft()
            && label->height() == geometry.height() && label->width() >= geometry.width())
            return label;
    }
    // Null means that no label matches, so callers verify the result before they use it.
    return nullptr;
}

}

// Where everything of the table window stands, and how it looks.
class tst_ftable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAndGroupBox();
    void everyTileStandsForItsRecord();
    void tilePaintsAsALabelWould_data();
    void tilePaintsAsALabelWould();
    void tilesStandByTheFormula_data();
    void tilesStandByTheFormula();
    void staticLabelsAndLegend_data();
    void staticLabelsAndLegend();
    void legendSwatches_data();
    void legendSwatches();
    void buttonsAndSumBox();
    void sumBoxLooksAsTheDisabledTextBox_data();
    void sumBoxLooksAsTheDisabledTextBox();
    void separatorLine();

private:
    ShownWindow<ftable> m_window;
};

void tst_ftable::init()
{
    QVERIFY(m_window.show());
}

void tst_ftable::cleanup()
{
    m_window.close();
}

void tst_ftable::windowAndGroupBox()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Figure 1 - Orbalis"));
    QCOMPARE(m_window->outerSizeInTwips(), QSize(11055, 6765));
    QCOMPARE(backgroundOf(m_window), grey);
    QVERIFY(!m_window->windowIcon().isNull());
    // The tiles and the other controls are placed relative to this frame, so a shift here would
    // move them all while their own geometry stayed right.
    auto *frame = m_window->findChild<QGroupBox *>(u"Frame1"_s);
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), pixels(105, 0, 10935, 6630));
    QCOMPARE(frame->title(), QStringLiteral("Orbalis"));
    QCOMPARE(backgroundOf(frame), grey);
    QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(faceDrawnIn(frame->font()), faceDrawnFor(QStringLiteral("Times New Roman")));
    QCOMPARE(frame->font().pointSizeF(), 18.0);
    QVERIFY(frame->font().bold());
}

// Every tile against the elements as the design lists them: its symbol and
// name, what a screen reader hears of it, and its class's colour.
void tst_ftable::everyTileStandsForItsRecord()
{
    const QList<ElementTile *> tiles = m_window->findChildren<ElementTile *>();
    // The loop below walks the expected elements only. The two counts catch what it would miss: a
    // surplus tile in the window, or a list too short to reach each tile.
    QCOMPARE(tiles.size(), 111);
    const QList<ExpectedElement> elements = expectedElements();
    QCOMPARE(elements.size(), 111);
    const QHash<QString, Rgb> colours{
        {u"Metal"_s, metal}, {u"Metalloid"_s, metalloid}, {u"Nonmetal"_s, nonmetal}};
    for (const ExpectedElement &element : elements) {
        const ElementRecord &record = ElementCatalogue::withNumber(element.number.toInt());
        ElementTile *tile = m_window->tileOf(record);
        // Compares addresses, not contents: the tile must refer to the catalogue's own record and
        // not to a copy of it.
        QCOMPARE(&tile->record(), &record);
        QCOMPARE(tile->text(), element.symbol);
        // Qt keeps the interface in its own cache and owns it, so it is not deleted here.
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(tile);
        QCOMPARE(spoken->role(), QAccessible::Button);
        QCOMPARE(spoken->text(QAccessible::Name), element.symbol);
        // For iron this reads "Iron, atomic number 26, metal". No tile has been pressed yet, so
        // the ", selected" that tst_tableaccess expects on a chosen tile is absent.
        QCOMPARE(spoken->text(QAccessible::Description),
                 QStringLiteral("%1, atomic number %2, %3")
                     .arg(element.name, element.number, element.elementClass.toLower()));
        // value() hands back a default colour for an unknown key, so a misspelt class would
        // otherwise show up as a puzzling colour mismatch.
        QVERIFY2(colours.contains(element.elementClass), qPrintable(element.elementClass));
        QCOMPARE(backgroundOf(tile), colours.value(element.elementClass));
        QCOMPARE(tile->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(faceDrawnIn(tile->font()), faceDrawnFor(QStringLiteral("Times New Roman")));
        QCOMPARE(tile->font().pointSizeF(), 14.25);
        QVERIFY(tile->font().bold());
        // The table is one Tab stop, held by hydrogen until another tile has focus.
        QCOMPARE(tile->focusPolicy(), element.number == u"1"_s ? Qt::StrongFocus : Qt::ClickFocus);
        // Elements 110 and 111 both show "--", which cannot tell them apart, so their tiles carry
        // names of their own. The other tests find tiles by these names.
        const QString name = element.number == u"110"_s ? QStringLiteral("ett")
            : element.number == u"111"_s                ? QString::fromUtf8("två")
                                                        : element.symbol;
        QCOMPARE(tile->objectName(), name);
    }
}

void tst_ftable::tilePaintsAsALabelWould_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("one letter") << "H";
    // The widest that keeps the designed size (Mn and the like are drawn smaller).
    QTest::newRow("wide symbol") << "Gd";
    // At's tile is 405 wide where the neighbours listed in tilesStandByTheFormula_data() are 435,
    // so its symbol is centred in a different width.
    QTest::newRow("wide tile") << "At";
    // This tile shows "--", so the row covers a text without letters.
    QTest::newRow("no symbol yet") << "ett";
    QTest::newRow("last row") << "Lr";
}

// A tile draws its symbol itself; it must look exactly like a focusable label
// with the same design, as the table was drawn before, unless the symbol would
// meet the border (see tst_scalefactors).
void tst_ftable::tilePaintsAsALabelWould()
{
    QFETCH(QString, name);
    ElementTile *tile = m_window->findChild<ElementTile *>(name);
    QVERIFY(tile);
    // A child of the tile's own parent, so that both inherit the same font and palette. It lives
    // on the stack and leaves the parent again when the function ends.
    QLabel reference(tile->parentWidget());
    // The label is built from the same design entries and the same record as the tile, so a change
    // to the design moves both, and only a difference in how they draw can fail the test.
    setUpLabel(&reference,
               {.name = "reference",
                .text = tile->record().symbol,
                .place = TableDesign::tileOf(tile->record()).place,
                .font = Fonts::times1425Bold,
                .alignment = Qt::AlignCenter,
                .background = colourOf(tile->record().elementClass),
                .border = true},
               TableDesign::context);
    reference.setFocusPolicy(Qt::StrongFocus);
    reference.show();
    // Checked before the images, so that a wrong size is reported as such and not as two pictures
    // that differ.
    QCOMPARE(reference.geometry(), tile->geometry());
    // The label lies right on top of the tile, but grab() renders only the widget it is called on
    // with its children, so neither spoils the other's picture.
    QCOMPARE(tile->grab().toImage(), reference.grab().toImage());
}

void tst_ftable::tilesStandByTheFormula_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Columns and rows are both 420 apart, counted from hydrogen at 1260, 1995. Helium, in column
    // 18, stands at 1260 + 17 * 420 = 8400; boron, in column 13 of the second row, at 1260 + 12 *
    // 420 = 6300 and 1995 + 420 = 2415. A tile is 435 wide, so neighbours overlap by 15 and their
    // borders fall together.
    QTest::newRow("H") << "H" << pixels(1260, 1995, 435, 435);
    QTest::newRow("He") << "He" << pixels(8400, 1995, 435, 435);
    QTest::newRow("B") << "B" << pixels(6300, 2415, 435, 435);
    QTest::newRow("La") << "La" << pixels(2100, 4095, 435, 435);
    // Hafnium takes the column right after lanthanum, 2100 + 420 = 2520, since the elements
    // between them stand in the rows below the table.
    QTest::newRow("Hf") << "Hf" << pixels(2520, 4095, 435, 435);
    // The exception in width: the left edge follows the formula, 1260 + 16 * 420 = 7980, but the
    // tile ends 30 short of the others' width.
    QTest::newRow("At") << "At" << pixels(7980, 4095, 405, 435);
    QTest::newRow("Rn") << "Rn" << pixels(8400, 4095, 435, 435);
    QTest::newRow("Ac") << "Ac" << pixels(2100, 4515, 435, 435);
    QTest::newRow("110") << "ett" << pixels(5040, 4515, 435, 435);
    QTest::newRow("111") << QString::fromUtf8("två") << pixels(5460, 4515, 435, 435);
    // The two lower rows start in hafnium's column, at 2520, and run 14 tiles: the last stands at
    // 2520 + 13 * 420 = 7980. Their tops, 5460 and 5880, are again 420 apart.
    QTest::newRow("Ce") << "Ce" << pixels(2520, 5460, 435, 435);
    QTest::newRow("Lu") << "Lu" << pixels(7980, 5460, 435, 435);
    QTest::newRow("Th") << "Th" << pixels(2520, 5880, 435, 435);
    QTest::newRow("Lr") << "Lr" << pixels(7980, 5880, 435, 435);
}

void tst_ftable::tilesStandByTheFormula()
{
    QFETCH(QString, name);
    auto *tile = m_window->findChild<ElementTile *>(name);
    QVERIFY(tile);
    // geometry() is relative to the parent, so the expected numbers hold only while the tile is a
    // child of the frame.
    QCOMPARE(tile->parentWidget()->objectName(), QStringLiteral("Frame1"));
    QTEST(tile->geometry(), "geometry");
}

void tst_ftable::staticLabelsAndLegend_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    const QString arial = u"Arial"_s;
    const QString times = u"Times New Roman"_s;
    QTest::newRow("Period") << "Period" << pixels(105, 3360, 750, 330) << arial << 12.0;
    // Each number stands 105 below the top of its row of tiles: period 1 at 1680 + 420 = 2100
    // against 1995, period 6 at 4200 against 4095.
    for (int period = 1; period <= 7; ++period) {
        QTest::addRow("period %d", period)
            << QString::number(period) << pixels(1050, 1680 + 420 * period, 120, 225) << arial
            << 9.75;
    }
    // A heading stands 315 above the first tile of its column, which is why the tops differ: IA at
    // 1680 over hydrogen at 1995, IIA at 2100 over the second row at 2415. VIIIB breaks the
    // pattern, at 2835, 105 higher than the headings beside it.
    const struct
    {
        const char *text;
        int left, top, width;
    } groups[] = {{"IA", 1365, 1680, 225},   {"IIA", 1785, 2100, 330},   {"IIIA", 6300, 2100, 330},
                  {"IVA", 6720, 2100, 330},  {"VA", 7140, 2100, 330},    {"VIA", 7560, 2100, 330},
                  {"VIIA", 7980, 2100, 390}, {"VIIIA", 8400, 1680, 450}, {"IIIB", 2205, 2940, 315},
                  {"IVB", 2625, 2940, 330},  {"VB", 3045, 2940, 270},    {"VIB", 3360, 2940, 330},
                  {"VIIB", 3780, 2940, 390}, {"VIIIB", 4620, 2835, 450}, {"IB", 5565, 2940, 195},
                  {"IIB", 5985, 2940, 255}};
    for (const auto &group : groups) {
        QTest::newRow(group.text) << group.text << pixels(group.left, group.top, group.width, 225)
                                  << times << 9.75;
    }
    // This text occurs twice, so the rows need names of their own to be told apart in the report,
    // and labelAt() needs the place to find the right label.
    QTest::newRow("main left") << "Main-Group Elements" << pixels(630, 1260, 2535, 330) << arial
                               << 12.0;
    QTest::newRow("main right") << "Main-Group Elements" << pixels(6300, 1260, 2535, 330) << arial
                                << 12.0;
    QTest::newRow("transition") << "Transition Metals" << pixels(3255, 2415, 2010, 330) << arial
                                << 12.0;
    QTest::newRow("inner") << "Inner - Transition Metals" << pixels(3885, 5040, 2850, 330) << arial
                           << 12.0;
    QTest::newRow("lanthanides") << "Lanthanides" << pixels(1155, 5565, 1275, 330) << times << 12.0;
    QTest::newRow("actinides") << "Actinides" << pixels(1155, 5985, 960, 330) << times << 12.0;
    QTest::newRow("Metal") << "Metal" << pixels(9765, 1155, 540, 225) << arial << 9.75;
    QTest::newRow("Metalloid") << "Metalloid" << pixels(9765, 1785, 960, 225) << arial << 9.75;
    QTest::newRow("Nonmetal") << "Nonmetal" << pixels(9765, 2415, 960, 225) << arial << 9.75;
}

void tst_ftable::staticLabelsAndLegend()
{
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QLabel *label = labelAt(*m_window, text, geometry);
    QVERIFY2(label, qPrintable(text));
    QFETCH(QString, face);
    QCOMPARE(faceDrawnIn(label->font()), faceDrawnFor(face));
    // The column is declared double because pointSizeF() returns one: QTEST needs both types to
    // agree, and it compares doubles with a small tolerance.
    QTEST(label->font().pointSizeF(), "points");
    QVERIFY(label->font().bold());
    QVERIFY(!label->font().italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    // These labels must have no background of their own, unlike the swatches, which must have one.
    QCOMPARE(backgroundOf(label), std::nullopt);
    // labelAt() accepts a label wider than designed. This checks the other side of that allowance,
    // that the width reached really holds the text.
    QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
             "the text is cut");
}

void tst_ftable::legendSwatches_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // The width belongs to the legend's text beside the swatch and not to the swatch, which is 435
    // square in each row.
    QTest::newRow("metal") << 945 << metal << "Metal" << 540;
    QTest::newRow("metalloid") << 1575 << metalloid << "Metalloid" << 960;
    QTest::newRow("nonmetal") << 2205 << nonmetal << "Nonmetal" << 960;
}

void tst_ftable::legendSwatches()
{
    QFETCH(int, top);
    QFETCH(QString, text);
    QFETCH(int, width);
    // A swatch has no text. A null QString equals an empty one, so labelAt() finds it by its
    // place.
    QLabel *swatch = labelAt(*m_window, QString(), pixels(9240, top, 435, 435));
    QVERIFY(swatch);
    QTEST(*backgroundOf(swatch), "colour");
    QCOMPARE(swatch->frameShape(), QFrame::Box);
    // The text starts 210 lower and is 225 high, so it ends where the swatch does: for metal 945 +
    // 435 = 1380 and 1155 + 225 = 1380. The comparison of the bottoms below checks that this still
    // holds once the numbers are whole pixels.
    QLabel *legend = labelAt(*m_window, text, pixels(9765, top + 210, width, 225));
    QVERIFY(legend);
    QCOMPARE(legend->geometry().bottom(), swatch->geometry().bottom());
}

void tst_ftable::buttonsAndSumBox()
{
    // Listed from top to bottom, which is not the order of the numbers in the object names.
    const struct
    {
        const char *name;
        const char *text;
        int top;
    } buttons[] = {{"Command4", "General properties", 2940},
                   {"Command1", "Add atomic masses", 3675},
                   {"Command3", "Clear", 4620},
                   {"Command2", "Close", 5880}};
    for (const auto &expected : buttons) {
        auto *button = m_window->findChild<QPushButton *>(QString::fromLatin1(expected.name));
        QVERIFY2(button, expected.name);
        QCOMPARE(button->text(), QString::fromUtf8(expected.text));
        QCOMPARE(button->geometry(), pixels(8925, expected.top, 1800, 435));
        QCOMPARE(faceDrawnIn(button->font()), faceDrawnFor(QStringLiteral("MS Sans Serif")));
        QCOMPARE(button->font().pointSizeF(), 8.25);
        QVERIFY(button->font().bold());
    }
    // Only the adder writes the sum, and the keyboard reaches it by Tab alone.
    auto *sum = m_window->findChild<QLineEdit *>(u"Text1"_s);
    // The box fills the space between Add and Clear with 90 to spare on either side: Add ends at
    // 3675 + 435 = 4110, the box runs from 4200 to 4530, and Clear starts at 4620.
    QVERIFY(sum);
    QVERIFY(sum->isReadOnly());
    QCOMPARE(sum->focusPolicy(), Qt::TabFocus);
    QVERIFY(sum->text().isEmpty());
    QCOMPARE(sum->geometry(), pixels(8925, 4200, 1800, 330));
}

void tst_ftable::sumBoxLooksAsTheDisabledTextBox_data()
{
    QTest::addColumn<QString>("sum");
    QTest::newRow("empty") << "";
    QTest::newRow("oxygen twice") << "31.9988";
    // A text that does not fit is scrolled, so the part of it in view must agree as well.
    QTest::newRow("longer than the box") << "123456789012345678901234567890";
}

// Unfocused, pixel for pixel the disabled text box the design draws; with the
// focus, the same with a dotted rectangle inside its frame, clear of the
// text, as on a tile.
void tst_ftable::sumBoxLooksAsTheDisabledTextBox()
{
    QFETCH(QString, sum);
    auto *box = m_window->findChild<QLineEdit *>(u"Text1"_s);
    // The yardstick is a plain line edit under the same parent, set up from the same design entry
    // as the real box and then disabled. It is destroyed at the end of the function, which takes
    // it out of the parent again.
    QLineEdit designed(box->parentWidget());
    setUpControl(&designed, TableDesign::text1, TableDesign::context);
    designed.setEnabled(false);
    designed.setText(sum);
    designed.show();
    box->setText(sum);
    // The disabled box's picture serves twice: as what the unfocused box must equal, and as the
    // base against which the focused one is compared pixel by pixel.
    const QImage drawn = designed.grab().toImage();
    QCOMPARE(box->grab().toImage(), drawn);

    box->setFocus(Qt::TabFocusReason);
    // Without the focus no ring would be drawn, and the test would blame the drawing.
    QVERIFY(box->hasFocus());
    const QImage focused = box->grab().toImage();
    // Two pixels in from each edge: inside the frame and its one pixel of white.
    const QRect ring(QPoint(2, 2), QPoint(box->width() - 3, box->height() - 3));
    // Counts the changed pixels, which the loop allows only on the ring. The right and bottom of a
    // QRect built from two points are inclusive: a box of 120 by 22 pixels has a ring of 116 by
    // 18, whose outline is 2 * (116 + 18) - 4 = 264 pixels, the corners counted once. At least 88
    // of them must then be marked.
    int marks = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (focused.pixel(x, y) == drawn.pixel(x, y))
                continue;
            // The limits on y keep out pixels in the ring's column but above or below the ring;
            // onEnd does the same for x along the top and bottom.
            const bool onSide = (x == ring.left() || x == ring.right()) && y >= ring.top()
                && y <= ring.bottom();
            const bool onEnd = (y == ring.top() || y == ring.bottom()) && x >= ring.left()
                && x <= ring.right();
            const bool onRing = onSide || onEnd;
            QVERIFY2(onRing, qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
            QCOMPARE(QColor(focused.pixel(x, y)), QColor(Qt::black));
            ++marks;
        }
    }
    // A dot in every three pixels all round.
    QVERIFY2(marks * 3 >= 2 * (ring.width() + ring.height()) - 4,
             qPrintable(QString::number(marks)));
}

void tst_ftable::separatorLine()
{
    auto *line = m_window->findChild<LineShape *>(u"Line1"_s);
    QVERIFY(line);
    // Checked before the indexing below, which needs a first segment to exist.
    QCOMPARE(line->segmentsInTwips().size(), std::size_t(1));
    // Both ends have x 2520, so the line is vertical. It starts at hafnium's top left corner,
    // 2520, 4095, and runs past the upper table down beside the two lower rows.
    QCOMPARE(line->segmentsInTwips()[0].from, QPoint(2520, 4095));
    QCOMPARE(line->segmentsInTwips()[0].to, QPoint(2520, 6300));
    // Three pixels wide, centred on the left border of hafnium's tile.
    const QImage image = m_window->grab().toImage();
    // A point on the tile's left edge, 14 pixels down and so clear of the corners, turned into the
    // window's coordinates, which are also those of the grabbed image.
    const QPoint hafnium = m_window->findChild<ElementTile *>(u"Hf"_s)->mapTo(m_window,
                                                                              QPoint(0, 14));
    for (int dx : {-1, 0, 1})
        QCOMPARE(image.pixelColor(hafnium + QPoint(dx, 0)), QColor(Qt::black));
    // The next pixel to the right already shows the fill, so the line is no wider on that side.
    QCOMPARE(image.pixelColor(hafnium + QPoint(2, 0)), QColor(224, 224, 224));
}

ORBALIS_TEST_MAIN(tst_ftable)
#include "tst_ftable.moc"
