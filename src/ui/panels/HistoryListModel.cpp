// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/HistoryListModel.h"

#include "ui/panels/PanelRowDelegate.h"

namespace kalvio {

// The row count is taken from the store when the model is made, so rows exist before any
// UpdateListBox, while FRowFormat keeps its default value until the first rebuild.
THistoryListModel::THistoryListModel(const TExpressionHistoryList& history, QObject* parent)
    : QAbstractListModel(parent), FHistory(history), FRowCount(static_cast<int>(history.size())) {}

int THistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRowCount;
}

int THistoryListModel::EntryIndex(int row) const {
    // Rows run newest first. With 5 rows, row 0 is entry 4 and row 4 is entry 0. A row outside
    // 0..FRowCount-1 gives -1.
    return row >= 0 && row < FRowCount ? FRowCount - 1 - row : -1;
}

const TExpressionHistory* THistoryListModel::Entry(int row) const {
    const int entry = EntryIndex(row);
    // FRowCount only changes at a rebuild, so the store may have shrunk since then; the entry is
    // checked against the store's size as well.
    if (entry < 0 || entry >= static_cast<int>(FHistory.size())) {
        return nullptr;
    }
    return &FHistory[static_cast<std::size_t>(entry)];
}

QVariant THistoryListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const TExpressionHistory* entry = Entry(index.row());
    if (entry == nullptr) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QString::fromStdU16String(entry->ExpressionText);
    case TPanelRowDelegate::ResultTextRole:
        // Formatted with FRowFormat, the format of the last rebuild, not FFormat, so
        // SetNumberFormat shows in the rows only after UpdateListBox.
        return QString::fromStdU16String(HistoryResultText(*entry, FRowFormat));
    case CopyTextRole:
        return QString::fromStdU16String(HistoryValueText(*entry, FRowFormat));
    default:
        return {};
    }
}

void THistoryListModel::UpdateListBox() {
    FRowFormat = FFormat;
    const int count = static_cast<int>(FHistory.size());
    if (count == FRowCount) {
        // Not announced: a list view lays out every row again for any change of data, however
        // few rows it names. The panel redraws the rows it shows.
        return;
    }
    // A changed count resets the model, and a reset clears the view's selection and current row.
    beginResetModel();
    FRowCount = count;
    endResetModel();
}

} // namespace kalvio
