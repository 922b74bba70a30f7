// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keypads/FunctionKeyTable.h"

#include "engine/FunctionTable.h"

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

// One row per key of the layers that is no function key (a function key's face is in its row of
// FunctionRows): the caption where it is not the key's text (the style completes it with a
// raised text), the style, and the style while its latch is on (SHIFT and hyp light up); then
// the name for screen readers and tooltips, and the keys that do the same.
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
    {ekSquare, u"X", "Power2BtnStyle", nullptr, u"2乗", u""},
    {ekCube, u"X", "Power3BtnStyle", nullptr, u"3乗", u""},
    {ekHyp, nullptr, "KeyBtnStyle", "HypBtnStyle", u"双曲線関数", u""},
    {ekPi, nullptr, "KeyBtnStyle", nullptr, u"円周率", u""},
    {ekPercent, nullptr, "KeyBtnStyle", nullptr, u"パーセント", u"%"},
};

const TFunctionKeyRow* FindRow(TExpressionKey key) {
    const auto found = std::find_if(std::begin(FunctionKeyRows), std::end(FunctionKeyRows),
                                    [key](const TFunctionKeyRow& row) { return row.Key == key; });
    return found != std::end(FunctionKeyRows) ? found : nullptr;
}

// The face of a function key, or the plain face of a key that has no row at all.
TKeypadFace FunctionFace(TExpressionKey key) {
    const TFunctionRow* row = FindFunctionRow(key);
    return row != nullptr ? row->Face : TKeypadFace{};
}

std::u16string CaptionOr(const char16_t* caption, TExpressionKey key) {
    return caption != nullptr ? std::u16string(caption) : KeyToText(key);
}

} // namespace

TFunctionKeyFace FunctionKeyFace(TExpressionKey key, bool isShiftOn, bool isHypOn) {
    if (const TFunctionKeyRow* row = FindRow(key)) {
        const bool isLit = (key == ekShift && isShiftOn) || (key == ekHyp && isHypOn);
        return {CaptionOr(row->Caption, key), isLit ? row->LitStyleName : row->StyleName};
    }
    const TKeypadFace face = FunctionFace(key);
    return {CaptionOr(face.Caption, key), face.StyleName};
}

TKeyDescription FunctionKeyDescription(TExpressionKey key) {
    if (const TFunctionKeyRow* row = FindRow(key)) {
        return {row->Name, row->Shortcut};
    }
    // A key put on the keypad by a layer of its own: its text says what it inserts.
    return {CaptionOr(FunctionFace(key).Name, key), {}};
}

} // namespace kalvio
