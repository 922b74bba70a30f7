// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAction;
class QMenu;

namespace kalvio {

// The entry `name` ("edit-paste", "select-all", …) of a text field's standard edit menu, or
// nullptr. Qt names the entries only from 6.5 on; before that the English caption tells them.
QAction* FindEditEntry(const QMenu& menu, const char* name);

// Puts Japanese captions on the entries of a text field's standard edit menu, whose captions
// Qt gives in English unless a translation of Qt itself is installed; each keeps its shortcut.
void TranslateEditMenu(QMenu& menu);

} // namespace kalvio
