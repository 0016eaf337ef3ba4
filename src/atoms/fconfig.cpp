#include "atoms/fconfig.h"

#include "atoms/list1.h"
#include "atoms/listlinedelegate.h"
#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "common/accessibility.h"
#include "common/controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <memory>

namespace {

constexpr TwipsRect frame1Place{105, 105, 9990, 6735};
constexpr FontDesign frame1Font{.face = Fonts::timesNewRoman, .points = 18, .bold = true};
constexpr TwipsRect shape1Place{210, 420, 9570, 5265};
constexpr Rgb headingBackground{192, 192, 255};
constexpr FontDesign headingFont{.face = Fonts::arial, .points = 9.75, .bold = true};
constexpr TwipsRect list1Place{210, 1365, 9570, 4335};
constexpr FontDesign list1Font{.face = Fonts::fixedsys, .points = 9};
constexpr Rgb list1Background{224, 224, 224};
// Where the first character cell starts, from the list's left edge: with cells
// of 8 pixels, columns 0, 10, 19, 28, 40 and 51 then stand within 3 pixels of
// the six headings.
constexpr int list1TextOriginPixels = 9;
constexpr FontDesign command1Font{.face = Fonts::msSansSerif, .points = 8.25, .bold = true};
constexpr TwipsRect command1Place{420, 5985, 1275, 435};

struct HeadingDesign
{
    const char *name;
    const char *text;
    TwipsRect place;
};

// All end on the bottom edge 1275; the taller ones wrap and grow upwards.
constexpr std::array<HeadingDesign, 6> headings{{
    {.name = "Label1", .text = "Element:", .place = {315, 945, 855, 330}},
    {.name = "Label2", .text = "Symbol:", .place = {1575, 945, 855, 330}},
    {.name = "Label3", .text = "Atomic number:", .place = {2625, 735, 855, 540}},
    {.name = "Label4", .text = "Relative atomic mass:", .place = {3675, 525, 855, 750}},
    {.name = "Label5", .text = "Atomic Radius (pm):", .place = {5145, 525, 855, 750}},
    {.name = "Label6", .text = "Electron configuration:", .place = {6510, 945, 2325, 330}},
}};

struct RuleDesign
{
    const char *name;
    int x;
    int bottom;
};

constexpr int rulesTop = 420;
constexpr std::array<RuleDesign, 5> rules{{
    {.name = "Line1", .x = 1470, .bottom = 1365},
    {.name = "Line2", .x = 2520, .bottom = 1365},
    {.name = "Line3", .x = 3570, .bottom = 1470},
    {.name = "Line4", .x = 5040, .bottom = 1365},
    {.name = "Line5", .x = 6405, .bottom = 1365},
}};

}

fconfig::fconfig(QWidget *parent)
    : FigureWindow(QStringLiteral("Figure 2- Properties of Free Atoms"), {10185, 6945},
                   QIcon(QStringLiteral(":/icons/fconfig.png")), parent),
      m_frame(new QGroupBox(QStringLiteral("Properties of Free Atoms"), this))
{
    setObjectName(QStringLiteral("fconfig"));
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setAccessibleName(m_frame->title());
    m_frame->setFont(toQFont(frame1Font));
    setTextColour(m_frame, Colours::navy);
    place(m_frame, frame1Place);

    markAsDecoration(addShape(m_frame, "Shape1", shape1Place, headingBackground));
    createHeadings();
    createList();
    const ButtonDesign close{.name = "Command1", .text = QStringLiteral("Close"),
                             .place = command1Place, .font = command1Font};
    connect(addButton(m_frame, close), &QPushButton::clicked, this, &FigureWindow::closeFigure);

    fillList();
}

QListView *fconfig::list() const
{
    return m_list;
}

void fconfig::createHeadings()
{
    for (const HeadingDesign &heading : headings) {
        addLabel(m_frame, {.name = heading.name,
                           .text = QString::fromUtf8(heading.text),
                           .place = heading.place,
                           .font = headingFont,
                           .background = headingBackground,
                           .wordWrap = heading.place.height > headings.front().place.height});
    }
    for (const RuleDesign &rule : rules)
        addLine(m_frame, rule.name, {{.from = {rule.x, rulesTop}, .to = {rule.x, rule.bottom}}});
}

void fconfig::createList()
{
    // Made after the rules, so the list covers the end of the third rule that
    // reaches into it, as a control covers the lines drawn on its container.
    m_list = new List1(list1TextOriginPixels, m_frame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(QStringLiteral("Properties of Free Atoms"));
    m_list->setFont(toQFont(list1Font));
    setBackground(m_list, list1Background);
    setTextColour(m_list, Colours::black);
    m_list->setItemDelegate(new ListLineDelegate(m_list));
    place(m_list, list1Place);
}

void fconfig::fillList()
{
    // The lines go straight into what becomes the list's model, which the
    // list takes once the file is read; a failure takes the model with it.
    auto lines = std::make_unique<ListLines>();
    readDataFile(dataFileName(), *lines, NumberSeparators::of(QLocale()));
    lines->setParent(m_list);
    m_list->setModel(lines.release());
}
