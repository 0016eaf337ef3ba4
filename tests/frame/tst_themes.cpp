// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "common/controls.h"
#include "common/designedpalette.h"
#include "frame/frame.h"
#include "frame/setup.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

// The windows under the platform themes and palettes desktops give: GTK's
// light, dark and high-contrast themes through Qt's gtk3 theme, qt6ct with a
// dark scheme, a style, a style sheet and a large face of its own, and KDE
// colour schemes through the kdeglobals file Qt reads itself. Qt chooses its
// platform theme once, as the application starts, so each runs in a child
// process on the X display this test is given (CTest runs it on an Xvfb of its
// own). Every designed window must look exactly as it does with no platform
// theme at all, and every text stays readable: at least 4.5:1 against what it
// stands on, focus indicators and the arrows at least 3:1, measured in the
// pixels the windows draw.

namespace {

constexpr const char *referenceOption = "--draw-reference";
constexpr const char *themedOption = "--compare-with";

double luminance(QColor colour)
{
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

// The contrast ratio of two colours, as WCAG 2.1 defines it: 1 to 21.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Measured
{
    double ratio = 0;
    QColor ink;
    QColor ground;

    QByteArray describe() const
    {
        return QStringLiteral("%1:1, %2 on %3")
            .arg(ratio, 0, 'f', 2)
            .arg(ink.name(), ground.name())
            .toUtf8();
    }
};

// What text in `area` stands on, row by row: the colour most pixels of the
// row have, so that a ground shaded from top to bottom is taken where it is.
// The text's colour is the pixel that differs most from its row's ground;
// the ratio is that colour against the ground of the rows it stands in,
// the one it reads worst on.
Measured textContrast(const QImage &image, const QRect &area)
{
    const QRect inside = area & image.rect();
    struct Row
    {
        QColor ground;
        double strongest = 1;
    };
    std::vector<Row> rows;
    Measured measured;
    double strongest = 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        std::map<QRgb, int> counts;
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
        Row row{QColor(std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                           return a.second < b.second;
                       })->first)};
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            row.strongest = std::max(row.strongest, contrast(pixel, row.ground));
            if (contrast(pixel, row.ground) > strongest) {
                strongest = contrast(pixel, row.ground);
                measured.ink = pixel;
            }
        }
        rows.push_back(row);
    }
    measured.ratio = strongest;
    measured.ground = rows.empty() ? QColor() : rows.front().ground;
    for (const Row &row : rows) {
        // A row the text leaves blank, or touches with an edge's shading only,
        // says nothing of the ground it stands on.
        if (row.strongest < 1.5 || row.strongest < strongest / 2)
            continue;
        if (contrast(measured.ink, row.ground) < measured.ratio) {
            measured.ratio = contrast(measured.ink, row.ground);
            measured.ground = row.ground;
        }
    }
    return measured;
}

// A line's colour, taken at `onLine`, against what it is drawn on: the
// colour most pixels around it have.
Measured lineContrast(const QImage &image, QPoint onLine, const QRect &around)
{
    const QRect inside = around & image.rect();
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Measured measured;
    measured.ground = QColor(std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                                 return a.second < b.second;
                             })->first);
    measured.ink = QColor(image.pixel(onLine));
    measured.ratio = contrast(measured.ink, measured.ground);
    return measured;
}

QImage pixelsOf(QWidget *widget)
{
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// A row's name as a file name: "gtk3, Adwaita dark" is gtk3-adwaita-dark.
QString slug(const QString &name)
{
    return name.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")),
                                  QStringLiteral("-"));
}

}

// The checks in one child, under the theme its environment chooses.
class tst_themedwindows : public QObject
{
    Q_OBJECT

public:
    tst_themedwindows(QString shots, QString reference)
        : m_shots(std::move(shots)), m_reference(std::move(reference))
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void paletteIsTheDesignedOne();
    void windowsLookAsWithoutATheme_data();
    void windowsLookAsWithoutATheme();
    void textsReadable_data();
    void textsReadable();
    void focusIndicatorsVisible_data();
    void focusIndicatorsVisible();

private:
    QMdiSubWindow *holderOf(const QString &figure) const;
    QWidget *window(const QString &name) const;
    QImage shotOf(const QString &name) const;

    QString m_shots;
    QString m_reference;
    std::optional<WorkingFolder> m_work;
    Main *m_frame = nullptr;
};

