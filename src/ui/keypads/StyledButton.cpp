// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/StyledButton.h"

#include "ui/kit/StyleBook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace kalvio {

namespace {

// The corner radius is in design pixels and grows with the zoom. The raised text takes 60% of the
// caption's pixel size and is lifted by 45% of the caption's ascent.
constexpr double DesignCornerRadius = 3;
constexpr double RaisedTextSize = 0.6;
constexpr double RaisedTextLift = 0.45;

} // namespace

TStyledButton::TStyledButton(const QString& objectName, const QString& styleName, QWidget* parent)
    : QPushButton(parent), FStyleName(styleName) {
    setObjectName(objectName);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void TStyledButton::SetStyleName(const QString& styleName) {
    // The button repaints only when the name really changes. An unknown name paints as
    // KeyBtnStyle, which is ButtonStyle's fallback.
    if (styleName != FStyleName) {
        FStyleName = styleName;
        update();
    }
}

QString TStyledButton::RaisedText() const {
    // A style row has one raised text for both looks, so reading the light book gives the right
    // text whatever the desktop look is.
    return ButtonStyle(FStyleName, lkLight).RaisedText;
}

void TStyledButton::Describe(const QString& name, const QString& shortcut) {
    setAccessibleName(name);
    // The shortcut is added only when it tells something more: the key "0" with shortcut "0" gets
    // the tooltip "0", while DEL gets its name followed by "(Backspace)".
    const bool saysMore = !shortcut.isEmpty() && shortcut != name;
    setToolTip(saysMore ? QStringLiteral("%1 (%2)").arg(name, shortcut) : name);
}

void TStyledButton::SetLatchState(bool isLatch, bool isOn) {
    setCheckable(isLatch);
    setChecked(isLatch && isOn);
}

void TStyledButton::SetOutlineScale(double scale) {
    FOutlineScale = scale;
    update();
}

void TStyledButton::paintEvent(QPaintEvent* /*event*/) {
    const TButtonStyle& style = ButtonStyle(FStyleName, DesktopLook());
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The pen is at least one pixel wide, and the face is inset by half of it so the stroke stays
    // inside the widget: at zoom 2 the border is 2 and the inset is 1.
    const double border = std::max(1.0, FOutlineScale);
    const QRectF face = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    const double radius = DesignCornerRadius * FOutlineScale;
    painter.setPen(QPen(style.Border, border));
    painter.setBrush(isDown() ? style.PressedFace : style.Face);
    painter.drawRoundedRect(face, radius, radius);

    painter.setPen(style.Text);
    painter.setFont(font());
    if (style.RaisedText.isEmpty()) {
        painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, text());
        return;
    }
    DrawCaptionWithRaisedText(painter, face, style.RaisedText);
}

void TStyledButton::DrawCaptionWithRaisedText(QPainter& painter, const QRectF& face,
                                              const QString& raised) const {
    const QString caption = text();
    const QFont captionFont = font();
    QFont raisedFont = captionFont;
    // A 20 px caption gets a 12 px raised text, and the size never drops below 1.
    raisedFont.setPixelSize(
        std::max(1, static_cast<int>(captionFont.pixelSize() * RaisedTextSize)));
    const QFontMetricsF captionMetrics(captionFont);
    const double captionWidth = captionMetrics.horizontalAdvance(caption);
    const double raisedWidth = QFontMetricsF(raisedFont).horizontalAdvance(raised);
    // Caption and raised text are centred together as one run, and the baseline puts the caption's
    // ascent-to-descent span on the face's vertical centre.
    const double left = face.center().x() - (captionWidth + raisedWidth) / 2;
    const double baseline =
        face.center().y() + (captionMetrics.ascent() - captionMetrics.descent()) / 2;
    painter.drawText(QPointF(left, baseline), caption);
    painter.setFont(raisedFont);
    painter.drawText(
        QPointF(left + captionWidth, baseline - captionMetrics.ascent() * RaisedTextLift), raised);
}

} // namespace kalvio
