// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/FunctionKeyTable.h"

#include <utility>

namespace kalvio {

TFunctionKeyLayers DefaultFunctionKeyLayers() {
    TFunctionKeyLayers layers;
    layers.Normal = {ekShift, ekCalc, ekFactorial, ekLParen,     ekRParen, ekMPlus,  ekMMinus,
                     ekVarM,  ekMC,   ekPower,     ekReciprocal, ekSqrt,   ekSquare, ekLog10,
                     ekLn,    ekHyp,  ekSin,       ekCos,        ekTan,    ekPi};
    layers.Shift = layers.Normal;
    layers.Hyp = layers.Normal;
    layers.ShiftHyp = layers.Normal;

    const auto set = [](auto& layer, int number, TExpressionKey key) { layer[number - 1] = key; };
    set(layers.Shift, 13, ekCube);
    set(layers.Shift, 17, ekArcSin);
    set(layers.Shift, 18, ekArcCos);
    set(layers.Shift, 19, ekArcTan);
    set(layers.Shift, 20, ekPercent);
    set(layers.Hyp, 17, ekSinH);
    set(layers.Hyp, 18, ekCosH);
    set(layers.Hyp, 19, ekTanH);
    set(layers.ShiftHyp, 13, ekCube);
    set(layers.ShiftHyp, 17, ekArcSinH);
    set(layers.ShiftHyp, 18, ekArcCosH);
    set(layers.ShiftHyp, 19, ekArcTanH);
    set(layers.ShiftHyp, 20, ekPercent);
    return layers;
}

TFunctionKeyFace FunctionKeyFace(TExpressionKey key, bool isShiftOn, bool isHypOn) {
    switch (key) {
    case ekShift:
        return {KeyToText(key), isShiftOn ? "InvBtnPushStyle" : "InvBtnStyle"};
    case ekHyp:
        return {KeyToText(key), isHypOn ? "HypBtnStyle" : "KeyBtnStyle"};
    case ekSquare:
        return {u"X", "Power2BtnStyle"};
    case ekCube:
        return {u"X", "Power3BtnStyle"};
    case ekReciprocal:
        return {u"X", "PowerReciprocalBtnStyle"};
    case ekArcSin:
        return {u"sin", "TrigInvBtnStyle"};
    case ekArcCos:
        return {u"cos", "TrigInvBtnStyle"};
    case ekArcTan:
        return {u"tan", "TrigInvBtnStyle"};
    case ekArcSinH:
        return {u"sinh", "TrigInvHypBtnStyle"};
    case ekArcCosH:
        return {u"cosh", "TrigInvHypBtnStyle"};
    case ekArcTanH:
        return {u"tanh", "TrigInvHypBtnStyle"};
    default:
        return {KeyToText(key), "KeyBtnStyle"};
    }
}

TKeyDescription FunctionKeyDescription(TExpressionKey key) {
    switch (key) {
    case ekShift:
        return {u"シフト", {}};
    case ekCalc:
        return {u"CALC モード", {}};
    case ekFactorial:
        return {u"階乗", u"!"};
    case ekLParen:
        return {u"左括弧", u"("};
    case ekRParen:
        return {u"右括弧", u")"};
    case ekMPlus:
        return {u"メモリーに加算", u"Ctrl+M"};
    case ekMMinus:
        return {u"メモリーから減算", u"Shift+Ctrl+M"};
    case ekVarM:
        return {u"メモリー呼び出し", u"M"};
    case ekMC:
        return {u"メモリークリア", u"Shift+Ctrl+Alt+M"};
    case ekPower:
        return {u"べき乗", u"^"};
    case ekReciprocal:
        return {u"逆数", {}};
    case ekSqrt:
        return {u"平方根", {}};
    case ekSquare:
        return {u"2乗", {}};
    case ekCube:
        return {u"3乗", {}};
    case ekLog10:
        return {u"常用対数", {}};
    case ekLn:
        return {u"自然対数", {}};
    case ekHyp:
        return {u"双曲線関数", {}};
    case ekSin:
        return {u"正弦", {}};
    case ekCos:
        return {u"余弦", {}};
    case ekTan:
        return {u"正接", {}};
    case ekArcSin:
        return {u"逆正弦", {}};
    case ekArcCos:
        return {u"逆余弦", {}};
    case ekArcTan:
        return {u"逆正接", {}};
    case ekSinH:
        return {u"双曲線正弦", {}};
    case ekCosH:
        return {u"双曲線余弦", {}};
    case ekTanH:
        return {u"双曲線正接", {}};
    case ekArcSinH:
        return {u"逆双曲線正弦", {}};
    case ekArcCosH:
        return {u"逆双曲線余弦", {}};
    case ekArcTanH:
        return {u"逆双曲線正接", {}};
    case ekPi:
        return {u"円周率", {}};
    case ekPercent:
        return {u"パーセント", u"%"};
    default:
        // A key put on the keypad by a layer of its own: its text says what it inserts.
        return {KeyToText(key), {}};
    }
}

} // namespace kalvio
