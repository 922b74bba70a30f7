// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/PanelWindows.h"

#include "calculator/Calculator.h"
#include "state/WindowSettings.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/panels/ExpressionListFrm.h"
#include "ui/panels/ExpressionListWin.h"
#include "ui/panels/HistoryListFrm.h"
#include "ui/panels/HistoryListWin.h"
#include "ui/panels/VariableListFrm.h"
#include "ui/panels/VariableListWin.h"

#include <QAction>
#include <QEvent>

namespace kalvio {

namespace {

// The gap in pixels between the calculator and a window beside it, and the offset by which each
// window kind is cascaded.
constexpr int BesideGap = 8;
constexpr int CascadeStep = 28;
// The order the windows are handled in; each value is also an index into the three per-kind
// arrays.
constexpr TPanelKind PanelKinds[] = {pkHistory, pkVariable, pkExpression};

// A panel's frame before the window manager has framed it is taken to be the calculator's.
QMargins ExpectedFrame(const QWidget& panel, const QWidget& mainWindow) {
    const QMargins own = FrameMargins(panel);
    return own.isNull() ? FrameMargins(mainWindow) : own;
}

// Where the window's settings keep a panel window; none before the settings are given.
TPanelGeometry* StoredGeometry(TWindowSettings* window, TPanelKind kind) {
    // FWindowSettings stays null until RestorePanels, so before that no window has a stored place.
    if (window == nullptr) {
        return nullptr;
    }
    switch (kind) {
    case pkVariable:
        return &window->VariableList;
    case pkExpression:
        return &window->ExpressionList;
    // pkHistory falls to the default branch here, just as it does in Created and Window.
    default:
        return &window->HistoryList;
    }
}

} // namespace

TPanelWindows::TPanelWindows(TCalculator& calculator, QWidget& mainWindow)
    : FCalculator(calculator), FMainWindow(mainWindow) {
    // The filter sees the calculator's moves and resizes, so the windows beside it can follow.
    FMainWindow.installEventFilter(this);
}

TPanelWindows::~TPanelWindows() = default;

// Gives null for a window not yet made and never creates one; Window creates it.
TBasePanelForm* TPanelWindows::Created(TPanelKind kind) const {
    switch (kind) {
    case pkVariable:
        return FVariableListForm.get();
    case pkExpression:
        return FExpressionListForm.get();
    default:
        return FHistoryListForm.get();
    }
}

TBasePanelForm& TPanelWindows::Window(TPanelKind kind) {
    switch (kind) {
    case pkVariable:
        return VariableListForm();
    case pkExpression:
        return ExpressionListForm();
    default:
        return HistoryListForm();
    }
}

THistoryListForm& TPanelWindows::HistoryListForm() {
    if (!FHistoryListForm) {
        // The frame gets the digits and the mode now, because notifications sent before the window
        // existed reached no frame. UpdateListBox then fills the list once.
        FHistoryListForm = std::make_unique<THistoryListForm>(FCalculator, &FMainWindow);
        THistoryListFrame& frame = FHistoryListForm->HistoryListFrame();
        frame.SetSignificantDigits(FCalculator.SignificantDigits(),
                                   FCalculator.BcdSignificantDigits());
        frame.SetIsBigDecimal(FCalculator.IsBigDecimal());
        frame.UpdateListBox();
        Connect(*FHistoryListForm, pkHistory);
    }
    return *FHistoryListForm;
}

TVariableListForm& TPanelWindows::VariableListForm() {
    if (!FVariableListForm) {
        FVariableListForm = std::make_unique<TVariableListForm>(FCalculator, &FMainWindow);
        TVariableListFrame& frame = FVariableListForm->VariableListFrame();
        frame.SetSignificantDigits(FCalculator.SignificantDigits(),
                                   FCalculator.BcdSignificantDigits());
        frame.SetIsBigDecimal(FCalculator.IsBigDecimal());
        frame.UpdateListBox();
        Connect(*FVariableListForm, pkVariable);
    }
    return *FVariableListForm;
}

TExpressionListForm& TPanelWindows::ExpressionListForm() {
    if (!FExpressionListForm) {
        FExpressionListForm = std::make_unique<TExpressionListForm>(FCalculator, &FMainWindow);
        // The expression list is not filled here; ShowPanel fills it each time the window opens.
        Connect(*FExpressionListForm, pkExpression);
    }
    return *FExpressionListForm;
}

void TPanelWindows::Connect(TBasePanelForm& window, TPanelKind kind) {
    // This passes null when the settings are not yet given; RestorePanels hands them to already
    // made windows later.
    window.SetStoredGeometry(StoredGeometry(FWindowSettings, kind));
    connect(&window, &TBasePanelForm::VisibilityChanged, this, [this] { ActionListUpdate(); });
    // findChild takes the first TPanelFrame found under the window.
    connect(window.findChild<TPanelFrame*>(), &TPanelFrame::MainWindowActivationRequested, this,
            [this] { FMainWindow.activateWindow(); });
}

bool TPanelWindows::IsVisible(TPanelKind kind) const {
    const TBasePanelForm* window = Created(kind);
    return window != nullptr && window->isVisible();
}

void TPanelWindows::SetCheckAction(TPanelKind kind, QAction* action) {
    // The kind indexes the array, and the mark is set right away to the window's current
    // visibility.
    FCheckActions[kind] = action;
    ActionListUpdate();
}

void TPanelWindows::TogglePanel(TPanelKind kind) {
    if (IsVisible(kind)) {
        Window(kind).hide();
    } else {
        // ShowPanel creates the window on its first opening.
        ShowPanel(kind);
    }
    ActionListUpdate();
}

void TPanelWindows::ShowPanel(TPanelKind kind) {
    TBasePanelForm& window = Window(kind);
    if (kind == pkExpression) {
        FExpressionListForm->ExpressionListFrame().UpdateListBox();
    }
    // Placed only when it opens: an open window may have been moved since it last hid.
    FIsPlaced[kind] = window.PlaceStored(ExpectedFrame(window, FMainWindow)) || FIsPlaced[kind];
    if (!FIsPlaced[kind]) {
        PlaceBesideMainWindow(kind);
    }
    // A window stored in its default place is still beside the calculator.
    FBesidePlaces[kind].reset();
    // Compared with the beside place as computed now: a window found there is treated as beside
    // the calculator and follows it.
    if (window.pos() == BesidePlace(kind)) {
        FBesidePlaces[kind] = window.pos();
    }
    window.show();
}

void TPanelWindows::PlaceBesideMainWindow(TPanelKind kind) {
    const QPoint place = BesidePlace(kind);
    Window(kind).move(place);
    FBesidePlaces[kind] = place;
    FIsPlaced[kind] = true;
}

QPoint TPanelWindows::BesidePlace(TPanelKind kind) {
    const QRect main = OuterGeometry(FMainWindow);
    const QRect screen = ScreenAreaOf(main);
    // The cascade offset grows with the kind: 0 for history, 28 for variables, 56 for expressions.
    // It shifts the window both sideways and down.
    const int step = CascadeStep * static_cast<int>(kind);
    const QWidget& window = Window(kind);
    const QSize size = window.size().grownBy(ExpectedFrame(window, FMainWindow));
    // QRect::right() is the last pixel, so right() + 1 is the first pixel past the calculator. For
    // a calculator spanning 100..499, the history window on the right starts at 508.
    const int right = main.right() + 1 + BesideGap + step;
    const int left = main.left() - BesideGap - size.width() - step;
    const int roomRight = screen.right() + 1 - (main.right() + 1);
    const int roomLeft = main.left() - screen.left();
    const bool fitsRight = right + size.width() <= screen.right() + 1;
    const bool fitsLeft = left >= screen.left();
    // Left is chosen only when the right side does not fit and either the left side fits or has
    // more room. If neither side fits, the side with more room wins, and WhollyInside then pulls
    // the window onto the screen.
    const bool isLeft = !fitsRight && (fitsLeft || roomLeft > roomRight);
    return WhollyInside(QRect(QPoint(isLeft ? left : right, main.top() + step), size), screen);
}

void TPanelWindows::FollowMainWindow() {
    for (const TPanelKind kind : PanelKinds) {
        const TBasePanelForm* window = Created(kind);
        if (window == nullptr || !window->isVisible()) {
            continue;
        }
        // There is no beside place on record for this window.
        if (!FBesidePlaces[kind]) {
            // The calculator came to a window stored beside it only now (its frame is known
            // once it is shown).
            if (window->pos() == BesidePlace(kind)) {
                FBesidePlaces[kind] = window->pos();
            }
        } else if (window->pos() != *FBesidePlaces[kind]) {
            FBesidePlaces[kind].reset(); // the user moved it
        } else {
            // The window was still at its last beside place, so it moves to the beside place
            // computed from the calculator's new geometry.
            PlaceBesideMainWindow(kind);
        }
    }
}

bool TPanelWindows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &FMainWindow &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        FollowMainWindow();
    }
    // The event always passes on; it is never filtered out.
    return QObject::eventFilter(watched, event);
}

