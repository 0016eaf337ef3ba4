// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"
#include "common/controls.h"
#include "common/failure.h"
#include "frame/frame.h"
#include "table/elementtile.h"
#include "table/ftable.h"
#include "testmain.h"
#include "workingfolder.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

// Checks the listing of atom properties: its look, its rows and how it opens and closes. init()
// gives a test a fresh working folder with a one-line econf.db, and a test that needs other
// contents writes them before it makes the window, since the constructor reads the file. The looks
// are checked by geometry in twips or by grabbing pixels; the two inkAtFarEnd() helpers turn a
// grab into the places where dark marks begin. The tests of opening and closing go through the
// main frame, which holds the window in an MDI subwindow.
class tst_fconfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void window();
    void headings_data();
    void headings();
    void rules_data();
    void rules();
    void listAndButton();
    void columnsStandUnderHeadings();
    void listKeepsFileOrder();
    void longLineScrollsToItsEnd();
    void longLineInTheMiddleScrollsToItsEnd();
    void shippedFileLooksAsInAListView_data();
    void shippedFileLooksAsInAListView();
    void emptyFileGivesEmptyList();
    void readsOncePerCreation();
    void closeButtonClosesTheWindow();
    void missingFileLeavesTheConstructor();
    void ctrlCCopiesTheLineBesideFigure1();

private:
    // Where the ink of one list row starts, scrolled to its far right end.
    QList<int> inkAtFarEnd(const QByteArray &line);
    // The same for a whole data file and one of its rows. The answer is empty when the file cannot
    // be written or the window does not appear.
    QList<int> inkAtFarEnd(const QByteArray &contents, int row);

    // Optional so that init() can replace it: emplace() destroys the former folder before it makes
    // the next.
    std::optional<WorkingFolder> m_work;
};

namespace {

// Reads the model and not the screen, so rows scrolled out of sight are included.
QStringList listLines(const fconfig &window)
{
    QStringList lines;
    const QAbstractItemModel *model = window.list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines << model->index(row, 0).data().toString();
    return lines;
}

// A list view as Qt makes it, whose margins a test may set.
class PlainList : public QListView
{
public:
    using QListView::QListView;
    using QListView::setViewportMargins;
};

// The place of a named child relative to its parent; a null rectangle when there is no such child.
QRect inFrame(const fconfig &window, const char *name)
{
    auto *widget = window.findChild<QWidget *>(QString::fromLatin1(name));
    return widget ? widget->geometry() : QRect();
}

}

// Qt Test calls this before each test function and each data row. The two fields are joined, so
// the file gives the single line "ab", which readsOncePerCreation() counts on.
void tst_fconfig::init()
{
    m_work.emplace();
    QVERIFY(m_work->isValid());
    QVERIFY(m_work->writeDataFile("\"a\",\"b\"\r\n"));
}

void tst_fconfig::window()
{
    fconfig window;
    QCOMPARE(window.objectName(), QStringLiteral("fconfig"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Figure 2- Properties of Free Atoms"));
    QCOMPARE(window.outerSizeInTwips(), QSize(10185, 6945));
    QVERIFY(!window.windowIcon().isNull());
    auto *frame = window.findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Properties of Free Atoms"));
    QCOMPARE(frame->geometry(), (TwipsRect{105, 105, 9990, 6735}.toPixels()));
    QCOMPARE(frame->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    // Both sides go through QFontInfo, which names the font in use: where Times New Roman is not
    // installed, both name the same substitute and the check still holds.
    QCOMPARE(QFontInfo(frame->font()).family(), QFontInfo(QFont(u"Times New Roman"_s)).family());
    QCOMPARE(frame->font().pointSizeF(), 18.0);
    QVERIFY(frame->font().bold());
    auto *shape = window.findChild<FilledShape *>(QStringLiteral("Shape1"));
    QVERIFY(shape);
    QCOMPARE(shape->geometry(), (TwipsRect{210, 420, 9570, 5265}.toPixels()));
    QCOMPARE(shape->fill(), (Rgb{192, 192, 255}));
    // Siblings are painted in the order of the child list, so the first child lies beneath the
    // headings, rules and list.
    QCOMPARE(frame->children().indexOf(shape), 0);
}

// Places are in twips; "lines" is the number of text lines the heading takes up at its width. The
// height follows from the top: 945 leaves 330 for one line, 735 leaves 540 for two, 525 leaves 750
// for three.
void tst_fconfig::headings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lines");
    QTest::newRow("Label1") << "Label1"
                            << "Element:" << 315 << 945 << 855 << 1;
    QTest::newRow("Label2") << "Label2"
                            << "Symbol:" << 1575 << 945 << 855 << 1;
    QTest::newRow("Label3") << "Label3"
                            << "Atomic number:" << 2625 << 735 << 855 << 2;
    QTest::newRow("Label4") << "Label4"
                            << "Relative atomic mass:" << 3675 << 525 << 855 << 3;
    QTest::newRow("Label5") << "Label5"
                            << "Atomic Radius (pm):" << 5145 << 525 << 855 << 3;
    QTest::newRow("Label6") << "Label6"
                            << "Electron configuration:" << 6510 << 945 << 2325 << 1;
}

void tst_fconfig::headings()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, lines);
    fconfig window;
    auto *label = window.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Every heading ends on the bottom edge 1275.
    QCOMPARE(label->geometry(), (TwipsRect{left, top, width, 1275 - top}.toPixels()));
    QCOMPARE(backgroundOf(label), (std::optional<Rgb>(Rgb{192, 192, 255})));
    QCOMPARE(QFontInfo(label->font()).family(), QFontInfo(QFont(u"Arial"_s)).family());
    QCOMPARE(label->font().pointSizeF(), 9.75);
    QVERIFY(label->font().bold());
    const QFontMetrics metrics(label->font());
    const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
    // The text is laid out at the label's own width, with a height of 1000 as ample room, to learn
    // what it needs before that is held against the label.
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000), flags, text);
    // Whole-number division gives the count of lines and drops a remainder smaller than a line,
    // such as leading between them.
    QCOMPARE(needed.height() / metrics.height(), lines);
    QVERIFY(needed.width() <= label->width());
    QVERIFY(needed.height() <= label->height());
}

