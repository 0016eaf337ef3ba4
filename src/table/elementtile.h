// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "elements/catalogue.h"
#include "table/tilenavigation.h"

#include <QAbstractButton>
#include <QPainter>
#include <optional>

// One tile of the table, bound to its record: a button that looks like the
// bordered label the design draws. A click, Space or Enter presses it
// (clicked()); the arrow keys ask for a step to a neighbour, and letters and
// digits are handed on for finding a tile by typing.
class ElementTile : public QAbstractButton
{
    Q_OBJECT
public:
    ElementTile(const ElementRecord &record, QWidget *parent);

    const ElementRecord &record() const { return m_record; }
    // Makes this tile the table's one stop in the Tab chain.
    void makeTabStop();
    // Whether the info panel shows this tile's element. Assistive tools read
    // it as the tile's selected state; the look does not change.
    bool isSelectedOne() const { return m_selectedOne; }
    void setSelectedOne(bool selectedOne);

    // The first and last columns of device pixels a text inks, from where it is drawn.
    struct InkColumns
    {
        int first = 0;
        int last = -1;
    };

signals:
    void stepRequested(const ElementRecord &from, TileStep step);
    void textTyped(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawWideSymbol(QPainter &painter);

    const ElementRecord &m_record;
    // The focus frame shows only for keyboard use, so a clicked tile stays unmarked.
    bool m_focusShown = false;
    bool m_selectedOne = false;
    // The edges a neighbouring tile overlaps, found at the first paint, when
    // all the tiles stand in place.
    std::optional<Qt::Edges> m_sharedEdges;
    // A wide symbol's face and ink on the device, found at its first paint at
    // a scale factor.
    struct WideFace
    {
        qreal scale = 0;
        QFont face;
        InkColumns ink;
    };
    WideFace m_wideFace;
};
