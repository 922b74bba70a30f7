// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/UiFont.h"

#include <QStringList>

namespace kalvio {

// Qt tries the families in this order and ends with the generic sans-serif. The size is set in
// pixels, so the caller's number is never taken as points.
QFont UiFont(int pixelSize, bool isBold) {
    QFont font;
    font.setFamilies({QStringLiteral("Meiryo"), QStringLiteral("Noto Sans CJK JP"),
                      QStringLiteral("Noto Sans JP"), QStringLiteral("IPAexGothic"),
                      QStringLiteral("sans-serif")});
    font.setPixelSize(pixelSize);
    font.setBold(isBold);
    return font;
}

} // namespace kalvio
