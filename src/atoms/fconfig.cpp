#include "atoms/fconfig.h"

#include "atoms/configdesign.h"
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

// The list's design, under the names its code uses.
constexpr TwipsRect list1Place = ConfigDesign::list1.place;
constexpr FontDesign list1Font = ConfigDesign::list1.font;
constexpr Rgb list1Background = *ConfigDesign::list1.background;
constexpr int list1TextOriginPixels = ConfigDesign::list1TextOriginPixels;

}

fconfig::fconfig(QWidget *parent)
    : FigureWindow(ConfigDesign::window, parent), m_frame(addGroup(this, ConfigDesign::frame1))
{
    setObjectName(QStringLiteral("fconfig"));
    addShape(m_frame, ConfigDesign::shape1);
    createHeadings();
    createList();
    connect(addButton(m_frame, ConfigDesign::close), &QPushButton::clicked, this,
            &FigureWindow::closeFigure);

    fillList();
}

QListView *fconfig::list() const
{
    return m_list;
}

void fconfig::createHeadings()
{
    for (const LabelDesign &heading : ConfigDesign::headings)
        addLabel(m_frame, heading);
    for (const LineDesign &rule : ConfigDesign::rules)
        addLine(m_frame, rule);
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