void tst_themedwindows::initTestCase()
{
    m_work.emplace();
    QVERIFY(m_work->isValid());
    QVERIFY(m_work->copyShippedDataFile());
    QVERIFY(QDir().mkpath(m_shots));
    const QDateTime fixed(QDate(2026, 12, 28), QTime(12, 58, 58));
    m_frame = new Main([fixed] { return fixed; });
    m_frame->resize(1200, 900);
    m_frame->show();
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    m_frame->openConfig();
    m_frame->openConnect();
    m_frame->openTable();
    // Figure 2 active last, with its list's current line in focus as it opens.
    m_frame->openConfig();
    m_frame->configWindow()->findChild<QListView *>(QStringLiteral("List1"))->setFocus();
    // What a theme queued as the application was made (qt6ct's settings), and
    // the setup's answer to it, are delivered by now.
    QCoreApplication::sendPostedEvents();
}

void tst_themedwindows::cleanupTestCase()
{
    delete m_frame;
    m_work.reset();
}

QMdiSubWindow *tst_themedwindows::holderOf(const QString &figure) const
{
    if (figure == QLatin1String("ftable"))
        return m_frame->tableWindow();
    if (figure == QLatin1String("fconfig"))
        return m_frame->configWindow();
    return m_frame->connectWindow();
}

QWidget *tst_themedwindows::window(const QString &name) const
{
    if (name == QLatin1String("the status strip"))
        return m_frame->findChild<QWidget *>(QStringLiteral("Picture1"));
    return holderOf(name)->widget();
}

QImage tst_themedwindows::shotOf(const QString &name) const
{
    // A title bar is the band of its figure's child window above the figure.
    if (name.endsWith(QLatin1String("title bar"))) {
        QMdiSubWindow *holder = name.startsWith(QLatin1String("Figure 1"))
            ? m_frame->tableWindow()
            : m_frame->configWindow();
        return pixelsOf(holder).copy(0, 0, holder->width(), holder->widget()->geometry().top());
    }
    return pixelsOf(window(name));
}

void tst_themedwindows::paletteIsTheDesignedOne()
{
    const QPalette designed = designedPalette();
    const QPalette shown = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto colourRole = QPalette::ColorRole(role);
            QVERIFY2(shown.color(group, colourRole).rgba()
                         == designed.color(group, colourRole).rgba(),
                     qPrintable(QStringLiteral("group %1, role %2: %3 for %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(shown.color(group, colourRole).name(QColor::HexArgb),
                                         designed.color(group, colourRole).name(QColor::HexArgb))));
        }
    QCOMPARE(qApp->styleSheet(), QString());
}

void tst_themedwindows::windowsLookAsWithoutATheme_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"ftable", "fconfig", "fconnect", "the status strip",
                             "Figure 1's title bar", "Figure 2's title bar"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_themedwindows::windowsLookAsWithoutATheme()
{
    QFETCH(QString, name);
    const QImage shown = shotOf(name);
    const QString file = slug(name) + QStringLiteral(".png");
    QVERIFY(shown.save(QDir(m_shots).filePath(file)));
    if (m_reference.isEmpty())
        return;
    const QImage expected(QDir(m_reference).filePath(file));
    QVERIFY2(!expected.isNull(), qPrintable(QDir(m_reference).filePath(file)));
    QCOMPARE(shown.size(), expected.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ from the look without a theme, the first "
                                       "at (%2, %3): %4 for %5")
                            .arg(differing)
                            .arg(first.x())
                            .arg(first.y())
                            .arg(QColor(shown.pixel(first)).name(),
                                 QColor(expected.pixel(first)).name())));
}

void tst_themedwindows::textsReadable_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("least");
    for (const char *button : {"Command4", "Command1", "Command3", "Command2"})
        QTest::addRow("Figure 1's %s", button) << QString::fromLatin1(button) << 4.5;
    QTest::newRow("Figure 2's caption") << "caption" << 4.5;
    QTest::newRow("Figure 2's selected line") << "selected line" << 4.5;
    // Lines, not text: 3:1, as for any graphic that carries meaning.
    QTest::newRow("Figure 3's arrows") << "arrows" << 3.0;
    QTest::newRow("the active figure's title") << "active title" << 4.5;
    QTest::newRow("an inactive figure's title") << "inactive title" << 4.5;
    QTest::newRow("the View menu's highlighted entry") << "highlighted entry" << 4.5;
    QTest::newRow("the View menu's other entries") << "menu" << 4.5;
    QTest::newRow("the About box") << "about" << 4.5;
}

