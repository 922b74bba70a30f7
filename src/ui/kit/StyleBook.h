// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QPalette;
class QWidget;

namespace kalvio {

// The window follows the desktop: a light desktop gets our light colours, a dark one the dark
// variants of the same named styles (same hues, dark faces), in which every text keeps a contrast
// of at least 4.5:1 against what it is drawn on.
enum TLook { lkLight, lkDark };

// Dark when the palette's window is darker than its text.
TLook LookOf(const QPalette& palette);
// The look of the application's palette, which follows the desktop's.
TLook DesktopLook();

// The look of a named button style: face, pressed face, border and text colours, and the text
// the style draws raised after the caption ("2", "3", "-1" or empty).
struct TButtonStyle {
    QColor Face;
    QColor PressedFace;
    QColor Border;
    QColor Text;
    QString RaisedText;
};

// Every button style of the window by name ("CalcBtnStyle", "CalcBtn2Style", "AcBtnStyle",
// "KeyBtnStyle", "InvBtnStyle", "InvBtnPushStyle", "HypBtnStyle", the power and inverse-trig
// styles, "TopBarBtnStyle" and the panels' "HistoryPanelBtnStyle") in a look. An unknown name
// gives the "KeyBtnStyle" look. The buttons paint themselves from it: Qt's style sheets cost more
// at start than the whole window may take.
const TButtonStyle& ButtonStyle(const QString& styleName, TLook look);

// The colours of the window's surfaces, each background with the text drawn on it.
struct TWindowColours {
    QColor Window;     // the window, panels and dialogs behind their controls
    QColor WindowText; // labels on it
    QColor Base;       // the field, the result display, lists and entries
    QColor BaseText;   // text on them, the result included
    QColor RowText;    // the rows of the panels' lists
    QColor CalcLabel;  // the "CALC" label on the result display
    QColor BcdLabel;   // the "BCD" label on the result display
    QColor Selected;   // a selected list row, under BaseText
    QColor Separator;  // lines between list rows
    QColor Focus;      // the frame of the current row or the focused control
    QColor Border;     // the border of entries, at least 3:1 against the field
};

const TWindowColours& WindowColours(TLook look);

// Gives a window the look's colours as palette pairs, so that no background comes without its
// text; selection and tooltips keep the desktop's own pairs.
void ApplyWindowPalette(QWidget& window, TLook look);

// Runs `apply` with the desktop's look now and again whenever the desktop's palette changes while
// the window lives (a desktop switching to dark), then redraws the window.
void FollowDesktopLook(QWidget& window, std::function<void(TLook)> apply);

} // namespace kalvio
