// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/ExpressionListFrm.h"

#include "calculator/Calculator.h"
#include "ui/panels/PanelListView.h"

#include <QAction>
#include <QKeySequence>

namespace kalvio {

// The model reads the calculator's list by reference. Single selection suits actions that work on
// one chosen row.
TExpressionListFrame::TExpressionListFrame(TCalculator& calculator, QWidget* parent)
    : TPanelFrame(RowHeight, parent), FCalculator(calculator),
      FModel(new TExpressionListModel(calculator.ExpressionRecordList(), this)) {
    setObjectName(QStringLiteral("ExpressionListFrame"));
    ListBox().setSelectionMode(QAbstractItemView::SingleSelection);
    SetModel(FModel);

    // With no chosen row, Del does nothing.
    QAction* del = AddAction("DelAction", QStringLiteral("Del"), [this] {
        if (const int row = ChosenRow(); row >= 0) {
            FCalculator.DeleteExpressionRecord(row);
        }
    });
    QAction* clear = AddAction("ClearAction", QStringLiteral("Clear"),
                               [this] { FCalculator.ClearExpressionRecords(); });
    // Copy has neither a button nor an effect; it only follows the current row.
    AddAction("CopyAction", QStringLiteral("Copy"), [] {});
    QAction* up = AddAction("UpAction", QStringLiteral("▲"), [this] { MoveCurrent(-1); });
    QAction* down = AddAction("DownAction", QStringLiteral("▼"), [this] { MoveCurrent(1); });
    AddButton("SelectAllBtn", del);
    AddButton("DelBtn", clear);
    AddButton("UpBtn", up);
    AddButton("DownBtn", down);
    // The Delete key in the list triggers the same action as the Del button.
    AddListShortcut(del, QKeySequence::Delete);

    // Sets the actions' first enabled state; with no chosen row, Del and Copy start disabled.
    ActionListUpdate();
}

void TExpressionListFrame::UpdateListBox() {
    FModel->UpdateListBox();
}

void TExpressionListFrame::ActionListUpdate() {
    const bool hasChosen = ChosenRow() >= 0;
    Action("DelAction")->setEnabled(hasChosen);
    Action("CopyAction")->setEnabled(hasChosen);
}

// The model's row count is only refreshed by UpdateListBox, so the row is checked against the list
// itself. Activation is requested even when nothing was recalled.
void TExpressionListFrame::DblClickList(int row) {
    const std::vector<std::u16string>& records = FCalculator.ExpressionRecordList();
    if (row >= 0 && row < static_cast<int>(records.size())) {
        FCalculator.RecallExpressionRecord(records[static_cast<std::size_t>(row)]);
    }
    emit MainWindowActivationRequested();
}

// With row 2 of 5 chosen and a step of 1, the record moves to 3 and the selection follows it. Row
// 0 with a step of -1 gives a target of -1, and nothing happens.
void TExpressionListFrame::MoveCurrent(int step) {
    const int row = ChosenRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= FModel->rowCount()) {
        return;
    }
    FCalculator.MoveExpressionRecord(row, target);
    SelectOnly(target);
}

} // namespace kalvio
