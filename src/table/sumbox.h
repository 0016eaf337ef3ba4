// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// Text1, the sum box: the running sum, which only the adder writes. It looks
// as the design's disabled text box does, but the keyboard reaches it (Tab,
// between Add and Clear, marked by a dotted focus rectangle as a tile is),
// and a screen reader reads it as static text named with the sum ("Sum of
// atomic masses, 15.9994"). It is not an editable text to them: Qt 6.4 gives
// a line edit's text to Orca without its last character, and a word asked
// for at the end of the text never answers, which freezes the program.
// Keys, clicks and the context menu go on to the window, as they did to the
// disabled box.
class SumBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit SumBox(QWidget *parent);

    // "Sum of atomic masses, 15.9994", or "..., empty" before the first Add.
    QString spokenName() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void initStyleOption(QStyleOptionFrame *option) const override;
};

// Makes every sum box static text to assistive tools, as said above.
void installSumBoxInterfaces();
