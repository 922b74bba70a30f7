// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/MainWin.h"

#include "state/SettingsSchema.h"
#include "ui/keypads/FunctionKeyFrm.h"
#include "ui/keypads/NumericKeyFrm.h"
#include "ui/keypads/StyledButton.h"
#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/main/MainActions.h"
#include "ui/main/SettingsMessages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace kalvio {

namespace {

// The keypads start below this height: the top bar plus the field row.
constexpr int TopPanelHeight = TMainForm::TopBarHeight + TMainForm::FieldRowHeight;
constexpr int TopButtonWidth = 45;
constexpr int TopButtonHeight = 18;
constexpr int FieldHeight = 30;
constexpr int ResultMargin = 5;
// Without a screen to measure there is nothing to fit; zoom still stays within reason.
constexpr int NoScreenMaxScaleNumber = 100;

// Converts the calculator's UTF-16 strings for Qt widgets and actions.
QString FromU16(const std::u16string& text) {
    return QString::fromStdU16String(text);
}

} // namespace

// FCalculator takes FExpressionEdit and FResultViewer by reference, so in the class those members
// must be declared before it: members initialise in declaration order, not in the order of this
// list. The child widgets created with this as parent are owned by the window.
TMainForm::TMainForm(std::filesystem::path settingsFile)
    : QWidget(nullptr, TWindowFrameStyle::DesignFlags), FFrameStyle(*this), FMenus(*this),
      FExpressionEdit(new TExpressionEdit(this)), FResultViewer(new TCalcResultViewerWidget(this)),
      FCalculator(*FExpressionEdit, *FResultViewer, *this, FExecutor),
      FPanelWindows(FCalculator, *this), FState(*this),
      FDialogActions(FCalculator, *this, FState.Settings(),
                     [this](int percent) { ApplyTransparencySetting(percent); }) {
    setObjectName(QStringLiteral("MainForm"));
    setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("Kalvio"));
    setFont(UiFont(12));
    // The file is only handed over here; it is read later, in FormShow.
    FCalculator.SetSettingsFile(std::move(settingsFile));

    // ApplyLook looks up the result panel and the labels, so the field row must exist before the
    // look is followed. DescribeTopBar needs both the buttons and the actions, and
    // ApplyWindowScale needs the keypad area, so these calls keep this order.
    CreateTopBar();
    CreateFieldRow();
    FollowDesktopLook(*this, [this](TLook look) { ApplyLook(look); });
    CreateKeypads();
    FMenus.CreateActions();
    ConnectActions();
    FMenus.DescribeTopBar();
    ApplyWindowScale(0);
    // The end of the session also ends the program without a close.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TMainForm::SaveState);
}

TMainForm::~TMainForm() = default;

QAction* TMainForm::Action(const char* name) const {
    return FMenus.Action(name);
}

// ---- Building --------------------------------------------------------------------------------

void TMainForm::CreateTopBar() {
    const auto makeButton = [this](const char* name, const char16_t* caption, int x, int width) {
        auto* button =
            new TStyledButton(QString::fromLatin1(name), QStringLiteral("TopBarBtnStyle"), this);
        button->setText(QString::fromUtf16(caption));
        button->setGeometry(x, 1, width, TopButtonHeight);
        return button;
    };
    // The buttons sit left to right with 2 px between them: 1, 1 + 45 + 2 = 48 and 48 + 45 + 2 =
    // 95. Copy and Menu start at x = 0, and PlaceTopPanel moves them to the right edge.
    FAngleModeBtn = makeButton("AngleModeBtn", u"Deg", 1, TopButtonWidth);
    FResultModeBtn = makeButton("ResultModeBtn", u"Norm", 48, TopButtonWidth);
    FMBtn = makeButton("MBtn", u"M", 95, 100);
    // The memory button stays hidden until MemoryButtonChanged shows it.
    FMBtn->hide();
    FCopyBtn = makeButton("CopyBtn", u"Copy", 0, TopButtonWidth);
    FMenuBtn = makeButton("MenuBtn", u"Menu", 0, TopButtonWidth);
}

