// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/WindowSettings.h"

#include <QWidget>
#include <cstdint>

namespace kalvio {

// A panel window: a tool window beside the calculator that remembers its place. It keeps its
// geometry in the settings whenever it hides, so it reopens where it was, and reports each
// change of its visibility so that the menu's check mark follows it, also when its own close
// box hides it.
class TBasePanelForm : public QWidget {
    Q_OBJECT

public:
    // Where the window's settings keep this window; without it, nothing is stored.
    void SetStoredGeometry(TPanelGeometry* stored) { FStored = stored; }

    // Sizes the window as stored, if a size is stored, and places it there if the stored place
    // with a frame of `frame` lies wholly on a screen; false when it was not placed.
    bool PlaceStored(const QMargins& frame);
    // The open state, and the geometry of an open window, into the settings (at exit).
    void StoreState() const;

signals:
    void VisibilityChanged(bool isVisible);

protected:
    TBasePanelForm(const QString& caption, const QSize& designSize, QWidget* owner);
    // The frame filling the window.
    void SetFrame(QWidget* frame);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void StoreGeometry() const;

    TPanelGeometry* FStored = nullptr;
};

} // namespace kalvio
