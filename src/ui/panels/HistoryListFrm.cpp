// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/HistoryListFrm.h"

#include "calculator/Calculator.h"
#include "engine/ExpressionTextConvert.h"
#include "ui/panels/PanelListView.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

namespace kalvio {

// Extended selection lets Sum and Ave work on several rows at once.
THistoryListFrame::THistoryListFrame(TCalculator& calculator, QWidget* parent)
    : TPanelFrame(RowHeight, parent), FCalculator(calculator),
      FModel(new THistoryListModel(calculator.ExpressionHistorys(), this)) {
    setObjectName(QStringLiteral("HistoryListFrame"));
    ListBox().setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetModel(FModel);

    QAction* all = AddAction("AllAction", QStringLiteral("All"), [this] { ListBox().selectAll(); });
    QAction* del = AddAction("DelAction", QStringLiteral("Del"), [this] { DelActionExecute(); });
    QAction* clear =
        AddAction("ClearAction", QStringLiteral("Clear"), [this] { ClearActionExecute(); });
    QAction* sum = AddAction("SumAction", QStringLiteral("Sum"), [this] { SendFormula(false); });
    QAction* ave = AddAction("AveAction", QStringLiteral("Ave"), [this] { SendFormula(true); });
    QAction* copy =
        AddAction("CopyAction", QStringLiteral("Copy"), [this] { CopyActionExecute(); });
    QAction* up = AddAction("UpAction", QStringLiteral("▲"), [this] { MoveCurrent(-1); });
    QAction* down = AddAction("DownAction", QStringLiteral("▼"), [this] { MoveCurrent(1); });
    AddButton("SelectAllBtn", all);
    AddButton("DelBtn", del);
    AddButton("ClearBtn", clear);
    AddButton("SumBtn", sum);
    AddButton("AverageBtn", ave);
    AddButton("CopyBtn", copy);
    AddButton("UpBtn", up);
    AddButton("DownBtn", down);
    AddListShortcut(del, QKeySequence::Delete);
    // Ctrl+C or its platform equivalent in the list runs the same Copy action as the button.
    AddListShortcut(copy, QKeySequence::Copy);

    // With nothing selected at first, Sum, Ave, Copy and Del start disabled.
    ActionListUpdate();
}

void THistoryListFrame::UpdateListBox() {
    FModel->UpdateListBox();
    // Repaints the visible rows at once after the model has been reset.
    ListBox().viewport()->update();
}

void THistoryListFrame::SetIsBigDecimal(bool isBigDecimal) {
    // Copies the current format and changes only the one flag, so the digit settings are kept.
    TPanelNumberFormat format = FModel->NumberFormat();
    format.IsBigDecimal = isBigDecimal;
    FModel->SetNumberFormat(format);
    ListBox().viewport()->update();
}

void THistoryListFrame::SetSignificantDigits(int digits, int bcdDigits) {
    TPanelNumberFormat format = FModel->NumberFormat();
    format.SignificantDigits = digits;
    format.BcdSignificantDigits = bcdDigits;
    FModel->SetNumberFormat(format);
}

void THistoryListFrame::SelectRow(int row) {
    SelectOnly(row);
}

int THistoryListFrame::SelectedCount() const {
    // Counts whole rows, so a row counts once however many of its cells are selected.
    return static_cast<int>(ListBox().selectionModel()->selectedRows().size());
}

void THistoryListFrame::ActionListUpdate() {
    const int selected = SelectedCount();
    // Sum and Ave need at least two rows, Copy exactly one and Del at least one; All and Clear are
    // never disabled here.
    Action("SumAction")->setEnabled(selected >= 2);
    Action("AveAction")->setEnabled(selected >= 2);
    Action("CopyAction")->setEnabled(selected == 1);
    Action("DelAction")->setEnabled(selected >= 1);
}

void THistoryListFrame::DblClickList(int row) {
    // Rows are mapped to history entry indices through the model, since the rows run newest first.
    const int entry = FModel->EntryIndex(row);
    if (row >= 0) {
        FCalculator.RecallHistoryEntry(entry, {});
    }
    emit MainWindowActivationRequested();
}

std::vector<double> THistoryListFrame::SelectedValues() const {
    std::vector<double> values;
    // Rows with no entry are skipped, so the vector may be shorter than the selection.
    for (const int row : SelectedRows()) {
        if (const TExpressionHistory* entry = FModel->Entry(row)) {
            values.push_back(entry->Value);
        }
    }
    return values;
}

void THistoryListFrame::SendFormula(bool isAverage) {
    const std::vector<double> values = SelectedValues();
    // A text longer than an expression may be would only show "Syntax error".
    if (const std::size_t fit = HistoryRowsThatFit(values, isAverage); fit < values.size()) {
        OnErrorMessage(
            this, QStringLiteral("選択した%1行の式は%2文字を超えます。%3できるのは%4行までです")
                      .arg(values.size())
                      .arg(TExpressionTextConvert::MaxTextLength)
                      .arg(isAverage ? QStringLiteral("平均") : QStringLiteral("合計"))
                      .arg(fit));
        return;
    }
    // An entry of -1 with a text puts that text into the field instead of recalling an entry.
    FCalculator.RecallHistoryEntry(-1,
                                   isAverage ? HistoryAverageText(values) : HistorySumText(values));
    emit MainWindowActivationRequested();
}

void THistoryListFrame::CopyActionExecute() {
    // Only a single selected row is copied, as the model's copy text for that row; activation is
    // requested either way.
    if (const std::vector<int> rows = SelectedRows(); rows.size() == 1) {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setText(
                FModel->index(rows.front()).data(THistoryListModel::CopyTextRole).toString());
        }
    }
    emit MainWindowActivationRequested();
}

// The selected rows are turned into entry indices and passed to the calculator in one call.
void THistoryListFrame::DelActionExecute() {
    std::vector<int> entries;
    for (const int row : SelectedRows()) {
        entries.push_back(FModel->EntryIndex(row));
    }
    FCalculator.DeleteHistoryEntries(entries);
}

void THistoryListFrame::ClearActionExecute() {
    FCalculator.ClearHistory();
}

// Up moves the current entry towards the newer end of the history, Down towards the older.
void THistoryListFrame::MoveCurrent(int step) {
    const int row = ChosenRow();
    const int target = row + step;
    if (row < 0 || target < 0 || target >= FModel->rowCount()) {
        return;
    }
    // The swap goes through entry indices because rows and entries run in opposite orders; the
    // selection then follows the moved entry.
    FCalculator.SwapHistoryEntries(FModel->EntryIndex(row), FModel->EntryIndex(target));
    SelectOnly(target);
}

} // namespace kalvio