// Rules share their top, so a row gives only x and the lower end. The list begins at 1365, where
// four of them stop; Line3 goes on to 1470, 105 twips into it.
void tst_fconfig::rules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("bottom");
    QTest::newRow("Line1") << "Line1" << 1470 << 1365;
    QTest::newRow("Line2") << "Line2" << 2520 << 1365;
    QTest::newRow("Line3 reaches into the list") << "Line3" << 3570 << 1470;
    QTest::newRow("Line4") << "Line4" << 5040 << 1365;
    QTest::newRow("Line5") << "Line5" << 6405 << 1365;
}

void tst_fconfig::rules()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(int, bottom);
    fconfig window;
    auto *line = window.findChild<LineShape *>(name);
    QVERIFY(line);
    // One segment with the same x at both ends: a single upright stroke that starts at the top
    // edge of Shape1, 420.
    QCOMPARE(line->segmentsInTwips().size(), std::size_t(1));
    QCOMPARE(line->segmentsInTwips().front().from, QPoint(x, 420));
    QCOMPARE(line->segmentsInTwips().front().to, QPoint(x, bottom));
}

void tst_fconfig::listAndButton()
{
    fconfig window;
    QListView *list = window.list();
    QCOMPARE(list->objectName(), QStringLiteral("List1"));
    QCOMPARE(list->geometry(), (TwipsRect{210, 1365, 9570, 4335}.toPixels()));
    QCOMPARE(backgroundOf(list), (std::optional<Rgb>(Rgb{224, 224, 224})));
    QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 0));
    QVERIFY(QFontInfo(list->font()).fixedPitch());
    // Eight pixels to a character. The columns of the listing are made with blanks, so they stand
    // under the headings only while this width holds.
    QCOMPARE(QFontMetrics(list->font()).horizontalAdvance(QString(10, u'X')), 80);
    // Rows of one look, whatever their length: each as wide as the view.
    QVERIFY(m_work->writeDataFile("\"a\",\"\"\r\n\"bcd\",\"\"\r\n"));
    // A second window, because the first has read its file already and would not show the new
    // rows.
    fconfig rows;
    // The rows hold one and three characters. The second rectangle must be the first moved down by
    // one row height, which checks the width, the height and the lack of a gap at once.
    const QRect first = rows.list()->visualRect(rows.list()->model()->index(0, 0));
    QCOMPARE(rows.list()->visualRect(rows.list()->model()->index(1, 0)),
             first.translated(0, first.height()));
    QCOMPARE(first.width(), rows.list()->viewport()->width());
    // Nothing sorts the rows between the file and the screen.
    QVERIFY(!qobject_cast<QSortFilterProxyModel *>(list->model()));
    auto *close = window.findChild<QPushButton *>(QStringLiteral("Command1"));
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QCOMPARE(close->geometry(), (TwipsRect{420, 5985, 1275, 435}.toPixels()));
    QCOMPARE(close->font().pointSizeF(), 8.25);
    QVERIFY(close->font().bold());
    // Drawn over the end of the third rule, as a control covers the lines of its container.
    auto *frame = window.findChild<QGroupBox *>(QStringLiteral("Frame1"));
    // A later child is painted over an earlier one, so the list hides the part of Line3 that
    // reaches below its top.
    QVERIFY(frame->children().indexOf(list)
            > frame->children().indexOf(window.findChild<LineShape *>(QStringLiteral("Line3"))));
}

