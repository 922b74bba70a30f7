// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/PanelListView.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace kalvio {

TPanelListView::TPanelListView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("ListBox"));
    // Every row has the same height, so neither a rebuild nor a scroll measures the rows.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A double-click reports the row under the pointer, which is the one that has just become
    // current.
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit RowActivated(index.row()); });
}

int TPanelListView::RowAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void TPanelListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex clicked = indexAt(event->position().toPoint());
    const QModelIndex current = currentIndex();
    // Only a plain Shift+left click on a row is handled here, with extended selection and an
    // existing current row. Every other press, including Ctrl+Shift, goes to QListView.
    if (selectionMode() == QAbstractItemView::ExtendedSelection &&
        event->button() == Qt::LeftButton && event->modifiers() == Qt::ShiftModifier &&
        clicked.isValid() && current.isValid()) {
        const int first = std::min(clicked.row(), current.row());
        const int last = std::max(clicked.row(), current.row());
        // Select adds the range to the selection instead of replacing it. For example, with
        // current row 2 and a click on 5, rows 2 to 5 become selected and rows chosen elsewhere
        // stay selected.
        selectionModel()->select(QItemSelection(model()->index(first, 0), model()->index(last, 0)),
                                 QItemSelectionModel::Select);
        // NoUpdate moves the current row to the clicked one without touching the selection, so the
        // next Shift+click spans from here.
        selectionModel()->setCurrentIndex(clicked, QItemSelectionModel::NoUpdate);
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void TPanelListView::keyPressEvent(QKeyEvent* event) {
    // The list's own copy would take the current row, chosen or not; the panel's Copy action
    // owns that key.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with no current row is still accepted, so the key never reaches the parent widget.
        if (currentIndex().isValid()) {
            emit RowActivated(currentIndex().row());
        }
        event->accept();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

} // namespace kalvio
