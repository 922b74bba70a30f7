// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/MainMenus.h"

#include "state/SettingsSchema.h"
#include "ui/keypads/StyledButton.h"
#include "ui/kit/UiFont.h"
#include "ui/main/MainActions.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace kalvio {

// Only stores the window. CreateActions must run before Action, ConnectButtons or DescribeTopBar,
// since all of them look the actions up on the window.
TMainMenus::TMainMenus(QWidget& window) : FWindow(window) {}

// Defined here, where QMenu is a complete type, because the std::unique_ptr<QMenu> members need it
// in order to be destroyed.
TMainMenus::~TMainMenus() = default;

void TMainMenus::CreateActions() {
    for (const TActionEntry& entry : MainActionTable()) {
        // Each action is a child of the window and is added to it, so its shortcut works without
        // any menu being open.
        auto* action = new QAction(QString::fromUtf16(entry.Caption), &FWindow);
        action->setObjectName(QString::fromLatin1(entry.Name));
        action->setCheckable(entry.IsCheckable);
        // Tag goes into the action's data; for Fix and Sci actions it is their digit count.
        action->setData(entry.Tag);
        // An empty shortcut string gives an empty list, that is, no shortcut. "Shift+F10; Menu"
        // gives two.
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(entry.Shortcut)));
        FWindow.addAction(action);
    }
    // Alt+F4 closes the window also where no window manager does, as for a transparent window,
    // which has no close box.
    auto* close = new QAction(&FWindow);
    close->setObjectName(QStringLiteral("CloseWindowAction"));
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    QObject::connect(close, &QAction::triggered, &FWindow, &QWidget::close);
    FWindow.addAction(close);
    // The memory action stays hidden until the calculator reports a memory value. Both keypad
    // actions start checked, as both keypads start shown.
    Action("MAction")->setVisible(false);
    Action("FunctinPanelKeyAction")->setChecked(true);
    Action("NumberPanelKeyAction")->setChecked(true);
}

QAction* TMainMenus::Action(const char* name) const {
    // Finds only the window's direct children by object name. An unknown name returns nullptr, and
    // most callers dereference the result at once.
    return FWindow.findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void TMainMenus::ConnectButtons(QPushButton* angle, QPushButton* result, QPushButton* menu) {
    // FButtons and keyboardActions are indexed by TPopup, so both must list angle, result and main
    // in the enum's order.
    FButtons = {angle, result, menu};
    constexpr std::array<const char*, 3> keyboardActions = {"AngleMenuAction", "ResultMenuAction",
                                                            "MainMenuAction"};
    for (const TPopup popup : {ppAngle, ppResult, ppMain}) {
        QObject::connect(FButtons[popup], &QPushButton::clicked, &FWindow,
                         [this, popup] { Popup(popup, false); });
        QObject::connect(Action(keyboardActions[popup]), &QAction::triggered, &FWindow,
                         [this, popup] { Popup(popup, true); });
    }
}

void TMainMenus::DescribeTopBar() const {
    for (const TTopBarButtonEntry& entry : TopBarButtonTable()) {
        auto* button = FWindow.findChild<TStyledButton*>(QString::fromLatin1(entry.Name),
                                                         Qt::FindDirectChildrenOnly);
        const QString name = QString::fromUtf16(entry.AccessibleName);
        // shortcut() gives only the first key sequence, so the menu button's tooltip shows
        // Shift+F10 but not the Menu key. The Hint is appended after "; ".
        QString shortcut = Action(entry.ActionName)->shortcut().toString(QKeySequence::NativeText);
        if (entry.Hint != nullptr) {
            shortcut += QStringLiteral("; ") + QString::fromUtf16(entry.Hint);
        }
        // For the captioned buttons the current text is added to the name, e.g. the angle button
        // showing "Rad" is named with " Rad" appended. The window calls this again after each
        // caption change, so the name keeps up.
        button->Describe(entry.IsCaptionSaid ? name + QLatin1Char(' ') + button->text() : name,
                         shortcut);
    }
}

QMenu& TMainMenus::Menu(TPopup popup) {
    // The menu is built on first use and kept for every later opening.
    std::unique_ptr<QMenu>& menu = FMenus[popup];
    if (!menu) {
        menu = std::make_unique<QMenu>(&FWindow);
        Fill(popup, *menu);
        UseWindowFont(*menu);
    }
    return *menu;
}

void TMainMenus::Fill(TPopup popup, QMenu& menu) const {
    if (popup == ppAngle) {
        menu.setObjectName(QStringLiteral("AnglePopup"));
        menu.addActions({Action("DegAction"), Action("RadAction"), Action("GradAction")});
    } else if (popup == ppResult) {
        menu.setObjectName(QStringLiteral("ResultPopup"));
        menu.addAction(Action("NormalAction"));
        QMenu* fix = menu.addMenu(QStringLiteral("Fix"));
        // Both ranges are inclusive of Least and Most.
        for (int digits = FixDigitsRange.Least; digits <= FixDigitsRange.Most; ++digits) {
            fix->addAction(
                Action(QStringLiteral("Fix%1Action").arg(digits).toLatin1().constData()));
        }
        QMenu* sci = menu.addMenu(QStringLiteral("Sci"));
        for (int digits = SciDigitsRange.Least; digits <= SciDigitsRange.Most; ++digits) {
            sci->addAction(
                Action(QStringLiteral("Sci%1Action").arg(digits).toLatin1().constData()));
        }
        menu.addSeparator();
        menu.addAction(Action("DigitGroupingSeparatorAction"));
    } else {
        menu.setObjectName(QStringLiteral("MainMenu"));
        for (const char* name : MainMenuLayout()) {
            if (name == nullptr) {
                menu.addSeparator();
            } else if (QString::fromLatin1(name) != QLatin1String("BigDecimalAction")) {
                // The decimal mode's entry stays hidden: only its shortcut reaches it.
                menu.addAction(Action(name));
            }
        }
    }
}

void TMainMenus::Popup(TPopup popup, bool isFromKeyboard) {
    QMenu& menu = Menu(popup);
    const QPushButton* button = FButtons[popup];
    // Opens at the button's bottom-left corner, mapped to screen coordinates.
    menu.popup(button->mapToGlobal(QPoint(0, button->height())));
    if (!isFromKeyboard) {
        return;
    }
    const QList<QAction*> entries = menu.actions();
    // Skips separators and hidden or disabled entries. If none is left, nothing is highlighted.
    const auto first = std::find_if(entries.begin(), entries.end(), [](const QAction* action) {
        return action->isVisible() && action->isEnabled() && !action->isSeparator();
    });
    if (first != entries.end()) {
        menu.setActiveAction(*first);
    }
}

} // namespace kalvio
