// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <Qt>
#include <optional>

class QWidget;

namespace kalvio {

// Stay-on-top and transparency of the calculator window. A transparent window has no frame (it
// is moved by its free areas instead), and the client area keeps its place on the screen
// whether the frame goes or comes.
class TWindowFrameStyle {
public:
    static constexpr Qt::WindowFlags DesignFlags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // How long a window manager is given to frame the window, or to move it after the frame
    // went or came.
    static constexpr int FrameWaitMs = 1000;

    explicit TWindowFrameStyle(QWidget& window) : FWindow(window) {}

    bool IsTopMost() const;
    bool IsTransparent() const { return FIsTransparent; }
    // The window is raised when it is to stay on top.
    void SetTopMost(bool isTopMost);
    // 0 is opaque with the frame; more is frameless and that many percent transparent.
    void ApplyTransparency(int percent);
    // From the window's move event: puts the client area back where it was if the frame's
    // going or coming moved it.
    void WindowMoved();

private:
    void ApplyFlags(bool isTopMost, bool isTransparent);

    QWidget& FWindow;
    bool FIsTransparent = false;
    // Where the client area goes back to once the window manager has taken or given the frame.
    std::optional<QPoint> FClientPlace;
};

} // namespace kalvio
