// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/kit/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace kalvio {

QRect AvailableDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the result is an empty rectangle, which ClampedSize and
    // WhollyInside treat as no limit.
    return screen != nullptr ? screen->availableVirtualGeometry() : QRect();
}

QSize ClampedSize(std::int32_t width, std::int32_t height, const QRect& desktop) {
    // Without a desktop to measure, only Qt's own limit applies.
    const QSize limit =
        desktop.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : desktop.size();
    // Each side lands between 1 and the limit: a stored width of 0 or below becomes 1, and one of
    // 5000 on a 1920-wide desktop becomes 1920.
    return {std::clamp(width, 1, limit.width()), std::clamp(height, 1, limit.height())};
}

QPoint PlacedPosition(const QPoint& current, std::int32_t left, std::int32_t top, const QSize& size,
                      const QRect& desktop) {
    QPoint place = current;
    // Widened to 64 bits so that left plus width cannot overflow. On a desktop from 0 to 1919, a
    // 400-wide window stored at -300 ends at 100 and keeps its left; stored at -500 it ends at
    // -100 and keeps the platform's.
    const std::int64_t storedLeft = left;
    if (storedLeft + size.width() > desktop.left() && storedLeft <= desktop.right()) {
        place.setX(left);
    }
    if (top >= desktop.top() && top <= desktop.bottom()) {
        place.setY(top);
    }
    return place;
}

QRect OuterGeometry(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? window.geometry()
                                                                  : window.frameGeometry();
}

QMargins FrameMargins(const QWidget& window) {
    const QRect outer = OuterGeometry(window);
    const QRect client = window.geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

QRect ScreenAreaOf(const QRect& frame) {
    const QScreen* best = QGuiApplication::primaryScreen();
    // Starting below zero lets the first screen win even with no overlap. When no screen shares
    // any area with the frame, the screen whose centre is nearest wins, measured as squared
    // distance in 64 bits.
    std::int64_t bestShare = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect shared = area.intersected(frame);
        const std::int64_t share =
            shared.isEmpty() ? 0 : std::int64_t{shared.width()} * shared.height();
        const QPoint offset = area.center() - frame.center();
        const std::int64_t distance =
            std::int64_t{offset.x()} * offset.x() + std::int64_t{offset.y()} * offset.y();
        if (share > bestShare || (share == bestShare && distance < bestDistance)) {
            best = screen;
            bestShare = share;
            bestDistance = distance;
        }
    }
    return best != nullptr ? best->availableGeometry() : QRect();
}

std::optional<QPoint> PlaceWhollyOnScreen(std::int32_t left, std::int32_t top, const QSize& size) {
    // Values far beyond any screen (a damaged file) are refused before any sum can overflow.
    constexpr std::int32_t Far = 1 << 24;
    if (left < -Far || left > Far || top < -Far || top > Far) {
        return std::nullopt;
    }
    const QRect frame(QPoint(left, top), size);
    // The place is kept only if fitting it into its screen's free area would not move it, that is,
    // only if the frame already lies wholly inside.
    if (WhollyInside(frame, ScreenAreaOf(frame)) != frame.topLeft()) {
        return std::nullopt;
    }
    return frame.topLeft();
}

QPoint WhollyInside(const QRect& frame, const QRect& area) {
    if (area.isEmpty()) {
        return frame.topLeft();
    }
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        // farthest is the last start that still ends inside the area. When the frame is longer,
        // farthest falls before areaStart and the max puts the frame at the area's start. For a
        // 1920-wide area at 0, a 400-wide frame at 1800 moves to 1520, and a 2500-wide one moves
        // to 0.
        const std::int64_t farthest = std::int64_t{areaStart} + areaLength - length;
        return static_cast<int>(
            std::max<std::int64_t>(areaStart, std::min<std::int64_t>(start, farthest)));
    };
    return {along(frame.left(), frame.width(), area.left(), area.width()),
            along(frame.top(), frame.height(), area.top(), area.height())};
}

} // namespace kalvio
