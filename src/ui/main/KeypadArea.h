// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/main/KeypadTransition.h"

class QWidget;

namespace kalvio {

class TFunctionKeyFrame;
class TKeypadTransitionView;
class TNumericKeyFrame;

// The two keypads under the calculator's field: which of them show, their zoom step, and the
// animated transition when one is shown or hidden. The window's client size follows from them:
// the area sets it, as the keypads are what makes the window grow and shrink.
class TKeypadArea {
public:
    static constexpr double RowHeight = 165; // one keypad at zoom step 0

    // The keypads become children of `window`, placed below its first `top` pixels; the
    // client is `designWidth` wide at step 0.
    TKeypadArea(QWidget& window, int top, int designWidth);

    TFunctionKeyFrame& FunctionKeys() const { return *FFunctionKeyFrame; }
    TNumericKeyFrame& NumericKeys() const { return *FNumericKeyFrame; }
    bool IsFunctionPanel() const { return FIsFunctionPanel; }
    bool IsNumberPanel() const { return FIsNumberPanel; }
    int ScaleNumber() const { return FScaleNumber; }
    // A design length at the zoom step, computed as length × (20 + step) / 20 so that a half
    // pixel is exact and rounds to the even neighbour as intended.
    double Scaled(double designLength) const { return designLength * (20 + FScaleNumber) / 20.0; }
    // Rounds to the nearest integer, halves to the even neighbour.
    static int RoundEven(double value);

    void SetScaleNumber(int scaleNumber);
    // Shows the keypads as stored, at once.
    void SetPanels(bool isFunctionPanel, bool isNumberPanel);
    // Shows or hides one keypad, animated while the window is visible; false (and nothing
    // changes) while a transition runs.
    bool Toggle(TKeypadKind keypad);
    // Off: keypads appear and disappear at once (the tests use this).
    void SetIsTransitionAnimated(bool isAnimated) { FIsTransitionAnimated = isAnimated; }

private:
    void Layout();
    void SetClientHeight(double height);
    void Animate(TKeypadKind keypad, TTransitionKind kind);

    QWidget& FWindow;
    int FTop;
    int FDesignWidth;
    TFunctionKeyFrame* FFunctionKeyFrame;
    TNumericKeyFrame* FNumericKeyFrame;
    TKeypadTransitionView* FTransitionView;
    int FScaleNumber = 0;
    bool FIsFunctionPanel = true;
    bool FIsNumberPanel = true;
    bool FIsTransitionAnimated = true;
    bool FIsTransitioning = false;
};

} // namespace kalvio
