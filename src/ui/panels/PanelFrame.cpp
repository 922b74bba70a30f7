// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/PanelFrame.h"

#include "ui/kit/UiFont.h"
#include "ui/panels/PanelButton.h"
#include "ui/panels/PanelListView.h"
#include "ui/panels/PanelRowDelegate.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kalvio {

namespace {

// Buttons are placed by hand, not by a layout: the first starts 3 pixels in, with 3 pixels between
// neighbours.
constexpr int ButtonLeft = 3;
constexpr int ButtonGap = 3;

} // namespace

TPanelFrame::TPanelFrame(int rowHeight, QWidget* parent)
    : QWidget(parent), FListBox(new TPanelListView(this)), FButtonPanel(new QWidget(this)) {
    // The delegate is a child of the list, and it gives every row the height passed to the frame.
    FListBox->setItemDelegate(new TPanelRowDelegate(rowHeight, FListBox));
    FButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    FButtonPanel->setFixedHeight(ButtonPanelHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Stretch 1 gives the list all the height left over by the fixed 25-pixel bar.
    layout->addWidget(FListBox, 1);
    layout->addWidget(FButtonPanel);
    // Both a double-click and Enter reach the subclass's DblClickList through RowActivated.
    connect(FListBox, &TPanelListView::RowActivated, this, [this](int row) { DblClickList(row); });
}

QAction* TPanelFrame::Action(const char* name) const {
    // Finds an action made by AddAction by its object name, searching only the frame's direct
    // children; gives null if no child has that name.
    return findChild<QAction*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

int TPanelFrame::CurrentRow() const {
    const QModelIndex current = FListBox->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::vector<int> TPanelFrame::SelectedRows() const {
    std::vector<int> rows;
    // selectedRows promises no order, so the rows are sorted afterwards.
    for (const QModelIndex& index : FListBox->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TPanelFrame::ChosenRow() const {
    const QModelIndex current = FListBox->currentIndex();
    return current.isValid() && FListBox->selectionModel()->isSelected(current) ? current.row()
                                                                                : -1;
}

void TPanelFrame::SetModel(QAbstractItemModel* model) {
    FListBox->setModel(model);
    const auto update = [this] { ActionListUpdate(); };
    // Resets, inserted rows and removed rows all recompute the enabling.
    connect(model, &QAbstractItemModel::modelReset, this, update);
    connect(model, &QAbstractItemModel::rowsInserted, this, update);
    connect(model, &QAbstractItemModel::rowsRemoved, this, update);
    // The selection model is fetched after setModel, because setModel gives the list a new one;
    // connecting before that would leave these connections on the replaced model.
    connect(FListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this, update);
    connect(FListBox->selectionModel(), &QItemSelectionModel::currentChanged, this, update);
}

QAction* TPanelFrame::AddAction(const char* name, const QString& caption,
                                std::function<void()> handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // The handler is moved into the lambda, and the checked flag of triggered is dropped.
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

QPushButton* TPanelFrame::AddButton(const char* name, QAction* action) {
    auto* button = new TPanelButton(QString::fromLatin1(name), FButtonPanel);
    button->setText(action->text());
    button->setFont(UiFont(ButtonFontSize));
    // For example, the third button (FButtonCount 2) gets x = 3 + 2 * (36 + 3) = 81 and y = (25 -
    // 18) / 2 = 3.
    button->setGeometry(ButtonLeft + FButtonCount * (ButtonWidth + ButtonGap),
                        (ButtonPanelHeight - ButtonHeight) / 2, ButtonWidth, ButtonHeight);
    ++FButtonCount;
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Copies the action's enabling, text and shortcut to the button whenever the action changes.
    // It also runs once now, so a button bound to an already disabled action starts disabled.
    const auto follow = [button, action] {
        button->setEnabled(action->isEnabled());
        button->setText(action->text());
        button->Describe(action->text(), action->shortcut().toString(QKeySequence::NativeText));
    };
    connect(action, &QAction::changed, button, follow);
    follow();
    return button;
}

void TPanelFrame::AddListShortcut(QAction* action, const QKeySequence& shortcut) {
    action->setShortcut(shortcut);
    // With this context the key fires only while the list or one of its children has the focus.
    // That is why the action is added to the list, not to the frame.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FListBox->addAction(action);
}

void TPanelFrame::SelectOnly(int row) {
    // A row outside the model gives an invalid index, and nothing changes.
    const QModelIndex index = FListBox->model()->index(row, 0);
    if (!index.isValid()) {
        return;
    }
    // ClearAndSelect drops every other selected row and makes this one current.
    FListBox->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    FListBox->scrollTo(index);
}

} // namespace kalvio
