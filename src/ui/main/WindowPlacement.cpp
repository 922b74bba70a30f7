// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kalvio {

QRect AvailableDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the result is an empty rectangle, which ClampedSize treats as no
    // desktop at all.
    return screen != nullptr ? screen->availableVirtualGeometry() : QRect();
}

QSize ClampedSize(std::int32_t width, std::int32_t height, const QRect& desktop) {
    // Without a desktop to measure, only Qt's own limit applies.
    const QSize limit =
        desktop.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : desktop.size();
    // Each side is at least 1. For example, on a 1920×1080 desktop a width of -5 becomes 1 and a
    // width of 5000 becomes 1920.
    return {std::clamp(width, 1, limit.width()), std::clamp(height, 1, limit.height())};
}

QPoint PlacedPosition(const QPoint& current, std::int32_t left, std::int32_t top, const QSize& size,
                      const QRect& desktop) {
    QPoint place = current;
    // Widened to 64 bits, so left plus width cannot overflow even for a left near the 32-bit
    // maximum.
    const std::int64_t storedLeft = left;
    // Some column of the window must fall on the desktop. For a desktop spanning 0..1919 and a
    // width of 300, a left of -299 is kept (it reaches x 0), while -300 and 1920 are not.
    if (storedLeft + size.width() > desktop.left() && storedLeft <= desktop.right()) {
        place.setX(left);
    }
    // The top edge itself must lie within the desktop's rows.
    if (top >= desktop.top() && top <= desktop.bottom()) {
        place.setY(top);
    }
    return place;
}

QRect OuterGeometry(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? window.geometry()
                                                                  : window.frameGeometry();
}

} // namespace kalvio
