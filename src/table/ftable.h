// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/figurewindow.h"
#include "elements/catalogue.h"
#include "table/tilenavigation.h"
#include "table/tilesearch.h"

#include <QElapsedTimer>
#include <array>

class Announcer;
class ElementTile;
class FilledShape;
class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class SumBox;

// Figure 1: the periodic table, its info panel and the atomic mass adder.
class ftable : public FigureWindow
{
    Q_OBJECT
public:
    explicit ftable(QWidget *parent = nullptr);

    ElementTile *tileOf(const ElementRecord &record) const;

    // Loads the faces the figure shows, so that opening it the first time
    // costs little more than opening it again.
    static void loadFontsAhead();

signals:
    // "General properties": the frame opens Figure 3.
    void generalPropertiesRequested();

public slots:
    void selectElement(const ElementRecord &record);
    void addAtomicMass();
    void clearSum();
    void copyElement();
    void copySum();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void stepFrom(const ElementRecord &from, TileStep step);
    void findTyped(const QString &text);

private:
    void createTiles();
    void createLabels();
    void createInfoPanel();
    void createButtons();
    void setFocusOrder();
    void createCopyActions();

    QGroupBox *m_frame;
    std::array<ElementTile *, elementCount> m_tiles{};
    FilledShape *m_shape = nullptr;
    QLabel *m_symbol = nullptr;
    QLabel *m_nr = nullptr;
    QLabel *m_mass = nullptr;
    QLabel *m_namn = nullptr;
    QLabel *m_state = nullptr;
    SumBox *m_sum = nullptr;
    // The column of buttons, top to bottom: Command4, Command1, Command3, Command2.
    QPushButton *m_generalProperties = nullptr;
    QPushButton *m_addMasses = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_close = nullptr;
    // The element the info panel shows, or nullptr before the first selection.
    const ElementRecord *m_selected = nullptr;
    QAction *m_copyElement = nullptr;
    QAction *m_copySum = nullptr;
    // Tells a screen reader what the panel and the sum box now show.
    Announcer *m_announcer = nullptr;
    TileSearch m_search;
    QElapsedTimer m_keyClock;
};
