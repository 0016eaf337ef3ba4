#pragma once

#include "elements/catalogue.h"
#include "table/tilenavigation.h"

#include <QLabel>
#include <optional>

// One tile of the table, bound to its record. A click, Space or Enter selects
// it; the arrow keys ask for a step to a neighbour.
class ElementTile : public QLabel
{
    Q_OBJECT
public:
    ElementTile(const ElementRecord &record, QWidget *parent);

    const ElementRecord &record() const { return m_record; }
    // Makes this tile the table's one stop in the Tab chain.
    void makeTabStop();

signals:
    void selected(const ElementRecord &record);
    void stepRequested(const ElementRecord &from, TileStep step);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const ElementRecord &m_record;
    // The focus frame shows only for keyboard use, so a clicked tile stays unmarked.
    bool m_focusShown = false;
    // The edges a neighbouring tile overlaps, found at the first paint, when
    // all the tiles stand in place.
    std::optional<Qt::Edges> m_sharedEdges;
};