void TMainForm::CreateFieldRow() {
    FExpressionEdit->setFixedHeight(FieldHeight);
    FExpressionEdit->setAccessibleName(QStringLiteral("計算式"));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ResultPanel"));
    // A plain box in the look's border colour: the style's frame is a shade of the window
    // colour, which the dark look makes invisible against the display.
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    // The frame goes to the bottom of the stacking order and the viewer above it. The labels,
    // created later, stack above both.
    panel->lower();
    FResultViewer->raise();
    FCalcLabel = new QLabel(QStringLiteral("CALC"), this);
    FCalcLabel->setObjectName(QStringLiteral("CalcLabel"));
    FBcdLabel = new QLabel(QStringLiteral("BCD"), this);
    FBcdLabel->setObjectName(QStringLiteral("BcdLabel"));
    for (QLabel* label : {FCalcLabel, FBcdLabel}) {
        label->setFont(UiFont(10, false));
        // The labels stay hidden until ShowResultLabel first sizes and places them.
        label->hide();
    }

    // The edit's key, mouse and typing decisions all go to the calculator, which decides whether
    // the edit handles them.
    FExpressionEdit->OnKeyDown = [this](std::uint16_t key, char16_t keyChar) {
        return FCalculator.ExpressionEditKeyDown(key, keyChar);
    };
    FExpressionEdit->OnMouseDown = [this] { FCalculator.ExpressionEditMouseDown(); };
    FExpressionEdit->IgnoresTyping = [this] { return FCalculator.IgnoresTypedCharacters(); };
    connect(FExpressionEdit, &QLineEdit::textChanged, this,
            [this] { FCalculator.ExpressionEditChangeTracking(); });
}

void TMainForm::ApplyLook(TLook look) {
    ApplyWindowPalette(*this, look);
    const TWindowColours& colours = WindowColours(look);
    auto* panel = findChild<QFrame*>(QStringLiteral("ResultPanel"));
    QPalette panelPalette = panel->palette();
    // A plain box frame is drawn in the WindowText colour, so setting that colour sets the border.
    panelPalette.setColor(QPalette::WindowText, colours.Border);
    panel->setPalette(panelPalette);
    for (auto [label, colour] :
         {std::pair{FCalcLabel, colours.CalcLabel}, std::pair{FBcdLabel, colours.BcdLabel}}) {
        QPalette labelPalette = label->palette();
        labelPalette.setColor(QPalette::WindowText, colour);
        label->setPalette(labelPalette);
    }
}

void TMainForm::CreateKeypads() {
    // Every later use dereferences FKeypads, so it must be created before the calls that touch the
    // keypads.
    FKeypads.emplace(*this, TopPanelHeight, DesignClientWidth);
    TNumericKeyFrame* numeric = &FKeypads->NumericKeys();
    TFunctionKeyFrame* function = &FKeypads->FunctionKeys();

    connect(numeric, &TNumericKeyFrame::KeyPushed, this,
            [this](TExpressionKey key) { FCalculator.PushKey(key); });
    connect(numeric, &TNumericKeyFrame::OperatorKeyPushed, this,
            [this](TExpressionKey key) { FCalculator.PushOperatorKey(key); });
    connect(numeric, &TNumericKeyFrame::CommandKeyPushed, this,
            [this](TCommandKey key) { FCalculator.PushCommandKey(key); });
    connect(function, &TFunctionKeyFrame::KeyPushed, this,
            [this](TExpressionKey key) { FCalculator.PushKey(key); });
    connect(function, &TFunctionKeyFrame::CommandKeyPushed, this,
            [this](TCommandKey key) { FCalculator.PushCommandKey(key); });
}

