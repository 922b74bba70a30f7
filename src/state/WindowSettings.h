// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvio {

// Where a panel window was, and whether it was open. A size of 0 or less: none stored.
struct TPanelGeometry {
    bool IsOpen = false;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// What the calculator window keeps in the settings file: its place and size, its looks, which
// keypads and panels are open and where, and its zoom. Plain values, so that the settings file
// (below the window) can read and write them and kalvio-cli can carry them through untouched.
// A new object is a first start; each initialiser is the setting's default.
struct TWindowSettings {
    std::int32_t Left = -1;
    std::int32_t Top = -1;
    std::int32_t Width = -1; // 0 or less: no geometry stored
    std::int32_t Height = -1;
    bool IsTopMost = false;
    bool Transparency = false;
    std::int32_t TransparencyValue = 0;
    bool IsVariablePanel = true;
    bool IsFunctionPanel = true;
    bool IsNumberPanel = true;
    TPanelGeometry HistoryList;
    TPanelGeometry VariableList;
    TPanelGeometry ExpressionList;
    std::int32_t WindowScaleNumber = 0;
};

} // namespace kalvio
