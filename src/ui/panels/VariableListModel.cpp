// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/VariableListModel.h"

#include "ui/kit/UiFont.h"
#include "ui/panels/PanelRowDelegate.h"

namespace kalvio {

// FRowCount takes the dictionary's count now and changes only in UpdateListBox. Between rebuilds,
// rowCount can differ from the dictionary.
TVariableListModel::TVariableListModel(const TVariableDictionary& dictionary, QObject* parent)
    : QAbstractListModel(parent), FDictionary(dictionary), FRowCount(dictionary.Count()) {}

// A flat list: any valid parent has no children.
int TVariableListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FRowCount;
}

// Looks up the variable's item number by name, then formats its double and decimal values with
// FRowFormat, the format fixed at the last rebuild.
QString TVariableListModel::ValueText(const std::u16string& name) const {
    const std::int32_t number = FDictionary.GetNumberItems(name);
    return QString::fromStdU16String(VariableValueText(
        FDictionary.GetValueItems(number), FDictionary.GetBcdValueItems(number), FRowFormat));
}

// FRowCount can exceed the dictionary after a deletion until the next rebuild, so rows past the
// dictionary's current count return an empty value.
QVariant TVariableListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        index.row() >= FDictionary.Count()) {
        return {};
    }
    const std::u16string& name = FDictionary.NameAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // The tool tip repeats the row text, comment included.
    case Qt::ToolTipRole: {
        const TVariableStatus& status = FDictionary.GetStatusItems(name);
        return QString::fromStdU16String(
            VariableRowText(name, ValueText(name).toStdU16String(), status.Comment));
    }
    case Qt::FontRole:
        // The second UiFont argument is true when the variable is not overwritable.
        return UiFont(TPanelRowDelegate::FontSize, !FDictionary.GetStatusItems(name).IsOverwrite);
    case NameRole:
        return QString::fromStdU16String(name);
    case CopyTextRole:
        return ValueText(name);
    default:
        return {};
    }
}

// Only prefix searches on the display text from a valid start take the fast path. Every other
// search goes to the base class unchanged.
QModelIndexList TVariableListModel::match(const QModelIndex& start, int role, const QVariant& value,
                                          int hits, Qt::MatchFlags flags) const {
    const Qt::MatchFlags type = flags & Qt::MatchTypeMask;
    if (role != Qt::DisplayRole || type != Qt::MatchStartsWith || !start.isValid() ||
        start.row() >= FDictionary.Count()) {
        return QAbstractListModel::match(start, role, value, hits, flags);
    }
    const QString sought = value.toString();
    const Qt::CaseSensitivity sensitivity =
        flags.testFlag(Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QModelIndexList found;
    const int count = FDictionary.Count();
    // Without MatchWrap, the scan runs from start to the last row. With it, every row is visited
    // once: with 5 rows and start 3, the order is 3, 4, 0, 1, 2.
    const int rows = flags.testFlag(Qt::MatchWrap) ? count : count - start.row();
    // A negative hits means no limit on the number of matches.
    for (int step = 0; step < rows && (hits < 0 || found.size() < hits); ++step) {
        const int row = (start.row() + step) % count;
        const std::u16string& name = FDictionary.NameAt(row);
        const QStringView nameView(name.data(), static_cast<qsizetype>(name.size()));
        // A row's text begins with its name. If the sought text is no longer than the name, the
        // name alone decides. If it is longer, the name must begin the sought text before the full
        // row is formatted and compared: name "AB" with "AB = 1" formats the row, while name "X"
        // with "AB" is skipped without formatting.
        const bool isMatch =
            sought.size() <= nameView.size()
                ? nameView.startsWith(sought, sensitivity)
                : sought.startsWith(nameView, sensitivity) &&
                      index(row).data(role).toString().startsWith(sought, sensitivity);
        if (isMatch) {
            found.append(index(row));
        }
    }
    return found;
}

// The pending format is copied in before the count check, so it takes effect even when the model
// is not reset.
void TVariableListModel::UpdateListBox() {
    FRowFormat = FFormat;
    const int count = FDictionary.Count();
    if (count == FRowCount) {
        // Not announced: a list view lays out every row again for any change of data, however
        // few rows it names. The panel redraws the rows it shows.
        return;
    }
    // A change in the number of rows is announced as a reset, so the view drops its cached rows
    // and asks for rowCount again.
    beginResetModel();
    FRowCount = count;
    endResetModel();
}

} // namespace kalvio
