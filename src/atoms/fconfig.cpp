#include "atoms/fconfig.h"

#include "atoms/atomlistmodel.h"
#include "atoms/configdesign.h"
#include "atoms/listlinedelegate.h"
#include "atoms/listreader.h"
#include "common/accessibility.h"
#include "common/controls.h"

#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <array>

namespace {

// The list's design, under the names its code uses.
constexpr TwipsRect list1Place = ConfigDesign::list1.place;
constexpr FontDesign list1Font = ConfigDesign::list1.font;
constexpr Rgb list1Background = *ConfigDesign::list1.background;
constexpr int list1TextOriginPixels = ConfigDesign::list1TextOriginPixels;

// The list of the listing: a list box whose text starts at a set place, so
// that lines padded with blanks stand under the headings.
class AtomList : public QListView
{
public:
    explicit AtomList(QWidget *parent) : QListView(parent)
    {
        setFont(toQFont(list1Font));
        // The style puts the text its focus margin and one pixel inside the frame.
        const int natural =
            frameWidth() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
        setViewportMargins(std::max(0, list1TextOriginPixels - natural), 0, 0, 0);
    }
};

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
    m_list = new AtomList(m_frame);
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->setAccessibleName(QStringLiteral("Properties of Free Atoms"));
    setBackground(m_list, list1Background);
    setTextColour(m_list, Colours::black);
    // Every line has the same height, which keeps a long list quick to fill.
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new ListLineDelegate(m_list));
    place(m_list, list1Place);
}

void fconfig::fillList()
{
    // The lines are appended as they arrive to what becomes the list's model,
    // which the list takes whole once the file is read.
    ListLines lines;
    readDataFile(dataFileName(), [&lines](const QString &line) { lines.append(line); },
                 NumberSeparators::of(QLocale()));
    m_list->setModel(new AtomListModel(std::move(lines), m_list));
}
