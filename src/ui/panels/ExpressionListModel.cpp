// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/ExpressionListModel.h"

namespace kalvio {

// Keeps a reference, so the calculator's vector must outlive the model. The row count is a
// snapshot until UpdateListBox.
TExpressionListModel::TExpressionListModel(const std::vector<std::u16string>& records,
                                           QObject* parent)
    : QAbstractListModel(parent), FRecords(records), FRowCount(static_cast<int>(records.size())) {}

int TExpressionListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : FRowCount;
}

QVariant TExpressionListModel::data(const QModelIndex& index, int role) const {
    // The row is also checked against the vector, which may have shrunk before the next reset.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.row() >= static_cast<int>(FRecords.size())) {
        return {};
    }
    // The tooltip shows the same text as the row.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return QString::fromStdU16String(FRecords[static_cast<std::size_t>(index.row())]);
    }
    return {};
}

void TExpressionListModel::UpdateListBox() {
    // The count only changes inside a reset, so views never see a count that disagrees with the
    // rows they were told about.
    beginResetModel();
    FRowCount = static_cast<int>(FRecords.size());
    endResetModel();
}

} // namespace kalvio
