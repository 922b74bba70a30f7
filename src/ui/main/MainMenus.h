// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace kalvio {

// The calculator window's actions and its three pop-up menus (angle unit, display mode, main
// menu). The actions come from the action table and sit on the window, so that their shortcuts
// work whether or not a menu shows them; a menu is built when first opened, below its top-bar
// button, or from the keyboard with its first entry highlighted.
class TMainMenus {
public:
    explicit TMainMenus(QWidget& window);
    ~TMainMenus();
    TMainMenus(const TMainMenus&) = delete;
    TMainMenus& operator=(const TMainMenus&) = delete;

    void CreateActions();
    QAction* Action(const char* name) const;
    // The top-bar buttons open their menus, and so do the menus' keyboard actions.
    void ConnectButtons(QPushButton* angle, QPushButton* result, QPushButton* menu);
    // Name and tooltip of each top-bar button: what it is, the caption in force where that is
    // the point (angle unit, display mode, memory value), and the keys that do the same.
    void DescribeTopBar() const;

private:
    enum TPopup { ppAngle, ppResult, ppMain };

    QMenu& Menu(TPopup popup);
    void Fill(TPopup popup, QMenu& menu) const;
    void Popup(TPopup popup, bool isFromKeyboard);

    QWidget& FWindow;
    std::array<QPushButton*, 3> FButtons{};
    std::array<std::unique_ptr<QMenu>, 3> FMenus;
};

} // namespace kalvio
