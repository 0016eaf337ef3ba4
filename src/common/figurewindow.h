#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

// What the three figures have in common: a caption, an icon and a fixed outer
// size in twips, title bar and border included. The frame wraps each figure in a
// fixed-size child window of its child area.
class FigureWindow : public QWidget
{
    Q_OBJECT
public:
    FigureWindow(const QString &caption, QSize outerSizeTwips, const QIcon &icon,
                 QWidget *parent = nullptr);

    QSize outerSizeInTwips() const { return m_outerSizeTwips; }

public slots:
    // Closes the child window that holds this figure, which destroys both.
    void closeFigure();

private:
    QSize m_outerSizeTwips;
};
