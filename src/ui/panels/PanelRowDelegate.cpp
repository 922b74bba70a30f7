// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/PanelRowDelegate.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"

#include <QFontMetrics>
#include <QPainter>

namespace kalvio {

namespace {

// The floor for shrinking: a result that is still too wide at this size is drawn at 8 pixels
// anyway.
constexpr int SmallestResultFontSize = 8;

// A result is never cut: a wide one is drawn smaller until it fits, as the result display does.
QFont FittedFont(QFont font, const QString& text, int width) {
    // Tries the font's own pixel size first, then one pixel smaller each time. From 15, it tries
    // sizes down to 9 and stops at the first that fits; if none fits, it uses 8.
    for (int size = font.pixelSize(); size > SmallestResultFontSize; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) {
            return font;
        }
    }
    font.setPixelSize(SmallestResultFontSize);
    return font;
}

} // namespace

TPanelRowDelegate::TPanelRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), FRowHeight(rowHeight) {}

void TPanelRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const TWindowColours& colours = WindowColours(DesktopLook());
    const QRect row = option.rect;
    painter->save();
    // Selected rows are filled with the selection colour, all other rows with the base colour.
    painter->fillRect(row, option.state.testFlag(QStyle::State_Selected) ? colours.Selected
                                                                         : colours.Base);
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->setPen(colours.Focus);
        // The rectangle is shrunk by one pixel on the right and two at the bottom. This keeps its
        // outline inside the row and clear of the separator on the row's last pixel line.
        painter->drawRect(row.adjusted(0, 0, -1, -2));
    }
    painter->setPen(colours.Separator);
    painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());

    // Boldness comes from the model's FontRole. A model that gives no font yields a default QFont,
    // which is not bold.
    QFont font = UiFont(FontSize, index.data(Qt::FontRole).value<QFont>().bold());
    painter->setPen(colours.RowText);
    // The text area leaves out the side margins and the separator line at the bottom.
    const QRect content = row.adjusted(TextMargin, 0, -TextMargin, -1);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QVariant result = index.data(ResultTextRole);
    // A row with a result keeps its text in the top 21 pixels of the text area. A row without one
    // uses the whole area, vertically centred.
    const QRect firstLine = result.isValid()
                                ? content.adjusted(0, 0, 0, ExpressionLineHeight - content.height())
                                : content;
    painter->setFont(font);
    painter->drawText(firstLine, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, firstLine.width()));
    if (result.isValid()) {
        const QString resultText = result.toString();
        // The result takes everything below the 21-pixel expression line.
        const QRect secondLine = content.adjusted(0, ExpressionLineHeight, 0, 0);
        painter->setFont(FittedFont(font, resultText, secondLine.width()));
        painter->drawText(secondLine, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                          resultText);
    }
    painter->restore();
}

QSize TPanelRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& /*index*/) const {
    // The height is fixed whatever the row's content; the list's uniform item sizes depend on
    // that.
    return {option.rect.width(), FRowHeight};
}

} // namespace kalvio
