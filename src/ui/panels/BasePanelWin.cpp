// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/BasePanelWin.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/UiFont.h"
#include "ui/kit/WindowPlacement.h"
#include "ui/panels/PanelListView.h"

#include <QVBoxLayout>
#include <optional>

namespace kalvio {

// A Qt::Tool window above its owner. Its palette follows the desktop's look as it changes, and it
// keeps its design size until PlaceStored resizes it.
TBasePanelForm::TBasePanelForm(const QString& caption, const QSize& designSize, QWidget* owner)
    : QWidget(owner, Qt::Tool) {
    setWindowTitle(caption);
    FollowDesktopLook(*this, [this](TLook look) { ApplyWindowPalette(*this, look); });
    setAutoFillBackground(true);
    setFont(UiFont(12));
    resize(designSize);
}

// The layout takes the frame as a child and, with zero margins, makes it fill the window. A list
// is named after the title, for example "式の一覧".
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
    // A missing or non-positive stored size counts as nothing stored, and the window keeps its
    // design size and the platform's place.
    if (FStored == nullptr || FStored->Width <= 0 || FStored->Height <= 0) {
        return false;
    }
    const QSize size = ClampedSize(FStored->Width, FStored->Height, AvailableDesktop());
    resize(size);
    // The check uses the size grown by the frame's margins, so the frame must fit on a screen too
    // and not just the client area.
    const std::optional<QPoint> place =
        PlaceWhollyOnScreen(FStored->Left, FStored->Top, size.grownBy(frame));
    if (place) {
        move(*place);
    }
    // When no place fits, the stored size is still applied and only the position is left to the
    // platform.
    return place.has_value();
}

void TBasePanelForm::StoreState() const {
    if (FStored == nullptr) {
        return;
    }
    // IsOpen is written even for a hidden window. The geometry of a hidden window was already
    // stored by hideEvent when it hid.
    FStored->IsOpen = isVisible();
    if (isVisible()) {
        StoreGeometry();
    }
}

void TBasePanelForm::StoreGeometry() const {
    if (FStored != nullptr) {
        *FStored = {FStored->IsOpen, pos().x(), pos().y(), width(), height()};
    }
}

void TBasePanelForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit VisibilityChanged(true);
}

void TBasePanelForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Every hide stores the geometry, including one by the close box, so the window reopens where
    // it was last seen.
    StoreGeometry();
    emit VisibilityChanged(false);
}

} // namespace kalvio