void tst_fconfig::columnsStandUnderHeadings()
{
    // A mark in each heading's column, drawn on screen, lands within a few
    // pixels of that heading's left edge.
    const std::array<std::pair<const char *, int>, 6> columns{{{"Label1", 0},
                                                               {"Label2", 10},
                                                               {"Label3", 19},
                                                               {"Label4", 28},
                                                               {"Label5", 40},
                                                               {"Label6", 51}}};
    // Blanks with an X at the character where each column starts. At 8 pixels to a character, the
    // mark for Label2 stands 80 pixels after the one for Label1.
    QByteArray marks(60, ' ');
    for (const auto &column : columns)
        marks[column.second] = 'X';
    QVERIFY(m_work->writeDataFile("\"" + marks + "\",\"\"\r\n"));
    fconfig window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListView *list = window.list();
    // A selected row's colour or the frame around the current one could be dark enough to count as
    // ink.
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    const QImage image = list->grab().toImage();
    // visualRect() counts from the viewport, but the image is of the whole list with its frame and
    // margin, so the rectangle is moved by the viewport's place.
    const QRect row =
        list->visualRect(list->model()->index(0, 0)).translated(list->viewport()->pos());
    QList<int> inkStarts;
    bool inInk = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // A pixel column has ink when one pixel of the row in it is darker than 96. The background
        // is 224 and the text black, so softened edges of letters fall on one side or the other.
        for (int y = row.top(); y <= row.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 96;
        // Only the step from blank to ink is noted, so a letter several pixels wide gives one
        // start.
        if (ink && !inInk)
            inkStarts << x;
        inInk = ink;
    }
    QCOMPARE(inkStarts.size(), int(columns.size()));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Taking off the list's x turns the heading's place into the coordinates of the grabbed
        // image.
        const int headingLeft = inFrame(window, columns[i].first).left() - list->x();
        QVERIFY2(qAbs(inkStarts[int(i)] - headingLeft) <= 4,
                 qPrintable(QStringLiteral("%1: mark at %2, heading at %3")
                                .arg(QString::fromUtf8(columns[i].first))
                                .arg(inkStarts[int(i)])
                                .arg(headingLeft)));
    }
}

// Puts the line in quotes as the first field, with an empty second one that adds nothing to it.
// The line itself must hold no quote.
QList<int> tst_fconfig::inkAtFarEnd(const QByteArray &line)
{
    return inkAtFarEnd("\"" + line + "\",\"\"\r\n", 0);
}

// Writes the file, opens a window on it, scrolls fully to the right and gives the x of each run of
// ink in the row. The tests compare such lists, so equal ones mean that the ends of two lines
// stand at the same pixels.
QList<int> tst_fconfig::inkAtFarEnd(const QByteArray &contents, int listRow)
{
    // QVERIFY cannot be used in a function that returns a value, so failure is told by an empty
    // list. The callers notice it because they expect three starts.
    if (!m_work->writeDataFile(contents))
        return {};
    fconfig window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QListView *list = window.list();
    // The text alone, without the current row's focus frame around it.
    list->clearSelection();
    list->setCurrentIndex(QModelIndex());
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    // Here the viewport alone is grabbed, so visualRect() fits the image without being moved.
    const QImage image = list->viewport()->grab().toImage();
    const QRect row = list->visualRect(list->model()->index(listRow, 0));
    QList<int> starts;
    bool inInk = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        // A row partly above the viewport has a negative top, which is outside the image.
        for (int y = std::max(0, row.top()); y <= row.bottom() && !ink; ++y)
            ink = qGray(image.pixel(x, y)) < 96;
        if (ink && !inInk)
            starts << x;
        inInk = ink;
    }
    return starts;
}

void tst_fconfig::longLineScrollsToItsEnd()
{
    // Ten million characters, not laid out whole, show their end where a
    // short line with the same end shows it, and in good time.
    const QByteArray end("X   X X");
    QElapsedTimer timer;
    timer.start();
    // The "a" at the start has to be scrolled out of sight, or it would be a fourth run of ink.
    const QList<int> longLine = inkAtFarEnd("a" + QByteArray(10000000, ' ') + end);
    QVERIFY2(timer.elapsed() < 30000, "the window was blocked");
    const QList<int> shortLine = inkAtFarEnd("a" + QByteArray(200, ' ') + end);
    // Three marks, at characters 0, 4 and 6 of the end. Their uneven gaps show a shift that even
    // ones could hide, and the count keeps two empty answers from passing as equal.
    QCOMPARE(shortLine.size(), 3);
    QCOMPARE(longLine, shortLine);
}

