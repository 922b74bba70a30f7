// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/DesignedLayout.h"

#include "ui/kit/UiFont.h"
#include "ui/kit/WindowPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <map>

namespace kalvio {

namespace {

// What a widget needs at its font: a text its size hint, an entry as many digits as designed,
// every line the height that its font has beyond the design font's.
QSize Needed(const QWidget& widget, const QRect& design, int designFontSize) {
    const QFontMetrics designMetrics(UiFont(designFontSize));
    const QFontMetrics metrics = widget.fontMetrics();
    // Only growth is counted: a smaller font never shrinks the design. For example, a design font
    // of height 15 and a widget font of height 18 give 3 per line.
    const int grow = std::max(0, metrics.height() - designMetrics.height());
    const auto* label = qobject_cast<const QLabel*>(&widget);
    // A label's lines are counted by its newlines, so a two-line label grows by twice the
    // difference.
    const int lines = label != nullptr ? static_cast<int>(label->text().count(u'\n')) + 1 : 1;
    const QSize hint = widget.sizeHint();
    const int digit = metrics.horizontalAdvance(u'0');
    // The value is at least 1 so the scaling below cannot divide by zero.
    const int designDigit = std::max(1, designMetrics.horizontalAdvance(u'0'));
    // An entry is widened by the ratio of digit widths: 80 wide at 6 px per digit becomes 93 at 7
    // px. Other widgets take their size hint, and none goes below the designed width.
    const int width = qobject_cast<const QLineEdit*>(&widget) != nullptr
                          ? std::max(design.width(), design.width() * digit / designDigit)
                          : std::max(design.width(), hint.width());
    const int height =
        std::max(design.height() + grow * lines, label != nullptr ? hint.height() : 0);
    return {width, height};
}

} // namespace

TDesignedLayout::TDesignedLayout(QDialog& dialog, const QSize& designClientSize)
    : QObject(&dialog), FDialog(dialog), FDesignClientSize(designClientSize) {
    // The event filter reruns Apply on Show, FontChange and StyleChange, so sizes follow the
    // current font.
    dialog.installEventFilter(this);
}

void TDesignedLayout::Add(QWidget* widget, const QRect& design, int designFontSize) {
    const auto known = std::find_if(FItems.begin(), FItems.end(),
                                    [widget](const TItem& item) { return item.Widget == widget; });
    // Adding a widget again replaces its entry in place, so the order of items is kept.
    if (known != FItems.end()) {
        *known = {widget, design, designFontSize};
    } else {
        FItems.push_back({widget, design, designFontSize});
    }
    // The widget sits at its designed place until Apply runs.
    widget->setGeometry(design);
}

void TDesignedLayout::Apply() {
    std::vector<QSize> sizes;
    sizes.reserve(FItems.size());
    for (const TItem& item : FItems) {
        sizes.push_back(Needed(*item.Widget, item.Design, item.DesignFontSize));
    }
    // Rows by designed top, columns by designed left: each moves by what grew before it.
    std::map<int, int> rowGrowth;
    std::map<int, int> columnShift;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const QRect& design = FItems[i].Design;
        // Rows are keyed by the exact designed top. A hidden widget still creates its row's entry
        // but adds no growth to it.
        int& growth = rowGrowth[design.top()];
        if (!FItems[i].Widget->isHidden()) {
            growth = std::max(growth, sizes[i].height() - design.height());
        }
        columnShift.emplace(design.left(), 0);
    }
    for (auto& [left, shift] : columnShift) {
        for (std::size_t i = 0; i < FItems.size(); ++i) {
            const QRect& before = FItems[i].Design;
            if (before.left() >= left) {
                continue;
            }
            const bool sharesRow =
                std::any_of(FItems.begin(), FItems.end(), [&](const TItem& item) {
                    return item.Design.left() == left && item.Design.top() == before.top();
                });
            // Only a widget that shares a designed top with some item in this column pushes it.
            if (sharesRow) {
                const int gap = std::max(0, left - before.left() - before.width());
                const int end = before.left() + columnShift[before.left()] + sizes[i].width();
                // For example, an item at 10 with width 50, before a column at 70, leaves a gap of
                // 10. If that item now needs 65, its end is 75 and the shift becomes 75 + 10 − 70
                // = 15.
                shift = std::max(shift, end + gap - left);
            }
        }
    }
    QSize client = FDesignClientSize;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        const QRect& design = FItems[i].Design;
        int down = 0;
        // An item moves down by the growth of every row designed above it, whatever its column.
        for (const auto& [top, growth] : rowGrowth) {
            down += top < design.top() ? growth : 0;
        }
        const QRect placed(QPoint(design.left() + columnShift[design.left()], design.top() + down),
                           sizes[i]);
        FItems[i].Widget->setGeometry(placed);
        if (!FItems[i].Widget->isHidden()) {
            // The designed margin to the right and bottom edges is kept past each visible widget.
            // The client area only ever grows beyond its designed size.
            const int rightMargin = std::max(0, FDesignClientSize.width() - design.right() - 1);
            const int bottomMargin = std::max(0, FDesignClientSize.height() - design.bottom() - 1);
            client = client.expandedTo(
                QSize(placed.right() + 1 + rightMargin, placed.bottom() + 1 + bottomMargin));
        }
    }
    // A dialog placed for its designed size stays centred where it was, and on its screen.
    const QSize growth = client - FDialog.size();
    FDialog.setFixedSize(client);
    // Only a dialog that has been positioned is moved: half the growth is taken off each side to
    // keep its centre.
    if (FDialog.testAttribute(Qt::WA_Moved)) {
        const QRect frame =
            OuterGeometry(FDialog).translated(-growth.width() / 2, -growth.height() / 2);
        FDialog.move(WhollyInside(frame, ScreenAreaOf(frame)));
    }
}

bool TDesignedLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &FDialog &&
        (event->type() == QEvent::Show || event->type() == QEvent::FontChange ||
         event->type() == QEvent::StyleChange)) {
        Apply();
    }
    // Returning false lets the dialog still handle the event itself.
    return false;
}

} // namespace kalvio
