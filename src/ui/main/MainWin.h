// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/Calculator.h"
#include "calculator/CalculatorEvents.h"
#include "ui/dialogs/DialogActions.h"
#include "ui/kit/StyleBook.h"
#include "ui/main/CalcResultViewerWidget.h"
#include "ui/main/ExpressionEdit.h"
#include "ui/main/KeypadArea.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MainWindowState.h"
#include "ui/main/QtTaskExecutor.h"
#include "ui/main/WindowFrameStyle.h"
#include "ui/panels/PanelWindows.h"

#include <QPoint>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace kalvio {

// The calculator window. It holds no calculator state: keys, actions and the field's events
// become calls on the calculator, and the calculator's notifications become captions, labels and
// check marks. What the window owns is its shape: the rows, the keypads and their transition,
// zoom, stay-on-top, move to back and transparency.
class TMainForm : public QWidget, private TCalculatorEvents {
    Q_OBJECT

public:
    static constexpr int DesignClientWidth = 328;
    static constexpr int DesignClientHeight = 424;
    static constexpr int TopBarHeight = 20;
    static constexpr int FieldRowHeight = 70;

    // `settingsFile` is the settings file read at start and written at the end.
    explicit TMainForm(std::filesystem::path settingsFile);
    ~TMainForm() override;

    TCalculator& Calculator() { return FCalculator; }
    TPanelWindows& PanelWindows() { return FPanelWindows; }
    // What the window keeps in the settings file; filled at start, stored at the end.
    TWindowSettings& WindowSettings() { return FState.Settings(); }
    TDialogActions& DialogActions() { return FDialogActions; }
    QAction* Action(const char* name) const;

    // The start: labels the keys, reads and applies the settings file, restores the window,
    // its keypads and zoom. Call once, before the window is first shown.
    void FormShow();
    // The end: puts the window's state into the settings and writes the file. Runs once, when
    // the window closes. A failed write is offered again until it succeeds or the user gives up.
    void SaveState();

    // Messages about the settings file (what could not be read at start, a read-only file at
    // the end) and the question after a failed save; tests put hooks of their own here before
    // FormShow.
    TErrorMessageHook OnSettingsMessage = ShowWarningMessageBox;
    TRetryQuestionHook OnSaveFailed = AskRetryOrCloseWithoutSaving;

    int WindowScaleNumber() const { return FKeypads->ScaleNumber(); }
    void ApplyWindowScale(int scaleNumber);
    bool IsFunctionPanel() const { return FKeypads->IsFunctionPanel(); }
    bool IsNumberPanel() const { return FKeypads->IsNumberPanel(); }
    // Shows the keypads as stored, at once, with their menu check marks.
    void SetKeypads(bool isFunctionPanel, bool isNumberPanel);
    // Off: keypads appear and disappear at once (the tests use this).
    void SetIsTransitionAnimated(bool isAnimated) { FKeypads->SetIsTransitionAnimated(isAnimated); }

    bool IsTopMost() const { return FFrameStyle.IsTopMost(); }
    void SetTopMost(bool isTopMost);
    void MoveToBack();
    bool IsTransparent() const { return FFrameStyle.IsTransparent(); }
    void ApplyTransparency(int percent) { FFrameStyle.ApplyTransparency(percent); }
    // The stored switch says whether the window is transparent, `percent` how much; at start and
    // after the settings dialog alike.
    void ApplyTransparencySetting(int percent);
    // The largest zoom step the screen can show.
    int MaxWindowScaleNumber() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void WriteSettings();

    // Building.
    void CreateTopBar();
    void CreateFieldRow();
    void CreateKeypads();
    // The window's colours, and the labels' on the result display, in the desktop's look.
    void ApplyLook(TLook look);
    void ConnectActions();

    // Layout and zoom.
    void PlaceTopPanel();
    void ToggleKeypad(TKeypadKind keypad);
    void UpdateMemoryButtonGeometry();
    void PlaceResultLabels();
    void ShowResultLabel(QLabel& label, bool isVisible);

    // Start.
    void AssignFunctionKeys();

    // Notifications from the calculator.
    void MemoryButtonChanged(bool isVisible, const std::u16string& caption) override;
    void AngleButtonChanged(const std::u16string& caption) override;
    void ResultModeButtonChanged(const std::u16string& caption) override;
    void CalcLabelChanged(bool isVisible) override;
    void BigDecimalModeChanged(bool isBigDecimal) override;
    void DigitGroupingChanged(bool isOn) override;
    void TopMostToggleRequested() override;
    void ShiftChanged(bool isOn) override;
    void FunctionKeysRefreshRequested() override;
    void HistoryChanged() override;
    void HistoryRowSelected(int row) override;
    void VariablesChanged() override;
    void ExpressionRecordsChanged(bool show) override;
    void SignificantDigitsChanged() override;

    TWindowFrameStyle FFrameStyle;
    TMainMenus FMenus;
    // Widgets, created before the calculator that talks to them.
    TExpressionEdit* FExpressionEdit;
    TCalcResultViewerWidget* FResultViewer;
    QPushButton* FAngleModeBtn = nullptr;
    QPushButton* FResultModeBtn = nullptr;
    QPushButton* FMBtn = nullptr;
    QPushButton* FCopyBtn = nullptr;
    QPushButton* FMenuBtn = nullptr;
    QLabel* FCalcLabel = nullptr;
    QLabel* FBcdLabel = nullptr;
    // Sized when one is first shown: measuring them loads a font the first paint does not need.
    bool FAreResultLabelsSized = false;
    // Made after the top bar and the field row, so that the keys come after them in the focus
    // chain.
    std::optional<TKeypadArea> FKeypads;

    TQtTaskExecutor FExecutor;
    TCalculator FCalculator;
    // After the calculator, so that the panels go before the stores they show.
    TPanelWindows FPanelWindows;
    TMainWindowState FState;
    TDialogActions FDialogActions;

    bool FIsShown = false;
    bool FIsSaved = false;
};

} // namespace kalvio
