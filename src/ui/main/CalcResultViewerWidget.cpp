// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/CalcResultViewerWidget.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"

#include <QFontMetrics>
#include <QPainter>

namespace kalvio {

namespace {

// Pixels left free above and below the text; a control under 10 pixels high gets a text rectangle
// of height 0.
constexpr int VerticalInset = 5;

} // namespace

TCalcResultViewerWidget::TCalcResultViewerWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CalcResultViewer"));
    // The display has no family of its own: it takes the window's, so that digits look the same
    // in the field, on the keys and here.
    setFont(UiFont(DesignFontSize, true));
    setAccessibleDescription(QStringLiteral("計算結果"));
}

void TCalcResultViewerWidget::Repaint() {
    update();
    const QString text = ShownText();
    // Setting the name tells the accessibility bus that it changed.
    if (text != accessibleName()) {
        setAccessibleName(text);
    }
    UpdateToolTip(text);
}

QString TCalcResultViewerWidget::ShownText() {
    return QString::fromStdU16String(Viewer().DisplayText());
}

QRect TCalcResultViewerWidget::TextRect() const {
    return QRect(0, VerticalInset, width(), std::max(0, height() - 2 * VerticalInset));
}

int TCalcResultViewerWidget::FittedFontPixelSize(const QString& text) const {
    const int available = TextRect().width();
    QFont candidate = font();
    // Tries each size from 18 down to 10 and takes the first whose advance fits the width; when
    // none fits, the result is 9. No size below 9 is tried.
    for (int size = DesignFontSize; size > SmallestFontSize; --size) {
        candidate.setPixelSize(size);
        if (QFontMetrics(candidate).horizontalAdvance(text) <= available) {
            return size;
        }
    }
    return SmallestFontSize;
}

QString TCalcResultViewerWidget::DrawnText(const QString& text) const {
    QFont smallest = font();
    smallest.setPixelSize(SmallestFontSize);
    // Elided at the smallest size, so a text that fits at 9 pixels stays whole and only a longer
    // one loses its start.
    return QFontMetrics(smallest).elidedText(text, Qt::ElideLeft, TextRect().width());
}

void TCalcResultViewerWidget::UpdateToolTip(const QString& text) {
    setToolTip(DrawnText(text) != text ? text : QString());
}

void TCalcResultViewerWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new width can make the text fit or stop fitting, so the tooltip is worked out again.
    UpdateToolTip(ShownText());
}

void TCalcResultViewerWidget::paintEvent(QPaintEvent* /*event*/) {
    // The font size is fitted to the drawn, possibly elided text. The colour is looked up on each
    // paint, so a change of desktop look shows at the next repaint.
    const QString text = DrawnText(ShownText());
    QFont textFont = font();
    textFont.setPixelSize(FittedFontPixelSize(text));
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont);
    painter.setPen(WindowColours(DesktopLook()).BaseText);
    painter.drawText(TextRect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

} // namespace kalvio
