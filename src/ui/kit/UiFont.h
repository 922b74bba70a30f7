// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

class QMenu;

namespace kalvio {

// The window's font: Meiryo where it is installed, else a proportional Japanese sans-serif. The
// families are given as a preference list, so nothing enumerates the installed fonts at start.
QFont UiFont(int pixelSize, bool isBold = false);

// A menu and its submenus in the window's font. A pop-up menu is a window of its own and would
// otherwise take the desktop's menu font, in which our captions were not measured.
void UseWindowFont(QMenu& menu);

} // namespace kalvio
