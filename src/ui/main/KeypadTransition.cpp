// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/KeypadTransition.h"

namespace kalvio {

namespace {

// H is one keypad's design height, so a layer at Y = H sits one keypad below the top of the area
// and a layer at Y = -H sits one keypad above it, out of view.
constexpr double H = KeypadLayerHeight;

// Depth moves take DepthMoveMs and run linearly.
TLayerMove Depth(TKeypadKind layer, double target) {
    return {layer, laZ, target, DepthMoveMs, false};
}

// Slides take SlideMoveMs and ease in quadratically.
TLayerMove Slide(TKeypadKind layer, double target) {
    return {layer, laY, target, SlideMoveMs, true};
}

// Picks one of four plans, from hide or show crossed with whether the function keypad shows. For
// example, hiding the numeric keypad under a shown function keypad starts it at Y = H, pushes it
// back to depth 10, and then slides it to 0, behind the function keypad.
TKeypadTransitionPlan NumericPlan(TTransitionKind kind, bool isFunctionKeypadShown) {
    TKeypadTransitionPlan plan;
    if (kind == tkHide && isFunctionKeypadShown) {
        // Recedes, then slides up behind the function keypad.
        plan.NumericY = H;
        plan.Steps = {{Depth(kkNumeric, PushedBackDepth)}, {Slide(kkNumeric, 0)}};
    } else if (kind == tkHide) {
        // With no function keypad shown, the function layer starts one keypad above, out of the
        // area.
        plan.FunctionY = -H;
        plan.NumericZ = PushedBackDepth;
        plan.Steps = {{Slide(kkNumeric, -H)}, {Depth(kkNumeric, 0)}};
    } else if (isFunctionKeypadShown) {
        // Slides down from behind the function keypad, then comes forward.
        plan.NumericZ = PushedBackDepth;
        // The window must already be at its end height, or the sliding layer would be cut off.
        plan.GrowsWindowFirst = true;
        plan.Steps = {{Slide(kkNumeric, H)}, {Depth(kkNumeric, 0)}};
    } else {
        plan.FunctionY = -H;
        plan.NumericY = -H;
        plan.NumericZ = PushedBackDepth;
        plan.GrowsWindowFirst = true;
        plan.Steps = {{Slide(kkNumeric, 0)}, {Depth(kkNumeric, 0)}};
    }
    return plan;
}

// The plan does not depend on whether the numeric keypad shows.
TKeypadTransitionPlan FunctionPlan(TTransitionKind kind) {
    TKeypadTransitionPlan plan;
    if (kind == tkHide) {
        // Recedes, then leaves upwards while the numeric keypad takes its place.
        plan.NumericY = H;
        plan.Steps = {{Depth(kkFunction, PushedBackDepth)},
                      {Slide(kkFunction, -H), Slide(kkNumeric, 0)}};
    } else {
        plan.FunctionY = -H;
        plan.FunctionZ = PushedBackDepth;
        plan.GrowsWindowFirst = true;
        // Both layers slide in the same step: the numeric keypad makes room below while the
        // function keypad comes down from -H.
        plan.Steps = {{Slide(kkNumeric, H), Slide(kkFunction, 0)}, {Depth(kkFunction, 0)}};
    }
    return plan;
}

} // namespace

// Any keypad other than kkNumeric takes the function keypad's plan.
TKeypadTransitionPlan KeypadTransitionPlan(TKeypadKind keypad, TTransitionKind kind,
                                           bool isFunctionKeypadShown) {
    return keypad == kkNumeric ? NumericPlan(kind, isFunctionKeypadShown) : FunctionPlan(kind);
}

} // namespace kalvio