void TPanelWindows::ActionListUpdate() {
    for (const TPanelKind kind : PanelKinds) {
        // Null until SetCheckAction gives an action for this kind.
        if (QAction* action = FCheckActions[kind]) {
            action->setChecked(IsVisible(kind));
        }
    }
}

void TPanelWindows::RestorePanels(TWindowSettings& window) {
    // The settings are kept by pointer, so StorePanels later writes into this same object.
    FWindowSettings = &window;
    for (const TPanelKind kind : PanelKinds) {
        if (TBasePanelForm* panel = Created(kind)) {
            // Windows already made get their stored geometry now; windows made later get it in
            // Connect.
            panel->SetStoredGeometry(StoredGeometry(&window, kind));
        }
    }
    // Only windows already made refresh their lists; the others fill theirs when they are made.
    HistoryChanged();
    VariablesChanged();
    for (const TPanelKind kind : PanelKinds) {
        // With non-null settings StoredGeometry never gives null, so this dereference needs no
        // check.
        if (StoredGeometry(&window, kind)->IsOpen) {
            ShowPanel(kind);
        }
    }
    ActionListUpdate();
}

void TPanelWindows::MainWindowPlaced() {
    const QRect main = OuterGeometry(FMainWindow);
    for (const TPanelKind kind : PanelKinds) {
        const TBasePanelForm* window = Created(kind);
        // Skips windows not yet made, hidden windows, and windows already beside the calculator.
        if (window == nullptr || !window->isVisible() || FBesidePlaces[kind]) {
            continue;
        }
        const QRect frame(window->pos(),
                          window->size().grownBy(ExpectedFrame(*window, FMainWindow)));
        // WhollyInside gives a different point only when the frame is not wholly on its screen, so
        // such a window, like one overlapping the calculator, goes beside it.
        if (frame.intersects(main) || WhollyInside(frame, ScreenAreaOf(frame)) != frame.topLeft()) {
            PlaceBesideMainWindow(kind);
        }
    }
}

