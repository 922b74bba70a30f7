// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/KeypadArea.h"

#include "ui/keypads/FunctionKeyFrm.h"
#include "ui/keypads/NumericKeyFrm.h"
#include "ui/main/KeypadTransitionView.h"

#include <QEventLoop>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <cmath>

namespace kalvio {

TKeypadArea::TKeypadArea(QWidget& window, int top, int designWidth)
    : FWindow(window), FTop(top), FDesignWidth(designWidth),
      FFunctionKeyFrame(new TFunctionKeyFrame(&window)),
      FNumericKeyFrame(new TNumericKeyFrame(&window)),
      FTransitionView(new TKeypadTransitionView(&window)) {}

// std::lrint rounds to the nearest integer, taking the even one for halves under the default
// rounding mode: 2.5 gives 2 and 3.5 gives 4.
int TKeypadArea::RoundEven(double value) {
    return static_cast<int>(std::lrint(value));
}

void TKeypadArea::SetScaleNumber(int scaleNumber) {
    FScaleNumber = scaleNumber;
    // Each scale step adds 5 per cent, so scale number 2 gives 1.1. The transition view is sized
    // to cover two rows at that scale.
    const double scale = 1.0 + 0.05 * FScaleNumber;
    FFunctionKeyFrame->SetScale(scale);
    FNumericKeyFrame->SetScale(scale);
    FTransitionView->setGeometry(0, FTop, RoundEven(Scaled(FDesignWidth)),
                                 RoundEven(Scaled(2 * RowHeight)));
    Layout();
}

void TKeypadArea::SetPanels(bool isFunctionPanel, bool isNumberPanel) {
    FIsFunctionPanel = isFunctionPanel;
    FIsNumberPanel = isNumberPanel;
    Layout();
}

bool TKeypadArea::Toggle(TKeypadKind keypad) {
    // A toggle that arrives while a transition runs is refused and returns false, leaving the
    // panels as they are.
    if (FIsTransitioning) {
        return false;
    }
    bool& isShown = keypad == kkFunction ? FIsFunctionPanel : FIsNumberPanel;
    // Animate sees the panels as they were before the toggle and returns only when the transition
    // has ended. The flag flips after that, and Layout then shows the frames in their new state
    // and sets the final height.
    Animate(keypad, isShown ? tkHide : tkShow);
    isShown = !isShown;
    Layout();
    return true;
}

void TKeypadArea::Layout() {
    FFunctionKeyFrame->move(0, FTop);
    FFunctionKeyFrame->setVisible(FIsFunctionPanel);
    // The numeric keypad sits one scaled row lower when the function keypad is shown above it.
    const double numericTop = FTop + (FIsFunctionPanel ? Scaled(RowHeight) : 0);
    FNumericKeyFrame->move(0, RoundEven(numericTop));
    FNumericKeyFrame->setVisible(FIsNumberPanel);
    const int shown = (FIsFunctionPanel ? 1 : 0) + (FIsNumberPanel ? 1 : 0);
    SetClientHeight(FTop + Scaled(shown * RowHeight));
}

void TKeypadArea::SetClientHeight(double height) {
    FWindow.setFixedSize(RoundEven(Scaled(FDesignWidth)), RoundEven(height));
}

void TKeypadArea::Animate(TKeypadKind keypad, TTransitionKind kind) {
    // There is no transition when animation is off, for a negative scale number, or while the
    // window is hidden; Toggle then only lays out the new state.
    if (!FIsTransitionAnimated || FScaleNumber < 0 || !FWindow.isVisible()) {
        return;
    }
    FIsTransitioning = true;
    const double scale = 1.0 + 0.05 * FScaleNumber;
    const bool showsFunction = FIsFunctionPanel || keypad == kkFunction;
    const bool showsNumeric = FIsNumberPanel || keypad == kkNumeric;
    // The keypads shown before the toggle, plus the one being toggled, are grabbed while still
    // visible and only then hidden behind the view.
    FTransitionView->SetLayers(showsFunction ? FFunctionKeyFrame->grab() : QPixmap(),
                               showsNumeric ? FNumericKeyFrame->grab() : QPixmap(), scale);
    const TKeypadTransitionPlan plan = KeypadTransitionPlan(keypad, kind, FIsFunctionPanel);
    FTransitionView->Start(plan);
    FFunctionKeyFrame->hide();
    FNumericKeyFrame->hide();
    FTransitionView->raise();
    FTransitionView->show();
    // A growing plan sets the height for every row the transition involves before the motion
    // starts. Otherwise the window keeps its height until Layout runs after the transition.
    if (plan.GrowsWindowFirst) {
        const int shownAfter = (showsFunction ? 1 : 0) + (showsNumeric ? 1 : 0);
        SetClientHeight(FTop + Scaled(shownAfter * RowHeight));
    }

    QSequentialAnimationGroup sequence;
    for (const std::vector<TLayerMove>& step : plan.Steps) {
        // Every group and animation is a child of the sequence held on the stack, and is freed
        // with it on return.
        auto* together = new QParallelAnimationGroup(&sequence);
        for (const TLayerMove& move : step) {
            auto* animation = new QPropertyAnimation(
                FTransitionView, TKeypadTransitionView::PropertyName(move.Layer, move.Axis),
                together);
            animation->setEndValue(move.Target);
            animation->setDuration(move.DurationMs);
            animation->setEasingCurve(move.IsQuadraticEaseIn ? QEasingCurve::InQuad
                                                             : QEasingCurve::Linear);
            together->addAnimation(animation);
        }
        sequence.addAnimation(together);
    }
    // The transition runs to its end before the action returns; input waits meanwhile.
    QEventLoop loop;
    QObject::connect(&sequence, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
    sequence.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    FTransitionView->hide();
    // The snapshots are dropped, so the view holds no pixmaps between transitions.
    FTransitionView->SetLayers(QPixmap(), QPixmap(), scale);
    FIsTransitioning = false;
}

} // namespace kalvio
