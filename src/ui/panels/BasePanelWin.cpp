// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/BasePanelWin.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/panels/PanelListView.h"

#include <QVBoxLayout>
#include <optional>

namespace kalvio {

TBasePanelForm::TBasePanelForm(const QString& caption, const TPanelGeometryKeys& keys,
                               const QSize& designSize, QWidget* owner)
    : QWidget(owner, Qt::Tool), FKeys(keys) {
    setWindowTitle(caption);
    FollowDesktopLook(*this, [this](TLook look) { ApplyWindowPalette(*this, look); });
    setAutoFillBackground(true);
    setFont(UiFont(12));
    resize(designSize);
}

void TBasePanelForm::SetFrame(QWidget* frame) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // A screen reader names the list after its panel.
    if (auto* list = frame->findChild<TPanelListView*>()) {
        const QString name = windowTitle() + QStringLiteral("の一覧");
        list->setAccessibleName(name);
        list->setToolTip(name);
    }
}

bool TBasePanelForm::PlaceStored(const QMargins& frame) {
    if (FAppData == nullptr) {
        return false;
    }
    const TAppData& stored = *FAppData;
    if (stored.*FKeys.Width <= 0 || stored.*FKeys.Height <= 0) {
        return false;
    }
    const QSize size = ClampedSize(stored.*FKeys.Width, stored.*FKeys.Height, AvailableDesktop());
    resize(size);
    const std::optional<QPoint> place =
        PlaceWhollyOnScreen(stored.*FKeys.Left, stored.*FKeys.Top, size.grownBy(frame));
    if (place) {
        move(*place);
    }
    return place.has_value();
}

void TBasePanelForm::StoreState(TAppData& appData) const {
    appData.*FKeys.IsOpen = isVisible();
    if (isVisible()) {
        StoreGeometry(appData);
    }
}

void TBasePanelForm::StoreGeometry(TAppData& appData) const {
    appData.*FKeys.Left = pos().x();
    appData.*FKeys.Top = pos().y();
    appData.*FKeys.Width = width();
    appData.*FKeys.Height = height();
}

void TBasePanelForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit VisibilityChanged(true);
}

void TBasePanelForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (FAppData != nullptr) {
        StoreGeometry(*FAppData);
    }
    emit VisibilityChanged(false);
}

} // namespace kalvio