void tst_themedwindows::textsReadable()
{
    QFETCH(QString, what);
    QFETCH(double, least);
    std::vector<Measured> measured;
    if (what.startsWith(QLatin1String("Command"))) {
        auto *button = m_frame->tableWindow()->widget()->findChild<QPushButton *>(what);
        QVERIFY(button);
        measured.push_back(textContrast(pixelsOf(button), button->rect().adjusted(3, 3, -3, -3)));
    } else if (what == QLatin1String("caption")) {
        auto *box = m_frame->configWindow()->widget()->findChild<QGroupBox *>(
            QStringLiteral("Frame1"));
        // The caption stands at the top of the box, on the box's ground.
        const QRect caption(0, 0, box->width(), box->fontMetrics().height());
        measured.push_back(textContrast(pixelsOf(box), caption));
    } else if (what == QLatin1String("selected line")) {
        auto *list = m_frame->configWindow()->findChild<QListView *>(QStringLiteral("List1"));
        const QModelIndex second = list->model()->index(1, 0);
        list->setCurrentIndex(second);
        const QRect line = list->visualRect(second).adjusted(2, 2, -2, -2)
            & list->viewport()->rect();
        measured.push_back(textContrast(pixelsOf(list->viewport()), line));
        list->setCurrentIndex(list->model()->index(0, 0));
        list->clearSelection();
    } else if (what == QLatin1String("arrows")) {
        QWidget *figure = m_frame->connectWindow()->widget();
        const QImage image = pixelsOf(figure);
        for (LineShape *arrow : figure->findChildren<LineShape *>()) {
            if (!arrow->objectName().startsWith(QLatin1String("Line")))
                continue;
            // The middle of the shaft, the arrow's first segment.
            const LineSegment shaft = arrow->segmentsInTwips().front();
            const QPoint middle = (twipsToPixels(shaft.from) + twipsToPixels(shaft.to)) / 2;
            const QRect place(arrow->mapTo(figure, QPoint(0, 0)), arrow->size());
            measured.push_back(lineContrast(image, arrow->mapTo(figure, middle - arrow->pos()),
                                            place.adjusted(-6, -6, 6, 6)));
        }
        QVERIFY(measured.size() >= 4);
    } else if (what.endsWith(QLatin1String("title"))) {
        QMdiSubWindow *holder = what.startsWith(QLatin1String("active")) ? m_frame->configWindow()
                                                                         : m_frame->tableWindow();
        QCOMPARE(m_frame->childArea()->activeSubWindow(), m_frame->configWindow());
        const int titleBottom = holder->widget()->geometry().top();
        // Past the icon and before the close box.
        const QRect title(24, 3, holder->width() - 48, titleBottom - 6);
        measured.push_back(textContrast(pixelsOf(holder), title));
    } else if (what == QLatin1String("highlighted entry") || what == QLatin1String("menu")) {
        auto *view = m_frame->findChild<QMenu *>(QStringLiteral("m_view"));
        view->popup(m_frame->mapToGlobal(QPoint(40, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QList<QAction *> entries = view->actions();
        view->setActiveAction(entries.first());
        const QImage image = pixelsOf(view);
        for (QAction *entry : entries) {
            const bool highlighted = entry == entries.first();
            if (highlighted == (what == QLatin1String("highlighted entry")))
                measured.push_back(
                    textContrast(image, view->actionGeometry(entry).adjusted(2, 1, -2, -1)));
        }
        view->hide();
    } else if (what == QLatin1String("about")) {
        m_frame->showAbout();
        QMessageBox *box = nullptr;
        QTRY_VERIFY((box = m_frame->findChild<QMessageBox *>()) && box->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(box));
        auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        const QRect place(text->mapTo(box, QPoint(0, 0)), text->size());
        measured.push_back(textContrast(pixelsOf(box), place));
        box->close();
    }
    QVERIFY(!measured.empty());
    for (const Measured &each : measured) {
        std::printf("contrast: %s: %s\n", QTest::currentDataTag(), each.describe().constData());
        QVERIFY2(each.ratio >= least, each.describe().constData());
    }
}

void tst_themedwindows::focusIndicatorsVisible_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("Figure 2's focused line") << "line";
    QTest::newRow("Figure 1's focused button") << "Command3";
    QTest::newRow("Figure 1's focused tile") << "O";
}

// A focus indicator one pixel wide at `edge`, against the pixels on either side of it.
void tst_themedwindows::focusIndicatorsVisible()
{
    QFETCH(QString, what);
    // The About box had the keys last.
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QWidget *focused = nullptr;
    QImage image;
    QPoint edge;
    if (what == QLatin1String("line")) {
        // The current line, outlined as the figure opens with the focus in the list.
        m_frame->openConfig();
        auto *list = m_frame->configWindow()->findChild<QListView *>(QStringLiteral("List1"));
        list->setFocus(Qt::TabFocusReason);
        focused = list;
        QTRY_VERIFY(list->hasFocus());
        // With the list's own edge, just left of the line.
        image = pixelsOf(list);
        const QRect line = list->visualRect(list->currentIndex());
        edge = list->viewport()->mapTo(list, QPoint(line.left(), line.center().y()));
    } else {
        m_frame->openTable();
        QWidget *table = m_frame->tableWindow()->widget();
        focused = table->findChild<QWidget *>(what);
        QVERIFY(focused);
        if (what == QLatin1String("Command3")) {
            // Reached by Tab, as the style shows the focus only when the keyboard moved it.
            table->findChild<QWidget *>(QStringLiteral("Text1"))->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            focused->setFocus(Qt::TabFocusReason);
        }
        QTRY_VERIFY(focused->hasFocus());
        image = pixelsOf(table);
        const QRect place(focused->mapTo(table, QPoint(0, 0)), focused->size());
        // A button's outline is its edge; a tile's dotted frame is three pixels in.
        const int in = what == QLatin1String("O") ? 3 : 0;
        edge = QPoint(place.left() + in, place.center().y());
        // On a dotted line, the dot nearest the middle.
        if (QColor(image.pixel(edge)) == QColor(image.pixel(edge + QPoint(1, 0))))
            edge.ry() += 1;
    }
    const QColor indicator(image.pixel(edge));
    double ratio = 21;
    QStringList beside;
    for (QPoint neighbour : {edge - QPoint(1, 0), edge + QPoint(1, 0)}) {
        const QColor colour(image.pixel(neighbour));
        ratio = std::min(ratio, contrast(indicator, colour));
        beside << colour.name();
    }
    const QByteArray said = QStringLiteral("%1:1, %2 beside %3")
                                .arg(ratio, 0, 'f', 2)
                                .arg(indicator.name(), beside.join(QStringLiteral(" and ")))
                                .toUtf8();
    std::printf("contrast: %s: %s\n", QTest::currentDataTag(), said.constData());
    QVERIFY2(ratio >= 3, said.constData());
}

// The failures a child reports, one a line.
QByteArray failuresOf(const ChildRun &run)
{
    QByteArrayList failures;
    for (const QByteArray &line : run.output.split('\n'))
        if (line.startsWith("FAIL!"))
            failures << line.mid(line.indexOf("tst_themedwindows::"), 300);
    return failures.isEmpty() ? QByteArray("the child failed") : failures.join('\n');
}

// The parent: one row for each theme, each a child process under that theme.
class tst_themes : public QObject
{
    Q_OBJECT

private slots:
    void designedPaletteReads_data();
    void designedPaletteReads();
    void windowsAsDesigned_data();
    void windowsAsDesigned();
};

void tst_themes::designedPaletteReads_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("text");
    QTest::addColumn<int>("ground");
    for (auto [name, group] :
         {std::pair{"active", QPalette::Active}, {"inactive", QPalette::Inactive}}) {
        QTest::addRow("%s window text", name)
            << int(group) << int(QPalette::WindowText) << int(QPalette::Window);
        QTest::addRow("%s button text", name)
            << int(group) << int(QPalette::ButtonText) << int(QPalette::Button);
        QTest::addRow("%s text", name) << int(group) << int(QPalette::Text) << int(QPalette::Base);
        QTest::addRow("%s selected text", name)
            << int(group) << int(QPalette::HighlightedText) << int(QPalette::Highlight);
        QTest::addRow("%s tool tip", name)
            << int(group) << int(QPalette::ToolTipText) << int(QPalette::ToolTipBase);
    }
}

void tst_themes::designedPaletteReads()
{
    QFETCH(int, group);
    QFETCH(int, text);
    QFETCH(int, ground);
    const QPalette palette = designedPalette();
    const QColor ink = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(text));
    const QColor under = palette.color(QPalette::ColorGroup(group), QPalette::ColorRole(ground));
    QVERIFY2(contrast(ink, under) >= 4.5,
             qPrintable(QStringLiteral("%1:1").arg(contrast(ink, under), 0, 'f', 2)));
}