void TMainForm::ConnectActions() {
    // Connects a handler to the action of that name, which must be in the action table.
    const auto on = [this](const char* name, auto handler) {
        connect(Action(name), &QAction::triggered, this, handler);
    };
    on("MAction", [this] { FCalculator.MActionExecute(); });
    on("MPlusAction", [this] { FCalculator.MPlusActionExecute(); });
    on("MMinusAction", [this] { FCalculator.MMinusActionExecute(); });
    on("MCLAction", [this] { FCalculator.ClearMemory(); });
    on("DegAction", [this] { FCalculator.AngleActionExecute(atDeg); });
    on("RadAction", [this] { FCalculator.AngleActionExecute(atRad); });
    on("GradAction", [this] { FCalculator.AngleActionExecute(atGrad); });
    on("NormalAction", [this] { FCalculator.NormalActionExecute(); });
    // For example, Fix3Action carries Tag 3 and calls FixActionExecute(3); Sci2Action calls
    // SciActionExecute(2).
    for (const TActionEntry& entry : MainActionTable()) {
        const QString name = QString::fromLatin1(entry.Name);
        const int tag = entry.Tag;
        if (name.startsWith(QLatin1String("Fix"))) {
            on(entry.Name, [this, tag] { FCalculator.FixActionExecute(tag); });
        } else if (name.startsWith(QLatin1String("Sci"))) {
            on(entry.Name, [this, tag] { FCalculator.SciActionExecute(tag); });
        }
    }
    on("DigitGroupingSeparatorAction",
       [this] { FCalculator.DigitGroupingSeparatorActionExecute(); });
    on("BigDecimalAction", [this] { FCalculator.BigDecimalActionExecute(); });
    on("CopyAction", [this] {
        const QString text = FromU16(FCalculator.CopyActionExecute());
        // The text is set only when a clipboard is available.
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setText(text);
        }
    });
    on("TopMostAction", [this] { SetTopMost(!IsTopMost()); });
    on("FunctinPanelKeyAction", [this] { ToggleKeypad(kkFunction); });
    on("NumberPanelKeyAction", [this] { ToggleKeypad(kkNumeric); });
    on("AddExpressionRecordAction", [this] { FCalculator.AddExpressionRecord(); });
    on("ZoomInWindowAction", [this] {
        // Zooming in stops at the largest step that fits the desktop, and zooming out stops at
        // step 0, so the step stays within 0 and that limit.
        if (WindowScaleNumber() < MaxWindowScaleNumber()) {
            ApplyWindowScale(WindowScaleNumber() + 1);
        }
    });
    on("ZoomOutWindowAction", [this] {
        if (WindowScaleNumber() - 1 >= 0) {
            ApplyWindowScale(WindowScaleNumber() - 1);
        }
    });
    on("ZoomOriginalWindowAction", [this] { ApplyWindowScale(0); });
    on("HomePageAction", [this] { FDialogActions.HomePageActionExecute(); });
    on("WindowPosBottomAction", [this] { MoveToBack(); });
    on("HistoryListFormAction", [this] { FPanelWindows.TogglePanel(pkHistory); });
    on("VariablePanelAction", [this] { FPanelWindows.TogglePanel(pkVariable); });
    on("ExpressionRecordFormAction", [this] { FPanelWindows.TogglePanel(pkExpression); });
    // The panel windows keep these check marks in step with whether each panel shows.
    FPanelWindows.SetCheckAction(pkHistory, Action("HistoryListFormAction"));
    FPanelWindows.SetCheckAction(pkVariable, Action("VariablePanelAction"));
    FPanelWindows.SetCheckAction(pkExpression, Action("ExpressionRecordFormAction"));
    on("SettingAction", [this] { FDialogActions.SettingActionExecute(); });
    on("PhysicalConstantsAction", [this] { FDialogActions.PhysicalConstantsActionExecute(); });
    on("AboutAction", [this] { FDialogActions.AboutActionExecute(); });

    // The M and Copy buttons trigger the same actions as their shortcuts, so each has a single
    // handler.
    connect(FMBtn, &QPushButton::clicked, Action("MAction"), &QAction::trigger);
    connect(FCopyBtn, &QPushButton::clicked, Action("CopyAction"), &QAction::trigger);
    FMenus.ConnectButtons(FAngleModeBtn, FResultModeBtn, FMenuBtn);
}

// ---- Layout and zoom -------------------------------------------------------------------------

