// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/MainWindowState.h"

#include "ui/kit/WindowPlacement.h"
#include "ui/main/MainWin.h"
#include "ui/main/WindowFrameStyle.h"

#include <QTimer>
#include <algorithm>
#include <utility>

namespace kalvio {

void TMainWindowState::RestoreStyle() {
    if (FSettings.IsTopMost) {
        FWindow.SetTopMost(true);
    }
    FWindow.ApplyTransparencySetting(FSettings.TransparencyValue);
}

void TMainWindowState::RestoreKeypadsAndPanels() {
    // A damaged file must neither shrink the window to nothing nor grow it past the screen.
    FWindow.SetKeypads(FSettings.IsFunctionPanel, FSettings.IsNumberPanel);
    FWindow.ApplyWindowScale(
        std::clamp(FSettings.WindowScaleNumber, 0, FWindow.MaxWindowScaleNumber()));
    // Placed once its size is known, and before the panels that open beside it.
    RestoreGeometry();
    FWindow.PanelWindows().RestorePanels(FSettings);
}

// The size follows from the zoom step, so the check of the place uses the window's real width,
// not the stored one.
void TMainWindowState::RestoreGeometry() {
    FIsPlacing = true;
    FStoredPlace.reset();
    if (FSettings.Width <= 0 || FSettings.Height <= 0) {
        return;
    }
    FStoredPlace = PlacedPosition(FWindow.pos(), FSettings.Left, FSettings.Top, FWindow.size(),
                                  AvailableDesktop());
    FWindow.move(*FStoredPlace);
}

void TMainWindowState::WindowShown() {
    if (FIsPlacing) {
        // Without a window manager no frame ever comes: the place is checked as it is.
        QTimer::singleShot(TWindowFrameStyle::FrameWaitMs, &FWindow, [this] {
            if (std::exchange(FIsPlacing, false)) {
                PlaceOnScreen();
            }
        });
    }
}

void TMainWindowState::WindowMoved(bool isFramed) {
    if (FIsPlacing && FWindow.isVisible() && isFramed) {
        FIsPlacing = false;
        PlaceOnScreen();
    }
}

// The frame goes where it was stored (or where the platform put it), then wholly onto the screen
// that shows it: after another scale or on a smaller screen the stored place may leave the
// bottom key row or the title bar out of reach.
void TMainWindowState::PlaceOnScreen() {
    const QRect outer = OuterGeometry(FWindow);
    const QRect wanted(FStoredPlace.value_or(outer.topLeft()), outer.size());
    const QPoint place = WhollyInside(wanted, ScreenAreaOf(wanted));
    if (place != outer.topLeft()) {
        FWindow.move(place);
    }
    FWindow.PanelWindows().MainWindowPlaced();
}

void TMainWindowState::Store() {
    const QPoint place = OuterGeometry(FWindow).topLeft();
    FSettings.Left = place.x();
    FSettings.Top = place.y();
    FSettings.Width = FWindow.width();
    FSettings.Height = FWindow.height();
    FSettings.IsTopMost = FWindow.IsTopMost();
    FSettings.Transparency = FWindow.IsTransparent();
    FSettings.IsFunctionPanel = FWindow.IsFunctionPanel();
    FSettings.IsNumberPanel = FWindow.IsNumberPanel();
    FSettings.WindowScaleNumber = FWindow.WindowScaleNumber();
    FWindow.PanelWindows().StorePanels();
}

} // namespace kalvio