void tst_themes::windowsAsDesigned_data()
{
    QTest::addColumn<QStringList>("environment");
    // Files made in the row's own configuration folder (XDG_CONFIG_HOME), by name.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("plugin");
    // What the child's theme gives before the setup, as the child reports it.
    QTest::addColumn<QString>("themeGives");

    // GTK's own settings, so that its face shows that Qt's gtk3 theme is in charge.
    const QString gtkSettings = QStringLiteral(
        "gtk-3.0/settings.ini\n[Settings]\ngtk-font-name=DejaVu Sans 13\n");
    QTest::newRow("no platform theme") << QStringList{} << QStringList{} << QString() << QString();
    for (auto [name, desktop, theme, gives] :
         {std::tuple{"gtk3, Adwaita", "XFCE", "Adwaita", "window #efefef, font DejaVu Sans 13"},
          {"gtk3, Adwaita dark", "XFCE", "Adwaita:dark", "window #323232, font DejaVu Sans 13"},
          {"gtk3, HighContrast", "GNOME", "HighContrast", "font DejaVu Sans 13"},
          {"gtk3, HighContrastInverse", "GNOME", "HighContrastInverse", "font DejaVu Sans 13"}})
        QTest::newRow(name) << QStringList{QStringLiteral("XDG_CURRENT_DESKTOP=")
                                               + QLatin1StringView(desktop),
                                           QStringLiteral("GTK_THEME=") + QLatin1StringView(theme)}
                            << QStringList{gtkSettings} << QStringLiteral("libqgtk3.so")
                            << QString::fromLatin1(gives);

    // qt6ct's darker scheme, a style and a large face of its own, and a dark
    // style sheet such as a user writes.
    QTest::newRow("qt6ct, darker, with a style sheet")
        << QStringList{QStringLiteral("QT_QPA_PLATFORMTHEME=qt6ct")}
        << QStringList{QStringLiteral("qt6ct/qt6ct.conf\n"
                                      "[Appearance]\n"
                                      "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                                      "custom_palette=true\n"
                                      "style=Windows\n"
                                      "[Fonts]\n"
                                      "general=\"DejaVu Serif,14,-1,5,50,0,0,0,0,0\"\n"
                                      "[Interface]\n"
                                      "stylesheets={config}/qt6ct/dark.qss\n"),
                       QStringLiteral("qt6ct/dark.qss\n"
                                      "QWidget { background-color: #202020; color: #e0e0e0; "
                                      "font-size: 14pt; }\n"
                                      "QPushButton { background-color: #303030; color: white; }\n")}
        << QStringLiteral("libqt6ct.so") << QStringLiteral("window #222020, font DejaVu Serif 14");

    // Qt reads a KDE desktop's kdeglobals itself: Breeze Dark's colours, and
    // a scheme of high contrast, white and yellow on black.
    const QString kdeColours = QStringLiteral(
        "kdeglobals\n"
        "[General]\nfont=DejaVu Sans,13,-1,5,50,0,0,0,0,0\n"
        "[KDE]\nwidgetStyle=Windows\n"
        "[Colors:Button]\nBackgroundNormal=%1\nForegroundNormal=%2\n"
        "[Colors:Selection]\nBackgroundNormal=%3\nForegroundNormal=%4\n"
        "[Colors:Tooltip]\nBackgroundNormal=%1\nForegroundNormal=%2\n"
        "[Colors:View]\nBackgroundNormal=%1\nBackgroundAlternate=%1\nForegroundNormal=%2\n"
        "[Colors:Window]\nBackgroundNormal=%1\nForegroundNormal=%2\n");
    const QStringList kde{QStringLiteral("XDG_CURRENT_DESKTOP=KDE"),
                          QStringLiteral("KDE_SESSION_VERSION=5")};
    QTest::newRow("KDE, Breeze Dark")
        << kde
        << QStringList{kdeColours.arg(u"49,54,59"_s, u"239,240,241"_s, u"61,174,233"_s,
                                      u"239,240,241"_s)}
        << QString() << QStringLiteral("window #31363b, font DejaVu Sans 13");
    QTest::newRow("KDE, high contrast")
        << kde
        << QStringList{kdeColours.arg(u"0,0,0"_s, u"255,255,255"_s, u"255,255,0"_s, u"0,0,0"_s)}
        << QString() << QStringLiteral("window #000000, font DejaVu Sans 13");
}

