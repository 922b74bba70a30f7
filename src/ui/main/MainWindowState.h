// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/WindowSettings.h"

#include <QPoint>
#include <optional>

namespace kalvio {

class TMainForm;

// The window's part of the settings file: its place, style, keypads, zoom and panels as they
// were left, restored at start and stored at the end. The stored place is applied before the
// native window exists, while a position still means the frame's; whether the framed window
// lies wholly on its screen is known only once the window manager has framed it.
class TMainWindowState {
public:
    explicit TMainWindowState(TMainForm& window) : FWindow(window) {}

    TWindowSettings& Settings() { return FSettings; }

    // At start, once the settings file is read: stay-on-top and transparency first, then the
    // keypads, zoom and place, then the panels beside the window.
    void RestoreStyle();
    void RestoreKeypadsAndPanels();
    // The window was shown, or moved (`isFramed` once the window manager gave it a frame, or
    // it has none): the start's placement is finished.
    void WindowShown();
    void WindowMoved(bool isFramed);
    // At the end: the window as it is now.
    void Store();

private:
    void RestoreGeometry();
    void PlaceOnScreen();

    TMainForm& FWindow;
    TWindowSettings FSettings;
    // From the start until the window manager has framed the window: the frame's stored place,
    // if one could be applied.
    bool FIsPlacing = false;
    std::optional<QPoint> FStoredPlace;
};

} // namespace kalvio
