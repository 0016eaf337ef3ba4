// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/designedpalette.h"

#include "common/controls.h"
#include "common/palettedesign.h"

namespace {

// Builds a complete QPalette from the table of rows in PaletteDesign. designedPalette() walks the
// rows, has qtRole() turn each row's role into Qt's own, and writes the row's three colours under
// that role. If two rows had the same role, the later one would win.
QPalette::ColorRole qtRole(PaletteDesign::Role role)
{
    using PaletteDesign::Role;
    // There is no default label, so a compiler that checks switches over enums can report a role
    // added without its case here.
    switch (role) {
    case Role::window:
        return QPalette::Window;
    case Role::windowText:
        return QPalette::WindowText;
    case Role::base:
        return QPalette::Base;
    case Role::alternateBase:
        return QPalette::AlternateBase;
    case Role::text:
        return QPalette::Text;
    case Role::placeholderText:
        return QPalette::PlaceholderText;
    case Role::button:
        return QPalette::Button;
    case Role::buttonText:
        return QPalette::ButtonText;
    case Role::brightText:
        return QPalette::BrightText;
    case Role::light:
        return QPalette::Light;
    case Role::midlight:
        return QPalette::Midlight;
    case Role::mid:
        return QPalette::Mid;
    case Role::dark:
        return QPalette::Dark;
    case Role::shadow:
        return QPalette::Shadow;
    case Role::highlight:
        return QPalette::Highlight;
    case Role::highlightedText:
        return QPalette::HighlightedText;
    case Role::link:
        return QPalette::Link;
    case Role::linkVisited:
        return QPalette::LinkVisited;
    case Role::toolTipBase:
        return QPalette::ToolTipBase;
    case Role::toolTipText:
        return QPalette::ToolTipText;
    }
    return QPalette::NoRole;
}

}

QPalette designedPalette()
{
    // Starts with no role marked as set. setColor() marks what it writes, so these colours hold
    // when Qt resolves the palette against another one.
    QPalette palette;
    for (const PaletteDesign::Row &row : PaletteDesign::rows) {
        const QPalette::ColorRole role = qtRole(row.role);
        palette.setColor(QPalette::Active, role, toQColor(row.active));
        palette.setColor(QPalette::Inactive, role, toQColor(row.inactive));
        palette.setColor(QPalette::Disabled, role, toQColor(row.disabled));
    }
    return palette;
}