void tst_themes::windowsAsDesigned()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, files);
    QFETCH(QString, plugin);
    QFETCH(QString, themeGives);
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("needs an X display: CTest runs this test on an Xvfb of its own");
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    if (!plugin.isEmpty() && !QFile::exists(plugins + QStringLiteral("/platformthemes/") + plugin))
        QSKIP(qPrintable(plugin + QStringLiteral(" is not installed")));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("config"));
    for (const QString &file : files) {
        const qsizetype lineEnd = file.indexOf(QLatin1Char('\n'));
        const QString path = config + QLatin1Char('/') + file.left(lineEnd);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QString content = file.mid(lineEnd + 1);
        content.replace(QStringLiteral("{config}"), config);
        QVERIFY(writeWholeFile(path, content.toUtf8()));
    }

    // The same display and an empty configuration, without any theme.
    ChildSetup plain;
    for (const char *name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GTK_THEME", "QT_QPA_PLATFORMTHEME",
          "QT_STYLE_OVERRIDE", "KDE_SESSION_VERSION", "KDE_FULL_SESSION"})
        plain.environment.remove(QString::fromLatin1(name));
    plain.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    plain.environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    plain.environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                             folder.filePath(QStringLiteral("none")));
    plain.deadlineMs = 60000;
    const QString reference = folder.filePath(QStringLiteral("reference"));
    plain.arguments = QStringList{QString::fromLatin1(referenceOption), reference};
    const ChildRun drawn = runChild(plain);
    QVERIFY2(drawn.endedNormally(), drawn.summary().split('\n').constFirst().constData());
    QVERIFY2(drawn.exitCode == 0, ("without a theme: " + failuresOf(drawn)).constData());

    ChildSetup themed = plain;
    themed.environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    for (const QString &variable : environment) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        themed.environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    const QString shots = QStringLiteral(ORBALIS_BINARY_DIR "/screenshots/themes/")
        + slug(QString::fromLatin1(QTest::currentDataTag()));
    themed.arguments = QStringList{QString::fromLatin1(themedOption), reference, shots};
    const ChildRun run = runChild(themed);
    std::fwrite(run.output.constData(), 1, std::size_t(run.output.size()), stdout);
    QVERIFY2(run.endedNormally(), run.summary().split('\n').constFirst().constData());
    QVERIFY2(run.exitCode == 0, failuresOf(run).constData());
    if (!themeGives.isEmpty()) {
        for (const QString &part : themeGives.split(QStringLiteral(", ")))
            QVERIFY2(run.output.contains(part.toUtf8()),
                     qPrintable(QStringLiteral("the theme did not give %1").arg(part)));
    }
}

