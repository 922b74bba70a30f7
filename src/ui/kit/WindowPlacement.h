// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

class QWidget;

namespace kalvio {

// Stored window geometry made safe for the screens it comes back to: the settings file may hold
// any 32-bit values, written on another desktop or damaged, and none of them may make a window
// larger than the desktop or put it wholly out of sight. All sums are taken in 64 bits.

// The area windows may take: the primary screen's available desktop, spanning its siblings.
QRect AvailableDesktop();

// A stored size, each side at most the desktop's.
QSize ClampedSize(std::int32_t width, std::int32_t height, const QRect& desktop);

// Where a window of `size` stored at `left`, `top` goes when the platform put it at `current`:
// the stored left only if the window then reaches into the desktop horizontally, the stored top
// only if it lies on the desktop; otherwise that coordinate stays the platform's.
QPoint PlacedPosition(const QPoint& current, std::int32_t left, std::int32_t top, const QSize& size,
                      const QRect& desktop);

// A window's outer rectangle on the screen. A frameless one's is its client area: Qt may still
// hold the margins of the frame it had.
QRect OuterGeometry(const QWidget& window);

// The frame around a window's client area, once the window manager has given it; none before.
QMargins FrameMargins(const QWidget& window);

// The free area of the screen that shows the larger part of `frame`, else of the screen nearest
// to it. A window placed for the user goes wholly into it, title bar included.
QRect ScreenAreaOf(const QRect& frame);

// A stored place, if a frame of `size` there lies wholly on one screen.
std::optional<QPoint> PlaceWhollyOnScreen(std::int32_t left, std::int32_t top, const QSize& size);

// Where `frame` goes to lie wholly in `area`, moved as little as possible; a frame larger than
// the area keeps its top left corner (title bar and menu) in it.
QPoint WhollyInside(const QRect& frame, const QRect& area);

} // namespace kalvio
