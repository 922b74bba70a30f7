// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>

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

} // namespace kalvio
