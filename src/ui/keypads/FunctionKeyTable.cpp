// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/FunctionKeyTable.h"

#include <algorithm>
#include <iterator>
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

namespace {

// One row per key of the layers: the caption where it is not the key's text (the style completes
// it with a raised text), the style, and the style while its latch is on (SHIFT and hyp light
// up); then the name for screen readers and tooltips, and the keys that do the same.
struct TFunctionKeyRow {
    TExpressionKey Key;
    const char16_t* Caption;
    const char* StyleName;
    const char* LitStyleName;
    const char16_t* Name;
    const char16_t* Shortcut;
};

constexpr TFunctionKeyRow FunctionKeyRows[] = {
    {ekShift, nullptr, "InvBtnStyle", "InvBtnPushStyle", u"シフト", u""},
    {ekCalc, nullptr, "KeyBtnStyle", nullptr, u"CALC モード", u""},
    {ekFactorial, nullptr, "KeyBtnStyle", nullptr, u"階乗", u"!"},
    {ekLParen, nullptr, "KeyBtnStyle", nullptr, u"左括弧", u"("},
    {ekRParen, nullptr, "KeyBtnStyle", nullptr, u"右括弧", u")"},
    {ekMPlus, nullptr, "KeyBtnStyle", nullptr, u"メモリーに加算", u"Ctrl+M"},
    {ekMMinus, nullptr, "KeyBtnStyle", nullptr, u"メモリーから減算", u"Shift+Ctrl+M"},
    {ekVarM, nullptr, "KeyBtnStyle", nullptr, u"メモリー呼び出し", u"M"},
    {ekMC, nullptr, "KeyBtnStyle", nullptr, u"メモリークリア", u"Shift+Ctrl+Alt+M"},
    {ekPower, nullptr, "KeyBtnStyle", nullptr, u"べき乗", u"^"},
    {ekReciprocal, u"X", "PowerReciprocalBtnStyle", nullptr, u"逆数", u""},
    {ekSqrt, nullptr, "KeyBtnStyle", nullptr, u"平方根", u""},
    {ekSquare, u"X", "Power2BtnStyle", nullptr, u"2乗", u""},
    {ekCube, u"X", "Power3BtnStyle", nullptr, u"3乗", u""},
    {ekLog10, nullptr, "KeyBtnStyle", nullptr, u"常用対数", u""},
    {ekLn, nullptr, "KeyBtnStyle", nullptr, u"自然対数", u""},
    {ekHyp, nullptr, "KeyBtnStyle", "HypBtnStyle", u"双曲線関数", u""},
    {ekSin, nullptr, "KeyBtnStyle", nullptr, u"正弦", u""},
    {ekCos, nullptr, "KeyBtnStyle", nullptr, u"余弦", u""},
    {ekTan, nullptr, "KeyBtnStyle", nullptr, u"正接", u""},
    {ekArcSin, u"sin", "TrigInvBtnStyle", nullptr, u"逆正弦", u""},
    {ekArcCos, u"cos", "TrigInvBtnStyle", nullptr, u"逆余弦", u""},
    {ekArcTan, u"tan", "TrigInvBtnStyle", nullptr, u"逆正接", u""},
    {ekSinH, nullptr, "KeyBtnStyle", nullptr, u"双曲線正弦", u""},
    {ekCosH, nullptr, "KeyBtnStyle", nullptr, u"双曲線余弦", u""},
    {ekTanH, nullptr, "KeyBtnStyle", nullptr, u"双曲線正接", u""},
    {ekArcSinH, u"sinh", "TrigInvHypBtnStyle", nullptr, u"逆双曲線正弦", u""},
    {ekArcCosH, u"cosh", "TrigInvHypBtnStyle", nullptr, u"逆双曲線余弦", u""},
    {ekArcTanH, u"tanh", "TrigInvHypBtnStyle", nullptr, u"逆双曲線正接", u""},
    {ekPi, nullptr, "KeyBtnStyle", nullptr, u"円周率", u""},
    {ekPercent, nullptr, "KeyBtnStyle", nullptr, u"パーセント", u"%"},
};

const TFunctionKeyRow* FindRow(TExpressionKey key) {
    const auto found = std::find_if(std::begin(FunctionKeyRows), std::end(FunctionKeyRows),
                                    [key](const TFunctionKeyRow& row) { return row.Key == key; });
    return found != std::end(FunctionKeyRows) ? found : nullptr;
}

} // namespace

TFunctionKeyFace FunctionKeyFace(TExpressionKey key, bool isShiftOn, bool isHypOn) {
    const TFunctionKeyRow* row = FindRow(key);
    if (row == nullptr) {
        return {KeyToText(key), "KeyBtnStyle"};
    }
    const bool isLit = (key == ekShift && isShiftOn) || (key == ekHyp && isHypOn);
    return {row->Caption != nullptr ? std::u16string(row->Caption) : KeyToText(key),
            isLit ? row->LitStyleName : row->StyleName};
}

TKeyDescription FunctionKeyDescription(TExpressionKey key) {
    const TFunctionKeyRow* row = FindRow(key);
    // A key put on the keypad by a layer of its own: its text says what it inserts.
    return row != nullptr ? TKeyDescription{row->Name, row->Shortcut}
                          : TKeyDescription{KeyToText(key), {}};
}

} // namespace kalvio
