// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/VariableListFrm.h"

#include "calculator/Calculator.h"
#include "ui/panels/PanelListView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

namespace kalvio {

// FModel reads the calculator's variable dictionary in place rather than keeping its own copy, and
// is parented to this frame. RowHeight is passed to the base panel.
TVariableListFrame::TVariableListFrame(TCalculator& calculator, QWidget* parent)
    : TPanelFrame(RowHeight, parent), FCalculator(calculator),
      FModel(new TVariableListModel(calculator.VariableDictionary(), this)) {
    setObjectName(QStringLiteral("VariableListFrame"));
    // With single selection, ChosenRow names at most one row, so Del, Copy and the moves each act
    // on exactly one variable.
    ListBox().setSelectionMode(QAbstractItemView::SingleSelection);
    SetModel(FModel);

    // The name comes from the model's NameRole rather than from the shown row text. When no row is
    // chosen, ChosenRow is below 0 and nothing is deleted.
    QAction* del = AddAction("DelAction", QStringLiteral("Del"), [this] {
        if (const int row = ChosenRow(); row >= 0) {
            FCalculator.DeleteVariable(NameOfRow(row).toStdU16String());
        }
    });
    QAction* clear = AddAction("ClearAction", QStringLiteral("Clear"),
                               [this] { FCalculator.ClearOverwritableVariables(); });
    QAction* copy =
        AddAction("CopyAction", QStringLiteral("Copy"), [this] { CopyActionExecute(); });
    QAction* up = AddAction("UpAction", QStringLiteral("▲"), [this] { MoveCurrent(-1); });
    QAction* down = AddAction("DownAction", QStringLiteral("▼"), [this] { MoveCurrent(1); });
    AddButton("SelectAllBtn", del);
    AddButton("DelBtn", clear);
    AddButton("ClearBtn", copy);
    AddButton("UpBtn", up);
    AddButton("DownBtn", down);
    // The Delete and Copy keys on the list fire the same actions as their buttons, including the
    // enabled state set in ActionListUpdate.
    AddListShortcut(del, QKeySequence::Delete);
    AddListShortcut(copy, QKeySequence::Copy);

    // Del and Copy start out enabled only if a row is already chosen.
    ActionListUpdate();
}

// The model rebuilds only when the number of rows changes. The viewport update then redraws the
// visible rows, so changed values show even when the rows are not rebuilt.
void TVariableListFrame::UpdateListBox() {
    FModel->UpdateListBox();
    ListBox().viewport()->update();
}

// The new flag goes into the model's pending format. The rows keep the format they were built with
// until the next UpdateListBox copies the pending format in.
void TVariableListFrame::SetIsBigDecimal(bool isBigDecimal) {
    TPanelNumberFormat format = FModel->NumberFormat();
    format.IsBigDecimal = isBigDecimal;
    FModel->SetNumberFormat(format);
    ListBox().viewport()->update();
}

// Both digit counts are only stored for the next UpdateListBox. Unlike SetIsBigDecimal, nothing is
// redrawn here.
void TVariableListFrame::SetSignificantDigits(int digits, int bcdDigits) {
    TPanelNumberFormat format = FModel->NumberFormat();
    format.SignificantDigits = digits;
    format.BcdSignificantDigits = bcdDigits;
    FModel->SetNumberFormat(format);
}

void TVariableListFrame::ActionListUpdate() {
    const bool hasChosen = ChosenRow() >= 0;
    Action("DelAction")->setEnabled(hasChosen);
    Action("CopyAction")->setEnabled(hasChosen);
}

QString TVariableListFrame::NameOfRow(int row) const {
    return FModel->index(row).data(TVariableListModel::NameRole).toString();
}

// For a row with no name (the model returns an empty value for a row past the dictionary), nothing
// is inserted. The main window is asked to activate either way.
void TVariableListFrame::DblClickList(int row) {
    if (const QString name = NameOfRow(row); !name.isEmpty()) {
        FCalculator.InsertVariableName(name.toStdU16String());
    }
    emit MainWindowActivationRequested();
}

// Copies only the value text (CopyTextRole), not the whole "NAME = value" row. If no row is chosen
// or there is no clipboard, nothing is copied.
void TVariableListFrame::CopyActionExecute() {
    if (const int row = ChosenRow(); row >= 0) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setText(
                FModel->index(row).data(TVariableListModel::CopyTextRole).toString());
        }
    }
    emit MainWindowActivationRequested();
}

// With 5 rows, row 0 and step -1 give target -1, and row 4 and step 1 give target 5; both return
// early. Otherwise the calculator reorders its variables and the selection follows to the target.
void TVariableListFrame::MoveCurrent(int step) {
    const int row = ChosenRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= FModel->rowCount()) {
        return;
    }
    FCalculator.MoveVariable(row, target);
    SelectOnly(target);
}

} // namespace kalvio