int main(int argc, char **argv)
{
    std::vector<char *> arguments(argv, argv + argc);
    for (const char *option : {referenceOption, themedOption}) {
        const auto at = std::find_if(arguments.begin(), arguments.end(), [option](const char *a) {
            return std::strcmp(a, option) == 0;
        });
        if (at == arguments.end())
            continue;
        const bool drawing = option == referenceOption;
        const QString reference = at + 1 < arguments.end() ? QString::fromLocal8Bit(*(at + 1))
                                                           : QString();
        const QString shots = !drawing && at + 2 < arguments.end()
            ? QString::fromLocal8Bit(*(at + 2))
            : reference;
        arguments.erase(at, std::min(arguments.end(), at + (drawing ? 2 : 3)));
        int count = int(arguments.size());
        QApplication application(count, arguments.data());
        // What the theme gives before the program's setup, which shows the
        // parent that the theme is in charge.
        const QFont themeFont = QApplication::font();
        std::printf("before the setup: window %s, font %s %g\n",
                    qPrintable(QApplication::palette().color(QPalette::Window).name()),
                    qPrintable(themeFont.family()), themeFont.pointSizeF());
        std::fflush(stdout);
        setUpApplication();
        tst_themedwindows checks(shots, drawing ? QString() : reference);
        return QTest::qExec(&checks, count, arguments.data());
    }
    QCoreApplication application(argc, argv);
    tst_themes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_themes.moc"