void TMainForm::PlaceTopPanel() {
    // The client width at the current zoom step. For example, a design width of 250 at step 2
    // gives 250 × 22 / 20 = 275.
    const int clientWidth = TKeypadArea::RoundEven(FKeypads->Scaled(DesignClientWidth));
    // Menu sits 1 px from the right edge and Copy 2 px to its left, at clientWidth − 93.
    FMenuBtn->move(clientWidth - TopButtonWidth - 1, 1);
    FCopyBtn->move(clientWidth - 2 * TopButtonWidth - 3, 1);
    FExpressionEdit->setGeometry(1, TopBarHeight, clientWidth - 2, FieldHeight);
    // The result box starts 2 px below the field, with ResultMargin on each side, and fills the
    // field row less 4 px.
    const QRect result(ResultMargin, TopBarHeight + FieldHeight + 2, clientWidth - 2 * ResultMargin,
                       FieldRowHeight - FieldHeight - 4);
    findChild<QFrame*>(QStringLiteral("ResultPanel"))->setGeometry(result);
    // The viewer sits 4 px inside the frame on the left and right.
    FResultViewer->setGeometry(result.adjusted(4, 0, -4, 0));
    PlaceResultLabels();
    if (FMBtn->isVisible()) {
        UpdateMemoryButtonGeometry();
    }
}

void TMainForm::ApplyWindowScale(int scaleNumber) {
    // The keypad area sets the client size for the new step, and the top panel then follows the
    // new width.
    FKeypads->SetScaleNumber(scaleNumber);
    PlaceTopPanel();
}

void TMainForm::ToggleKeypad(TKeypadKind keypad) {
    // Toggle returns false while a transition runs, and then the check marks stay as they are.
    if (FKeypads->Toggle(keypad)) {
        Action("FunctinPanelKeyAction")->setChecked(IsFunctionPanel());
        Action("NumberPanelKeyAction")->setChecked(IsNumberPanel());
    }
}

void TMainForm::UpdateMemoryButtonGeometry() {
    // The memory button may reach up to 2 px short of Copy. Example: with M at x 95 and 100 wide,
    // and Copy at x 150, the gap is 53 and the button overlaps Copy, so its width becomes max(53,
    // 45) = 53. With Copy at x 300 the gap is 203 and the width becomes min(203, 110) = 110.
    const int gap = FCopyBtn->x() - FMBtn->x() - 2;
    const bool overlapsCopy = FMBtn->x() + FMBtn->width() > FCopyBtn->x();
    const int width = overlapsCopy ? std::max(gap, TopButtonWidth) : std::min(gap, 110);
    FMBtn->resize(width, TopButtonHeight);
}

// ---- Window style ----------------------------------------------------------------------------

void TMainForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FFrameStyle.WindowMoved();
    // The frame is known only once the window manager has framed the window: a stored zoom
    // that fitted without it is brought within the limit then.
    if (const int largest = MaxWindowScaleNumber(); WindowScaleNumber() > largest) {
        ApplyWindowScale(largest);
    }
    FState.WindowMoved(IsTransparent() || !FrameMargins(*this).isNull());
}

void TMainForm::SetTopMost(bool isTopMost) {
    FFrameStyle.SetTopMost(isTopMost);
    // The action's check mark follows the state, whether the change came from the menu or from the
    // calculator.
    Action("TopMostAction")->setChecked(isTopMost);
}

// The window goes under the others but keeps the keyboard: typing still reaches its field.
void TMainForm::MoveToBack() {
    SetTopMost(false);
    // Only topmost is dropped and the window is lowered; focus stays where it was.
    lower();
}

void TMainForm::ApplyTransparencySetting(int percent) {
    // With transparency off in the settings, 0 is applied whatever the percent.
    ApplyTransparency(FState.Settings().Transparency ? percent : 0);
}

// ---- Start and end ---------------------------------------------------------------------------

void TMainForm::AssignFunctionKeys() {
    // The function keypad gets its layers before its buttons are set from them.
    FKeypads->FunctionKeys().SetLayers(DefaultFunctionKeyLayers());
    FKeypads->FunctionKeys().SetButton();
    FKeypads->NumericKeys().SetButton();
}

