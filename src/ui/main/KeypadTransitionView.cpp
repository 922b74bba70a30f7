// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/KeypadTransitionView.h"

#include <QPainter>

namespace kalvio {

namespace {

// At the full depth a layer is drawn at 94 % of its size and a quarter darker.
constexpr double ShrinkPerDepth = 0.006;
// At depth 10 the overlay's alpha is 255 × 0.025 × 10 = 63.75, truncated to 63.
constexpr double ShadePerDepth = 0.025;

} // namespace

TKeypadTransitionView::TKeypadTransitionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NumericViewport"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Stays hidden until a transition shows it over the keypads.
    hide();
}

void TKeypadTransitionView::SetLayers(const QPixmap& functionImage, const QPixmap& numericImage,
                                      double scale) {
    FFunctionImage = functionImage;
    FNumericImage = numericImage;
    FScale = scale;
}

// Sets only the starting positions. The moves themselves are driven through the properties named
// by PropertyName.
void TKeypadTransitionView::Start(const TKeypadTransitionPlan& plan) {
    FFunctionY = plan.FunctionY;
    FFunctionZ = plan.FunctionZ;
    FNumericY = plan.NumericY;
    FNumericZ = plan.NumericZ;
    update();
}

// Each setter schedules a repaint, so an animation that writes the property redraws every frame.
void TKeypadTransitionView::SetFunctionY(qreal y) {
    FFunctionY = y;
    update();
}

void TKeypadTransitionView::SetFunctionZ(qreal z) {
    FFunctionZ = z;
    update();
}

void TKeypadTransitionView::SetNumericY(qreal y) {
    FNumericY = y;
    update();
}

void TKeypadTransitionView::SetNumericZ(qreal z) {
    FNumericZ = z;
    update();
}

// The strings must match the Q_PROPERTY names declared for the class, or an animation would
// address no property.
const char* TKeypadTransitionView::PropertyName(TKeypadKind layer, TLayerAxis axis) {
    if (layer == kkFunction) {
        return axis == laY ? "functionY" : "functionZ";
    }
    return axis == laY ? "numericY" : "numericZ";
}

void TKeypadTransitionView::DrawLayer(QPainter& painter, const QPixmap& image, qreal y,
                                      qreal z) const {
    if (image.isNull()) {
        return;
    }
    // Sizes are taken device-independent so that the layout is the same at any pixel ratio, while
    // the source rectangle below is in device pixels so the whole snapshot is drawn.
    const QSizeF full = image.deviceIndependentSize();
    // factor = 1 − 0.006 × z, 0.94 at depth 10. The shrunk image stays centred on its full-size
    // box. For example, a 300-wide snapshot at z = 10 becomes 282 wide, inset 9 on each side. Y is
    // in design pixels and is scaled by the zoom factor.
    const double factor = 1.0 - ShrinkPerDepth * z;
    const QRectF target((full.width() - full.width() * factor) / 2,
                        y * FScale + (full.height() - full.height() * factor) / 2,
                        full.width() * factor, full.height() * factor);
    painter.drawPixmap(target, image, QRectF(image.rect()));
    // A layer in the plane (z = 0) is left unshaded.
    if (z > 0) {
        painter.fillRect(target, QColor(0, 0, 0, static_cast<int>(255 * ShadePerDepth * z)));
    }
}

void TKeypadTransitionView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), palette().window());
    // The layer further back is drawn first.
    if (FFunctionZ >= FNumericZ) {
        DrawLayer(painter, FFunctionImage, FFunctionY, FFunctionZ);
        DrawLayer(painter, FNumericImage, FNumericY, FNumericZ);
    } else {
        DrawLayer(painter, FNumericImage, FNumericY, FNumericZ);
        DrawLayer(painter, FFunctionImage, FFunctionY, FFunctionZ);
    }
}

} // namespace kalvio
