// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/design.h"

// The frame's design: its restored place, and the status strip along its
// bottom edge with what the strip holds, placed from the strip's left edge.
namespace FrameDesign {

// The context the design's texts are marked in, and looked up in by the
// window (designText()).
inline constexpr const char *context = "Frame";

inline constexpr TwipsRect restoredPlace{30, 1500, 11910, 6000};

// `Picture1`: as high as designed and as wide as the frame.
inline constexpr ControlDesign picture1{
    .name = "Picture1", .place = {0, 0, 0, 330}, .background = Colours::panelGrey};

// Some boxes are wider than designed, since the substitute face is wider than
// the original, and hold the widest date and time of the regional settings
// people use: the credit line grows to the left, keeping its right edge; the
// date moves 3 pixels off "Date:" and is 11 pixels wider, to hold "10 May 2026";
// "Time:" and the time move right with it, 15 pixels, so that a gap of at least
// 4 pixels stays before "Time:", and the time grows to the right to hold
// "10時00分00秒" and "12:58:58 PM" with 2 pixels to spare. The date and the
// time keep to the left of their boxes even when written right to left.
inline constexpr Qt::Alignment leftAbsolute = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop;
inline constexpr LabelDesign credit{
    .name = "Label2",
    .text = QT_TRANSLATE_NOOP("Frame", "the Orbalis authors, Dec 2026"),
    .place = {6525, 0, 2520, 225},
    .font = Fonts::msSansSerifBold};
inline constexpr LabelDesign dateCaption{.name = "Label5",
                                         .text = QT_TRANSLATE_NOOP("Frame", "Date:"),
                                         .place = {9345, 0, 435, 225},
                                         .font = Fonts::msSansSerifBold};
inline constexpr LabelDesign dateText{
    .name = "Label3", .place = {9810, 0, 1020, 225}, .alignment = leftAbsolute};
inline constexpr LabelDesign timeCaption{.name = "Label6",
                                         .text = QT_TRANSLATE_NOOP("Frame", "Time:"),
                                         .place = {10830, 0, 540, 225},
                                         .font = Fonts::msSansSerifBold};
inline constexpr LabelDesign timeText{
    .name = "Label4", .place = {11355, 0, 1080, 225}, .alignment = leftAbsolute};

inline constexpr LineDesign line3{.name = "Line3", .line = {{9240, 0}, {9240, 315}}};

// How wide a strip the contents need: up to the right edge of the time's box.
inline constexpr int contentsWidthTwips = timeText.place.left + timeText.place.width;

}
