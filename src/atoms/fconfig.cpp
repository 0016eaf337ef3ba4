// SPDX-License-Identifier: GPL-3.0-or-later

#include "atoms/fconfig.h"

#include "atoms/configdesign.h"
#include "atoms/list1.h"
#include "atoms/listlinedelegate.h"
#include "atoms/listlines.h"
#include "atoms/listreader.h"
#include "common/accessibility.h"
#include "common/controls.h"
#include "common/designtext.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QPushButton>
#include <array>
#include <cmath>
#include <memory>

namespace {

// The list's design, under the names its code uses.
constexpr TwipsRect list1Place = ConfigDesign::list1.place;
constexpr FontDesign list1Font = ConfigDesign::list1.font;
constexpr Rgb list1Background = *ConfigDesign::list1.background;
constexpr int list1TextOriginPixels = ConfigDesign::list1TextOriginPixels;

// Where the columns under the headings begin in a line of the list, in its
// characters: a word belongs to the heading between whose rules it starts.
SpokenColumns spokenColumnsOf(const QListView *list)
{
    static_assert(ConfigDesign::rules.size() == SpokenColumns::count - 1);
    SpokenColumns columns;
    const qreal cell = QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char('0'));
    for (std::size_t i = 0; i < columns.starts.size(); ++i) {
        const int rule = twipsToPixels(ConfigDesign::rules[i].line.from.x());
        const int fromText = rule - list1Place.toPixels().left() - list1TextOriginPixels;
        columns.starts[i] = qsizetype(std::ceil(fromText / cell));
    }
    columns.decimal = QLocale().decimalPoint();
    return columns;
}

}

fconfig::fconfig(QWidget *parent)
    : FigureWindow(ConfigDesign::window, ConfigDesign::context, parent),
      m_frame(addGroup(this, ConfigDesign::frame1, ConfigDesign::context))
{
    setObjectName(QStringLiteral("fconfig"));
    addShape(m_frame, ConfigDesign::shape1, ConfigDesign::context);
    createHeadings();
    createList();
    connect(addButton(m_frame, ConfigDesign::close, ConfigDesign::context), &QPushButton::clicked,
            this, &FigureWindow::closeFigure);

    fillList();
}

QListView *fconfig::list() const
{
    return m_list;
}

void fconfig::createHeadings()
{
    for (const LabelDesign &heading : ConfigDesign::headings)
        addLabel(m_frame, heading, ConfigDesign::context);
    for (const LineDesign &rule : ConfigDesign::rules)
        addLine(m_frame, rule);
}

void fconfig::createList()
{
    // Made after the rules, so the list covers the end of the third rule that
    // reaches into it, as a control covers the lines drawn on its container.
    m_list = new List1(list1TextOriginPixels, m_frame);
    m_list->setObjectName(QStringLiteral("List1"));
    // Named apart from the figure and its box, which say "Properties of Free
    // Atoms" already.
    m_list->setAccessibleName(
        designText(ConfigDesign::context, ConfigDesign::list1.accessibleName));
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
    lines->setSpokenColumns(spokenColumnsOf(m_list));
    lines->setParent(m_list);
    m_list->setModel(lines.release());
}
