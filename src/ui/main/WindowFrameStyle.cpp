// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/WindowFrameStyle.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace kalvio {

bool TWindowFrameStyle::IsTopMost() const {
    return FWindow.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TWindowFrameStyle::SetTopMost(bool isTopMost) {
    if (isTopMost != IsTopMost()) {
        ApplyFlags(isTopMost, FIsTransparent);
    }
    if (isTopMost) {
        FWindow.raise();
    }
}

void TWindowFrameStyle::ApplyTransparency(int percent) {
    const bool isTransparent = percent > 0;
    if (isTransparent != FIsTransparent) {
        FIsTransparent = isTransparent;
        ApplyFlags(IsTopMost(), isTransparent);
    }
    FWindow.setWindowOpacity(isTransparent ? 1.0 - std::min(percent, 100) / 100.0 : 1.0);
}

void TWindowFrameStyle::WindowMoved() {
    if (const std::optional<QPoint> place = std::exchange(FClientPlace, std::nullopt);
        place && FWindow.geometry().topLeft() != *place) {
        FWindow.setGeometry(QRect(*place, FWindow.size()));
    }
}

// A frameless window carries none of the frame's hints, as Qt would otherwise keep the frame.
// An existing native window changes its flags in place: recreating it would hand the keyboard
// to another window and let the window manager place it anew. Before the native window exists
// the flags are only noted, so that a position given at start keeps meaning the frame's.
void TWindowFrameStyle::ApplyFlags(bool isTopMost, bool isTransparent) {
    Qt::WindowFlags flags = isTransparent ? Qt::Window | Qt::FramelessWindowHint : DesignFlags;
    flags.setFlag(Qt::WindowStaysOnTopHint, isTopMost);
    if (flags == FWindow.windowFlags()) {
        return;
    }
    QWindow* native = FWindow.windowHandle();
    if (native == nullptr) {
        FWindow.setWindowFlags(flags);
        return;
    }
    // A window manager may keep the frame's corner where it was instead; then the client area
    // is put back when the window has moved, or the chance passes.
    if ((flags ^ FWindow.windowFlags()).testFlag(Qt::FramelessWindowHint)) {
        FClientPlace = FWindow.geometry().topLeft();
        QTimer::singleShot(FrameWaitMs, &FWindow, [this] { FClientPlace.reset(); });
    }
    FWindow.overrideWindowFlags(flags);
    native->setFlags(flags);
}

} // namespace kalvio
