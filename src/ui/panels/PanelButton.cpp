// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/PanelButton.h"

#include "ui/kit/StyleBook.h"

#include <QPainter>

namespace kalvio {

TPanelButton::TPanelButton(const QString& objectName, QWidget* parent)
    : TStyledButton(objectName, QStringLiteral("HistoryPanelBtnStyle"), parent) {}

void TPanelButton::paintEvent(QPaintEvent* event) {
    TStyledButton::paintEvent(event);
    if (!isEnabled()) {
        // The panel's background, laid over a disabled button.
        QColor veil = WindowColours(DesktopLook()).Window;
        veil.setAlpha(160);
        QPainter painter(this);
        painter.fillRect(rect(), veil);
    }
}

} // namespace kalvio
