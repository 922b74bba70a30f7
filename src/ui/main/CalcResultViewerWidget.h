// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/ResultDisplay.h"

#include <QString>
#include <QWidget>

namespace kalvio {

// The result display: draws what the formatter gives (the value text, an error word or a free
// text) right-aligned and vertically centred. A text wider than the control is drawn with a
// smaller font until it fits, but never below a readable size: a text that does not fit even
// then shows its end after an ellipsis, and the whole text is its tooltip (Copy copies it all).
// Screen readers read the shown text as its name, since a painted text is otherwise invisible to
// them.
class TCalcResultViewerWidget : public QWidget, public TResultDisplay {
    Q_OBJECT

public:
    static constexpr int DesignFontSize = 18;
    static constexpr int SmallestFontSize = 9;

    explicit TCalcResultViewerWidget(QWidget* parent);

    // The text a paint draws now (has the formatter's side effects, as a paint does).
    QString ShownText();
    // The pixel size the text is drawn with: the design size, or less for a text that would not
    // fit the width.
    int FittedFontPixelSize(const QString& text) const;
    // `text` as drawn: whole, or its end after an ellipsis where it does not fit at the smallest
    // size.
    QString DrawnText(const QString& text) const;

    // Redraws, and gives screen readers the text now shown as the display's name.
    void Repaint() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The whole text as the tooltip while it is shortened.
    void UpdateToolTip(const QString& text);
    QRect TextRect() const;
};

} // namespace kalvio