void tst_fconfig::longLineInTheMiddleScrollsToItsEnd()
{
    // A line of 307 characters between two short ones shows its end where it
    // shows when it stands alone, not cut at the width of another row.
    const QByteArray end("X   X X");
    // 1 + 299 + 7 = 307 characters.
    const QByteArray line = "a" + QByteArray(299, ' ') + end;
    const QList<int> alone = inkAtFarEnd(line);
    QCOMPARE(alone.size(), 3);
    // The rows before and after hold one character each. Were the scrolling range taken from
    // either, the far right end of row 1 would be out of reach.
    QCOMPARE(inkAtFarEnd("\"b\",\"\"\r\n\"" + line + "\",\"\"\r\n\"c\",\"\"\r\n", 1), alone);
}

// A selectedRow of -1 leaves the current row as the window set it. The sign of pagesDown gives the
// key: 2 presses Page Down twice, -2 presses Page Up twice. Row 110 is the last of the 111.
void tst_fconfig::shippedFileLooksAsInAListView_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<int>("pagesDown");
    QTest::newRow("as it opens") << -1 << 0;
    QTest::newRow("a row selected") << 5 << 0;
    QTest::newRow("paged down") << 0 << 2;
    QTest::newRow("paged down to the end") << 0 << 9;
    QTest::newRow("paged back up") << 110 << -2;
}

// The shipped file looks as it did in a plain list view of rows of one
// size, which the list was: pixel for pixel, as it opens, with a row chosen,
// and paged down with the keys.
void tst_fconfig::shippedFileLooksAsInAListView()
{
    QFETCH(int, selectedRow);
    QFETCH(int, pagesDown);
    // The file written by init() makes way for the shipped one, which must be in place before the
    // window is made.
    QVERIFY(QFile::remove(QStringLiteral("econf.db")));
    QVERIFY(m_work->copyShippedDataFile());
    fconfig window;
    QListView *list = window.list();
    // Made before the window is shown, so that it is shown along with its parent, which also owns
    // it. It covers the list, but grab() paints each view by itself, so the overlap does not
    // matter.
    auto *plain = new PlainList(list->parentWidget());
    plain->setUniformItemSizes(true);
    plain->setFont(list->font());
    plain->setPalette(list->palette());
    plain->setAutoFillBackground(list->autoFillBackground());
    plain->setGeometry(list->geometry());
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        lines << list->model()->index(row, 0).data().toString();
    QCOMPARE(lines.size(), 111);
    // The plain view gets the very texts of the list's model, so a difference in the pictures
    // comes from the drawing and not from the reading.
    plain->setModel(new QStringListModel(lines, plain));
    // The list's text starts at a set place, by a margin on the left.
    plain->setViewportMargins(list->viewport()->x() - list->frameWidth(), 0, 0, 0);
    window.show();
    window.activateWindow();
    // Only an active window gives a child real focus, and the focus changes how the current row is
    // drawn.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QList<QImage> looks;
    QList<int> currentRows;
    // The cast gives both entries one type, which the braced list needs. The same steps are done
    // to each view in turn.
    for (QListView *view : {list, static_cast<QListView *>(plain)}) {
        // The list has the focus as the window opens; the other view is given it so.
        view->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(view->hasFocus());
        if (selectedRow >= 0)
            view->setCurrentIndex(view->model()->index(selectedRow, 0));
        for (int page = 0; page < std::abs(pagesDown); ++page)
            QTest::keyClick(view, pagesDown > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        // Scrolling and repainting set off by the keys are finished before the picture is taken.
        QApplication::processEvents();
        looks << view->grab().toImage();
        currentRows << view->currentIndex().row();
        view->clearFocus();
    }
    // The loops below take their bounds from the first image and read both, so the sizes have to
    // agree first.
    QCOMPARE(looks[0].size(), looks[1].size());
    // Counted to the end instead of stopping at the first, so that a failure tells how many pixels
    // differ.
    int differing = 0;
    for (int y = 0; y < looks[0].height(); ++y) {
        for (int x = 0; x < looks[0].width(); ++x)
            differing += looks[0].pixel(x, y) != looks[1].pixel(x, y);
    }
    QCOMPARE(differing, 0);
    QCOMPARE(currentRows[0], currentRows[1]);
    QCOMPARE(list->verticalScrollBar()->value(), plain->verticalScrollBar()->value());
}

// Symbols out of alphabetical order must stay so. Quoted fields are joined as they are, inner
// blanks kept, giving "Au  79"; two bare numbers are added, so 12,30 gives "42".
void tst_fconfig::listKeepsFileOrder()
{
    QVERIFY(m_work->writeDataFile("\"Zn\",\"\"\r\n\"Ag\",\"\"\r\n12,30\r\n\"Au\",\"  79\"\r\n"));
    fconfig window;
    QCOMPARE(listLines(window), (QStringList{u"Zn"_s, u"Ag"_s, u"42"_s, u"Au  79"_s}));
}

// No lines is a valid listing and no failure: the window is built in full, headings included.
void tst_fconfig::emptyFileGivesEmptyList()
{
    QVERIFY(m_work->writeDataFile(""));
    fconfig window;
    QCOMPARE(window.list()->model()->rowCount(), 0);
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("Label6")));
}

