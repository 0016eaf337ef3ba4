// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QPoint>
#include <QStyleOptionTitleBar>
#include <QWidget>
#include <optional>

class QDialog;

// A message box's title bar drawn by the box itself: its title and its close
// box, as the style draws the figures' title bars, and a single-line border
// round the box. Qt 6.4's own decoration on Wayland draws minimise and
// maximise buttons on every window whatever its flags say, and on weston a
// minimised box is gone for good, with the frame still waiting on it; there
// the box is made frameless and shows this bar instead, which moves the box by
// the window system's own move.
class OwnTitleBar : public QWidget
{
    Q_OBJECT
public:
    // Makes `box` offer its close box alone. An X window manager draws the
    // title bar from the window's hints, which ask for that; on any other
    // platform (Wayland, or none at all) the box is made frameless and gets
    // this bar across its top. Call it after setting the box's modality,
    // which resets its window flags.
    static void install(QDialog *box);

    QAbstractButton *closeBox() const { return m_closeBox; }
    // What the bar draws: the title and the close box, and no other button.
    QStyleOptionTitleBar option() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    explicit OwnTitleBar(QDialog *box);
    int barHeight() const;
    // Follows the box's size, font and style: the bar's place, the box's
    // margins that keep its contents clear of the bar and the border.
    void fitToBox();

    QDialog *m_box;
    QAbstractButton *m_closeBox;
    // Where a drag the window system does not move began, from the box's corner.
    std::optional<QPoint> m_dragFrom;
};