void TMainForm::FormShow() {
    // Runs once: a second show returns here.
    if (FIsShown) {
        return;
    }
    FIsShown = true;
    AssignFunctionKeys();
    try {
        // Start reads the settings into FState's settings; a non-empty report is shown in a box
        // without a parent.
        const TSettingsReadReport report = FCalculator.Start(&FState.Settings());
        if (!report.IsEmpty()) {
            // Not over the window, which is not shown yet: a box over it would make its native
            // window now, and a place given to it afterwards would no longer mean the frame's.
            OnSettingsMessage(nullptr, ReadReportMessage(report));
        }
    } catch (const std::exception& error) {
        // An unreadable file leaves the defaults; the window still comes up.
        qWarning("Kalvio: the settings could not be read: %s", error.what());
        // After the failure the history limit is still applied, from the defaults.
        FCalculator.ApplyHistoryLimit();
    }
    // The style is restored before the keypads and panels.
    FState.RestoreStyle();
    FExpressionEdit->setFocus();
    FState.RestoreKeypadsAndPanels();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FState.WindowShown();
}

void TMainForm::SetKeypads(bool isFunctionPanel, bool isNumberPanel) {
    FKeypads->SetPanels(isFunctionPanel, isNumberPanel);
    Action("FunctinPanelKeyAction")->setChecked(IsFunctionPanel());
    Action("NumberPanelKeyAction")->setChecked(IsNumberPanel());
}

// The largest zoom step at which the window, with both keypads, fits the available desktop. The
// frame counts once the window manager has given it (it is not known before the window is
// shown), so the bottom key row stays within reach.
int TMainForm::MaxWindowScaleNumber() const {
    // Without an available desktop there is nothing to measure against.
    const QRect desktop = AvailableDesktop();
    if (desktop.isEmpty()) {
        return NoScreenMaxScaleNumber;
    }
    // Outer size minus client size. It is zero until the window manager has framed the window.
    const QSize frame = OuterGeometry(*this).size() - size();
    const auto stepsFitting = [](int available, double designLength) {
        // The largest step s with length × (20 + s) / 20 ≤ available is floor(20 × available /
        // length) − 20. For example, 660 px for two 165-px rows gives floor(40) − 20 = 20, and at
        // step 20 the rows are 330 × 40 / 20 = 660 px.
        return static_cast<int>(std::floor(20.0 * available / designLength)) - 20;
    };
    const int byWidth = stepsFitting(desktop.width() - frame.width(), DesignClientWidth);
    const int byHeight = stepsFitting(desktop.height() - frame.height() - TopPanelHeight,
                                      2 * TKeypadArea::RowHeight);
    // Never below 0, even on a desktop too small for step 0.
    return std::max(0, std::min(byWidth, byHeight));
}

void TMainForm::SaveState() {
    // Both closeEvent and aboutToQuit call this, and the flag makes the state save only once.
    if (FIsSaved) {
        return;
    }
    FIsSaved = true;
    FState.Store();
    WriteSettings();
}

void TMainForm::WriteSettings() {
    // A write-protected file is reported once and the loop ends. On an exception OnSaveFailed asks
    // the user: true tries again, false gives up without saving.
    while (true) {
        try {
            if (FCalculator.SaveState(&FState.Settings()) == TWriteResult::WriteProtected) {
                OnSettingsMessage(this, NotSavedMessage(FCalculator.SettingsFile()));
            }
            return;
        } catch (const std::exception& error) {
            if (!OnSaveFailed(
                    this, SaveFailedMessage(FCalculator.SettingsFile(), FileErrorText(error)))) {
                return;
            }
        }
    }
}

// ---- Events ----------------------------------------------------------------------------------

void TMainForm::keyPressEvent(QKeyEvent* event) {
    // Keys that no child took are passed to the calculator as virtual key codes and marked
    // handled.
    FCalculator.FormKeyDown(VirtualKeyOf(event->key()));
    event->accept();
}

void TMainForm::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the wheel event goes on to the parent.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    // Zoom goes through the actions so that their limits hold. A delta of 0, as from a purely
    // horizontal wheel, changes nothing but is still accepted.
    if (delta > 0) {
        Action("ZoomInWindowAction")->trigger();
    } else if (delta < 0) {
        Action("ZoomOutWindowAction")->trigger();
    }
    event->accept();
}

