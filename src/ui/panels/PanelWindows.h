// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace kalvio {

struct TWindowSettings;
class TBasePanelForm;
class TCalculator;
class TExpressionListForm;
class THistoryListForm;
class TVariableListForm;

enum TPanelKind : std::uint8_t { pkHistory, pkVariable, pkExpression };

// The three panel windows of the calculator window: it creates them on the calculator's stores,
// shows, hides and places them, keeps the menu's check marks on their visibility, restores and
// stores their state with the settings, and passes the calculator's notifications to them.
// A window is made when it is first needed, so a start with every panel closed pays nothing for
// them; until then its notifications have nothing to redraw. A window in its default place beside
// the calculator stays beside it when the calculator moves or grows; one the user placed
// elsewhere stays where it is.
class TPanelWindows : public QObject {
    Q_OBJECT

public:
    TPanelWindows(TCalculator& calculator, QWidget& mainWindow);
    ~TPanelWindows() override;

    TBasePanelForm& Window(TPanelKind kind);
    THistoryListForm& HistoryListForm();
    TVariableListForm& VariableListForm();
    TExpressionListForm& ExpressionListForm();
    bool IsVisible(TPanelKind kind) const;

    // The checkable action whose mark shows whether the window is open.
    void SetCheckAction(TPanelKind kind, QAction* action);
    // Opens the window where it was, or closes it.
    void TogglePanel(TPanelKind kind);
    // Sets each check mark to whether its window is visible.
    void ActionListUpdate();

    // At start: the windows get the settings, and those that were open open again where they were.
    void RestorePanels(TWindowSettings& window);
    // Once the calculator has its place at start: a window restored off its screen or over the
    // calculator (both happen after a change of scale or screen) goes beside it instead.
    void MainWindowPlaced();
    // At the end: which windows are open, and where, into the settings RestorePanels gave.
    void StorePanels() const;

    // The calculator's notifications.
    void HistoryChanged();
    void HistoryRowSelected(int row);
    void VariablesChanged();
    void ExpressionRecordsChanged(bool show);
    void SignificantDigitsChanged();
    void BigDecimalModeChanged(bool isBigDecimal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBasePanelForm* Created(TPanelKind kind) const;
    void Connect(TBasePanelForm& window, TPanelKind kind);
    void ShowPanel(TPanelKind kind);
    void PlaceBesideMainWindow(TPanelKind kind);
    // The default place of a window: right of the calculator, the three cascaded; left of it
    // when the screen has no room on the right; where neither side has room, the side with more,
    // and always wholly on the screen.
    QPoint BesidePlace(TPanelKind kind);
    // Moves the windows that are beside the calculator along with it.
    void FollowMainWindow();

    TCalculator& FCalculator;
    QWidget& FMainWindow;
    TWindowSettings* FWindowSettings = nullptr;
    std::unique_ptr<THistoryListForm> FHistoryListForm;
    std::unique_ptr<TVariableListForm> FVariableListForm;
    std::unique_ptr<TExpressionListForm> FExpressionListForm;
    std::array<QAction*, 3> FCheckActions{};
    std::array<bool, 3> FIsPlaced{};
    // Where each window was last put beside the calculator, while it is still there.
    std::array<std::optional<QPoint>, 3> FBesidePlaces{};
};

} // namespace kalvio
