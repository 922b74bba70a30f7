// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/EditMenuText.h"

#include <QAction>
#include <QMenu>

namespace kalvio {

namespace {

struct TEditEntryCaption {
    const char* Name;
    const char* English;
    const char16_t* Caption;
};

constexpr TEditEntryCaption Captions[] = {
    {"edit-undo", "Undo", u"元に戻す(&U)"},
    {"edit-redo", "Redo", u"やり直し(&R)"},
    {"edit-cut", "Cut", u"切り取り(&T)"},
    {"edit-copy", "Copy", u"コピー(&C)"},
    {"edit-paste", "Paste", u"貼り付け(&P)"},
    {"edit-delete", "Delete", u"削除(&D)"},
    {"select-all", "Select All", u"すべて選択(&A)"},
};

// The caption without its mnemonic and shortcut.
QString PlainCaption(const QAction& action) {
    return action.text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

} // namespace

QAction* FindEditEntry(const QMenu& menu, const char* name) {
    const QString wanted = QString::fromLatin1(name);
    for (const TEditEntryCaption& entry : Captions) {
        if (wanted != QLatin1String(entry.Name)) {
            continue;
        }
        for (QAction* action : menu.actions()) {
            if (action->objectName() == wanted ||
                (action->objectName().isEmpty() &&
                 PlainCaption(*action) == QLatin1String(entry.English))) {
                return action;
            }
        }
    }
    return nullptr;
}

void TranslateEditMenu(QMenu& menu) {
    for (const TEditEntryCaption& entry : Captions) {
        QAction* action = FindEditEntry(menu, entry.Name);
        if (action == nullptr) {
            continue;
        }
        // Named as newer Qt names them, so that the entry is still found without its caption.
        action->setObjectName(QString::fromLatin1(entry.Name));
        // The shortcut follows a tab in the caption.
        const QString old = action->text();
        const qsizetype tab = old.indexOf(QLatin1Char('\t'));
        action->setText(QString::fromUtf16(entry.Caption) + (tab < 0 ? QString() : old.mid(tab)));
    }
}

} // namespace kalvio