void TPanelWindows::StorePanels() const {
    for (const TPanelKind kind : PanelKinds) {
        if (TPanelGeometry* stored = StoredGeometry(FWindowSettings, kind)) {
            // Every IsOpen is cleared first, so a window never made is stored as closed; a made
            // window stores its own state afterwards.
            stored->IsOpen = false;
        }
        if (const TBasePanelForm* window = Created(kind)) {
            window->StoreState();
        }
    }
}

void TPanelWindows::HistoryChanged() {
    if (FHistoryListForm) {
        FHistoryListForm->HistoryListFrame().UpdateListBox();
    }
}

void TPanelWindows::HistoryRowSelected(int row) {
    if (FHistoryListForm) {
        FHistoryListForm->HistoryListFrame().SelectRow(row);
    }
}

void TPanelWindows::VariablesChanged() {
    if (FVariableListForm) {
        FVariableListForm->VariableListFrame().UpdateListBox();
    }
}

void TPanelWindows::ExpressionRecordsChanged(bool show) {
    if (FExpressionListForm) {
        FExpressionListForm->ExpressionListFrame().UpdateListBox();
    }
    if (show) {
        // ShowPanel creates the expression window if it was never made, and it refreshes that
        // window's list on opening.
        ShowPanel(pkExpression);
        ActionListUpdate();
    }
}

void TPanelWindows::SignificantDigitsChanged() {
    const int digits = FCalculator.SignificantDigits();
    const int bcdDigits = FCalculator.BcdSignificantDigits();
    // Windows not yet made take the new digits from the calculator when they are made.
    if (FHistoryListForm) {
        FHistoryListForm->HistoryListFrame().SetSignificantDigits(digits, bcdDigits);
        FHistoryListForm->HistoryListFrame().UpdateListBox();
    }
    if (FVariableListForm) {
        FVariableListForm->VariableListFrame().SetSignificantDigits(digits, bcdDigits);
        FVariableListForm->VariableListFrame().UpdateListBox();
    }
}

void TPanelWindows::BigDecimalModeChanged(bool isBigDecimal) {
    if (FHistoryListForm) {
        // Unlike SignificantDigitsChanged, no UpdateListBox follows the mode change here.
        FHistoryListForm->HistoryListFrame().SetIsBigDecimal(isBigDecimal);
    }
    if (FVariableListForm) {
        FVariableListForm->VariableListFrame().SetIsBigDecimal(isBigDecimal);
    }
}

} // namespace kalvio
