// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/KeypadButton.h"

#include <cmath>

namespace kalvio {

// Design values are kept unscaled, so each zoom is worked out from them and rounding never builds
// up.
TKeypadButton::TKeypadButton(const QString& objectName, QRect designGeometry, int designFontSize,
                             QWidget* parent)
    : TStyledButton(objectName, QStringLiteral("KeyBtnStyle"), parent),
      FDesignGeometry(designGeometry), FDesignFontSize(designFontSize) {}

void TKeypadButton::ApplyScale(double scale) {
    // Each design value is rounded to the nearest pixel: at zoom 1.25 a width of 57 becomes 71 and
    // a font of 20 becomes 25.
    const auto scaled = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
    setGeometry(scaled(FDesignGeometry.x()), scaled(FDesignGeometry.y()),
                scaled(FDesignGeometry.width()), scaled(FDesignGeometry.height()));
    QFont keyFont = font();
    keyFont.setPixelSize(std::max(1, scaled(FDesignFontSize)));
    setFont(keyFont);
    SetOutlineScale(scale);
}

} // namespace kalvio
