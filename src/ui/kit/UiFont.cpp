// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/UiFont.h"

#include <QMenu>
#include <QStringList>

namespace kalvio {

namespace {

constexpr int MenuFontSize = 12;

} // namespace

// The proportional IPA families come before "sans-serif", which fontconfig may resolve to the
// monospaced IPAGothic where only the IPA fonts are installed.
QFont UiFont(int pixelSize, bool isBold) {
    QFont font;
    font.setFamilies({QStringLiteral("Meiryo"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Noto Sans JP"), QStringLiteral("IPAexGothic"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("sans-serif")});
    font.setPixelSize(pixelSize);
    font.setBold(isBold);
    return font;
}

void UseWindowFont(QMenu& menu) {
    menu.setFont(UiFont(MenuFontSize));
    for (QMenu* submenu : menu.findChildren<QMenu*>()) {
        submenu->setFont(UiFont(MenuFontSize));
    }
}

} // namespace kalvio
