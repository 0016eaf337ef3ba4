// SPDX-License-Identifier: GPL-3.0-or-later

#include "table/ftable.h"

#include "common/announcer.h"
#include "common/controls.h"
#include "common/designtext.h"
#include "common/failurereport.h"
#include "common/spokentext.h"
#include "elements/elementtexts.h"
#include "table/elementtile.h"
#include "table/massadder.h"
#include "table/sumbox.h"
#include "table/tabledesign.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

bool readsBefore(const ElementRecord &a, const ElementRecord &b)
{
    return lineOf(a.row) != lineOf(b.row) ? lineOf(a.row) < lineOf(b.row) : a.column < b.column;
}

}

ftable::ftable(QWidget *parent)
    : FigureWindow(TableDesign::window, TableDesign::context, parent),
      m_frame(addGroup(this, TableDesign::frame1, TableDesign::context))
{
    setObjectName(QStringLiteral("ftable"));

    createInfoPanel();
    createLabels();
    createTiles();
    createButtons();
    setFocusOrder();
    createCopyActions();
    m_announcer = new Announcer(this);
    m_keyClock.start();
}

void ftable::loadFontsAhead()
{
    QString symbols;
    for (const ElementRecord &record : ElementCatalogue::records())
        symbols += record.symbolText();
    loadFontAhead(TableDesign::tileOf(ElementCatalogue::withNumber(1)).font, symbols);
    loadFontAhead(TableDesign::frame1.font,
                  designText(TableDesign::context, TableDesign::frame1.caption));
    for (const LabelDesign &design : {TableDesign::nr, TableDesign::symbol, TableDesign::mass,
                                      TableDesign::namn, TableDesign::state})
        loadFontAhead(design.font, designText(TableDesign::context, design.text));
    for (std::span<const LabelDesign> labels : TableDesign::fixedLabels)
        for (const LabelDesign &design : labels)
            loadFontAhead(design.font, designText(TableDesign::context, design.text));
    for (const ButtonDesign &design : {TableDesign::generalProperties, TableDesign::addMasses,
                                       TableDesign::clear, TableDesign::close})
        loadFontAhead(design.font, designText(TableDesign::context, design.text));
}

ElementTile *ftable::tileOf(const ElementRecord &record) const
{
    return m_tiles.at(std::size_t(ElementCatalogue::numberOf(record) - 1));
}

void ftable::createTiles()
{
    for (const ElementRecord &record : ElementCatalogue::records()) {
        auto *tile = new ElementTile(record, m_frame);
        connect(tile, &ElementTile::clicked, this, [this, &record] { selectElement(record); });
        connect(tile, &ElementTile::stepRequested, this, &ftable::stepFrom);
        connect(tile, &ElementTile::textTyped, this, &ftable::findTyped);
        m_tiles[std::size_t(ElementCatalogue::numberOf(record) - 1)] = tile;
    }
    addLine(m_frame, TableDesign::line1);
}

void ftable::createLabels()
{
    for (std::span<const LabelDesign> labels : TableDesign::fixedLabels)
        for (const LabelDesign &design : labels)
            addLabel(m_frame, design, TableDesign::context);
}

void ftable::createInfoPanel()
{
    m_shape = addShape(m_frame, TableDesign::shape1, TableDesign::context);
    m_nr = addLabel(m_frame, TableDesign::nr, TableDesign::context);
    m_symbol = addLabel(m_frame, TableDesign::symbol, TableDesign::context);
    m_mass = addLabel(m_frame, TableDesign::mass, TableDesign::context);
    m_namn = addLabel(m_frame, TableDesign::namn, TableDesign::context);
    m_state = addLabel(m_frame, TableDesign::state, TableDesign::context);
}

void ftable::createButtons()
{
    m_generalProperties = addButton(m_frame, TableDesign::generalProperties, TableDesign::context);
    connect(m_generalProperties, &QPushButton::clicked, this, &ftable::generalPropertiesRequested);
    m_addMasses = addButton(m_frame, TableDesign::addMasses, TableDesign::context);
    // The sum box may hold what reads as no number; that failure ends here.
    connect(m_addMasses, &QPushButton::clicked, this,
            [this] { reportingFailures([this] { addAtomicMass(); }); });
    m_clear = addButton(m_frame, TableDesign::clear, TableDesign::context);
    connect(m_clear, &QPushButton::clicked, this, &ftable::clearSum);
    m_close = addButton(m_frame, TableDesign::close, TableDesign::context);
    connect(m_close, &QPushButton::clicked, this, &ftable::closeFigure);

    // Read-only, so only the adder writes it; white and black keep the sum readable.
    m_sum = new SumBox(m_frame);
    setUpControl(m_sum, TableDesign::text1, TableDesign::context);
}

