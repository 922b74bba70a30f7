// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

namespace kalvio {

// One user command of the main window: its name, caption, keyboard shortcuts (empty for none,
// several separated by "; ") and whether it carries a check mark. Fix and Sci actions carry their
// digit count as tag.
struct TActionEntry {
    const char* Name;
    const char16_t* Caption;
    const char* Shortcut;
    bool IsCheckable;
    int Tag;
};

// Every action of the main window: top bar, pop-up menus, main menu and the hidden ones.
std::span<const TActionEntry> MainActionTable();

// A button of the top bar: the action it stands for (whose shortcuts its tooltip shows), its name
// for screen readers, whether that name goes on with the caption in force (the angle unit, the
// display mode, the memory value) and a further line for the tooltip (nullptr for none).
struct TTopBarButtonEntry {
    const char* Name;
    const char* ActionName;
    const char16_t* AccessibleName;
    bool IsCaptionSaid;
    const char16_t* Hint;
};

std::span<const TTopBarButtonEntry> TopBarButtonTable();

// The main menu in its order; nullptr marks a separator.
std::span<const char* const> MainMenuLayout();

} // namespace kalvio
