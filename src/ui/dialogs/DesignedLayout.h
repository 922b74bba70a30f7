// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QDialog;
class QWidget;

namespace kalvio {

// A dialog designed in pixels for the window font, grown where the font in force needs more: a
// desktop font (a platform theme's, which a dialog's children take in place of the dialog's own)
// or a larger one. Each widget keeps its designed rectangle as its least; a text grows to its
// size hint and a row to its font's height, widgets further right or down move by what grew
// before them (a column keeps its left edge in every row), and the dialog grows around them. At
// the window font the dialog is exactly as designed. It lays out again whenever the dialog is
// shown or its fonts change.
class TDesignedLayout : public QObject {
public:
    TDesignedLayout(QDialog& dialog, const QSize& designClientSize);

    static constexpr int DesignFontSize = 12;

    // `widget` at its designed place, designed for the window font at `designFontSize` pixels;
    // entries keep their designed width. A widget added again takes its new design.
    void Add(QWidget* widget, const QRect& design, int designFontSize = DesignFontSize);
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TItem {
        QWidget* Widget;
        QRect Design;
        int DesignFontSize;
    };

    QDialog& FDialog;
    QSize FDesignClientSize;
    std::vector<TItem> FItems;
};

} // namespace kalvio