// Tab enters the table at the tile last focused (hydrogen at first), then goes
// down the column of buttons and the sum box; the tiles are chained as they
// are read, row by row.
void ftable::setFocusOrder()
{
    std::vector<QWidget *> order(m_tiles.begin(), m_tiles.end());
    std::sort(order.begin(), order.end(), [](QWidget *a, QWidget *b) {
        return readsBefore(static_cast<ElementTile *>(a)->record(),
                           static_cast<ElementTile *>(b)->record());
    });
    static_cast<ElementTile *>(order.front())->makeTabStop();
    order.insert(order.end(), {m_generalProperties, m_addMasses, m_sum, m_clear, m_close});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Ctrl+C copies the window's selection, the element, as everywhere on the
// desktop; the sum takes the same key with Shift. Both belong to this window
// alone, so that Figure 2 keeps Ctrl+C for its own line.
void ftable::createCopyActions()
{
    m_copyElement = new QAction(tr("&Copy element"), this);
    m_copyElement->setObjectName(QStringLiteral("copyElement"));
    m_copyElement->setShortcut(QKeySequence::Copy);
    m_copySum = new QAction(tr("Copy &sum"), this);
    m_copySum->setObjectName(QStringLiteral("copySum"));
    m_copySum->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    for (QAction *action : {m_copyElement, m_copySum}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(m_copyElement, &QAction::triggered, this, &ftable::copyElement);
    connect(m_copySum, &QAction::triggered, this, &ftable::copySum);
}

void ftable::selectElement(const ElementRecord &record)
{
    const Rgb colour = colourOf(record.elementClass);
    m_shape->setFill(colour);
    setBackground(m_symbol, colour);
    setBackground(m_nr, colour);
    setBackground(m_mass, colour);
    m_symbol->setText(record.symbolText());
    m_nr->setText(record.numberText());
    m_mass->setText(record.massText());
    // Read with the user's decimal sign, shown with the catalogue's comma.
    m_mass->setAccessibleName(spokenDecimal(record.massText(), QLocale().decimalPoint()));
    m_namn->setText(record.nameText());
    m_state->setText(record.stateText());
    // The labels tell assistive tools of their new texts; the panel's colour
    // and the selected tile are told here.
    m_shape->setAccessibleDescription(
        designText(TableDesign::context, colourNameOf(record.elementClass)));
    if (m_selected)
        tileOf(*m_selected)->setSelectedOne(false);
    tileOf(record)->setSelectedOne(true);
    m_selected = &record;
    m_copyElement->setEnabled(true);
    m_announcer->announce(spokenFactsOf(record, QLocale().decimalPoint()));
}

void ftable::addAtomicMass()
{
    m_sum->setText(sumAfterAdding(m_mass->text(), m_sum->text(), NumberSeparators::of(QLocale())));
    m_copySum->setEnabled(true);
    m_announcer->announce(m_sum->spokenName());
}

void ftable::clearSum()
{
    m_sum->clear();
    m_copySum->setEnabled(false);
    m_announcer->announce(m_sum->spokenName());
}

void ftable::copyElement()
{
    if (m_selected)
        QGuiApplication::clipboard()->setText(factsLineOf(*m_selected));
}

void ftable::copySum()
{
    if (!m_sum->text().isEmpty())
        QGuiApplication::clipboard()->setText(m_sum->text());
}

// A right click on the panel offers the element, one on the sum box the sum
// (which lets the mouse through to the window, so its events come here); the menu
// key anywhere in the window offers both. The menu runs no loop of its own:
// the window may be closed while it is up, and takes the menu with it.
void ftable::contextMenuEvent(QContextMenuEvent *event)
{
    const QPoint at = m_frame->mapFrom(this, event->pos());
    const QRect panel = m_shape->geometry() | m_namn->geometry() | m_state->geometry();
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    QList<QAction *> offered;
    if (keyboard || panel.contains(at))
        offered << m_copyElement;
    if (keyboard || m_sum->geometry().contains(at))
        offered << m_copySum;
    if (offered.isEmpty()) {
        event->ignore();
        return;
    }
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("copyMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(offered);
    menu->popup(event->globalPos());
}

void ftable::stepFrom(const ElementRecord &from, TileStep step)
{
    if (const ElementRecord *to = neighbourOf(from, step))
        tileOf(*to)->setFocus(Qt::OtherFocusReason);
}

void ftable::findTyped(const QString &text)
{
    for (const QChar key : text)
        if (const ElementRecord *found = m_search.type(key, m_keyClock.elapsed()))
            tileOf(*found)->setFocus(Qt::OtherFocusReason);
}