// A transparent window has no title bar: its free areas (the top bar's background, the result
// display) move it instead.
void TMainForm::mousePressEvent(QMouseEvent* event) {
    // If the system move cannot start, the press gets the default handling.
    if (IsTransparent() && event->button() == Qt::LeftButton && windowHandle() != nullptr &&
        windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The state is saved and the close is accepted.
    SaveState();
    event->accept();
}

// ---- Notifications from the calculator -------------------------------------------------------

void TMainForm::MemoryButtonChanged(bool isVisible, const std::u16string& caption) {
    // The caption goes to both the action and the button. The top bar is then described again so
    // that the memory button's name includes the new value.
    QAction* action = Action("MAction");
    action->setText(FromU16(caption));
    action->setVisible(isVisible);
    FMBtn->setText(FromU16(caption));
    FMBtn->setVisible(isVisible);
    FMenus.DescribeTopBar();
    if (isVisible) {
        // Resized only when shown, as the width depends on its position against Copy.
        UpdateMemoryButtonGeometry();
    }
}

void TMainForm::AngleButtonChanged(const std::u16string& caption) {
    FAngleModeBtn->setText(FromU16(caption));
    FMenus.DescribeTopBar();
}

void TMainForm::ResultModeButtonChanged(const std::u16string& caption) {
    FResultModeBtn->setText(FromU16(caption));
    FMenus.DescribeTopBar();
}

// CALC sits at the result box's top-left, and BCD sits 4 px to the right of CALC's width.
void TMainForm::PlaceResultLabels() {
    const QRect result = findChild<QFrame*>(QStringLiteral("ResultPanel"))->geometry();
    FCalcLabel->move(result.left() + 3, result.top() + 1);
    FBcdLabel->move(result.left() + 3 + FCalcLabel->width() + 4, result.top() + 1);
}

void TMainForm::ShowResultLabel(QLabel& label, bool isVisible) {
    // The labels are sized on the first show, and then placed, since BCD's position needs CALC's
    // width.
    if (isVisible && !FAreResultLabelsSized) {
        FCalcLabel->adjustSize();
        FBcdLabel->adjustSize();
        FAreResultLabelsSized = true;
        PlaceResultLabels();
    }
    label.setVisible(isVisible);
}

void TMainForm::CalcLabelChanged(bool isVisible) {
    ShowResultLabel(*FCalcLabel, isVisible);
}

void TMainForm::BigDecimalModeChanged(bool isBigDecimal) {
    ShowResultLabel(*FBcdLabel, isBigDecimal);
    // The check mark follows the mode, whether it came from the shortcut or from the calculator.
    Action("BigDecimalAction")->setChecked(isBigDecimal);
    FPanelWindows.BigDecimalModeChanged(isBigDecimal);
}

void TMainForm::HistoryChanged() {
    FPanelWindows.HistoryChanged();
}

void TMainForm::HistoryRowSelected(int row) {
    FPanelWindows.HistoryRowSelected(row);
}

void TMainForm::VariablesChanged() {
    FPanelWindows.VariablesChanged();
}

void TMainForm::ExpressionRecordsChanged(bool show) {
    FPanelWindows.ExpressionRecordsChanged(show);
}

void TMainForm::SignificantDigitsChanged() {
    FPanelWindows.SignificantDigitsChanged();
}

void TMainForm::DigitGroupingChanged(bool isOn) {
    Action("DigitGroupingSeparatorAction")->setChecked(isOn);
}

void TMainForm::TopMostToggleRequested() {
    SetTopMost(!IsTopMost());
}

void TMainForm::ShiftChanged(bool isOn) {
    // The shift state goes to the numeric keypad, and the function keypad's buttons are set again.
    FKeypads->NumericKeys().SetIsPushShiftBtn(isOn);
    FKeypads->FunctionKeys().SetButton();
}

void TMainForm::FunctionKeysRefreshRequested() {
    FKeypads->FunctionKeys().SetButton();
}

} // namespace kalvio