// The file is read when a window is made and not when an open one is asked for again: new contents
// appear only after closing and reopening.
void tst_fconfig::readsOncePerCreation()
{
    Main frame;
    frame.show();
    frame.openConfig();
    QMdiSubWindow *first = frame.configWindow();
    QVERIFY(first);
    auto *window = qobject_cast<fconfig *>(first->widget());
    QCOMPARE(listLines(*window), QStringList{u"ab"_s});

    QVERIFY(m_work->writeDataFile("\"c\",\"d\"\r\n\"e\",\"f\"\r\n"));
    frame.openConfig();
    // The same subwindow, still with the old line although the file now holds two others.
    QCOMPARE(frame.configWindow(), first);
    QCOMPARE(listLines(*window), QStringList{u"ab"_s});

    first->close();
    // The close may take effect only once events are handled, so the check is repeated while the
    // event loop runs.
    QTRY_VERIFY(!frame.configWindow());
    frame.openConfig();
    QVERIFY(frame.configWindow());
    QCOMPARE(listLines(*qobject_cast<fconfig *>(frame.configWindow()->widget())),
             (QStringList{u"cd"_s, u"ef"_s}));
}

void tst_fconfig::closeButtonClosesTheWindow()
{
    Main frame;
    frame.show();
    frame.openConfig();
    // A QPointer turns null when its object is destroyed, so the wait below proves that the
    // subwindow was deleted and not just hidden.
    QPointer<QMdiSubWindow> holder = frame.configWindow();
    QVERIFY(holder);
    auto *close = holder->findChild<QPushButton *>(QStringLiteral("Command1"));
    QTest::mouseClick(close, Qt::LeftButton);
    QTRY_VERIFY(!holder);
    QVERIFY(!frame.configWindow());
}

void tst_fconfig::missingFileLeavesTheConstructor()
{
    QVERIFY(QFile::remove(QStringLiteral("econf.db")));
    // The failure has to come out of the constructor itself, so that a caller is not left with a
    // window without its data.
    QVERIFY_THROWS_EXCEPTION(FileNotFound, fconfig());
}

// Figure 1 copies its element with Ctrl+C; the listing keeps the key for the
// line chosen in it, with both figures open in the frame.
void tst_fconfig::ctrlCCopiesTheLineBesideFigure1()
{
    QVERIFY(m_work->writeDataFile("\"c\",\"d\"\r\n\"e\",\"f\"\r\n"));
    Main frame;
    frame.show();
    frame.activateWindow();
    // Key presses and focus are reliable only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.openTable();
    frame.openConfig();
    auto *list = qobject_cast<fconfig *>(frame.configWindow()->widget())->list();
    list->setFocus(Qt::MouseFocusReason);
    // Row 1 is "ef"; the first row would not tell the chosen line from a default.
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ef"));

    frame.openTable();
    auto *table = qobject_cast<ftable *>(frame.tableWindow()->widget());
    ElementTile *oxygen = table->findChild<ElementTile *>(QStringLiteral("O"));
    // The click gives the tile the focus, which decides whether the key copies the element or the
    // line. The copied fields are parted by tabs.
    QTest::mouseClick(oxygen, Qt::LeftButton);
    QVERIFY(oxygen->hasFocus());
    QTest::keyClick(oxygen, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8\tO\tOxygen\t15,9994\tGas"));

    // Back to the list, now with row 0: "cd" has not been on the clipboard before, so it cannot be
    // left over from the earlier copies.
    frame.openConfig();
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("cd"));
}

ORBALIS_TEST_MAIN(tst_fconfig)
#include "tst_fconfig.moc"
