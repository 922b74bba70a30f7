// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ExpressionKey.h"

#include "engine/FunctionTable.h"

#include <array>

namespace kalvio {

namespace {

// Builds, at compile time, a text for every key value up to ekAddedFunctionEnd, so the table has
// one slot per key and KeyTextView can index it directly. Markers and token classes keep the empty
// text they start with.
constexpr std::array<std::u16string_view, ekAddedFunctionEnd + 1> MakeKeyTexts() {
    std::array<std::u16string_view, ekAddedFunctionEnd + 1> texts{};
    for (auto& text : texts) {
        text = u"";
    }
    texts[ekShift] = u"SHIFT";
    texts[ekCalc] = u"CALC";
    texts[ekHyp] = u"hyp";
    texts[ekMPlus] = u"M+";
    texts[ekMMinus] = u"M-";
    texts[ekMC] = u"MC";
    texts[ekPlus] = u"+";
    texts[ekMinus] = u"-";
    texts[ekEnter] = u"=";
    texts[ekQuestion] = u"?";
    // Store-to keys read with a leading space, so a store appends to the expression before it.
    texts[ekStoA] = u" \u2192 A";
    texts[ekStoB] = u" \u2192 B";
    texts[ekStoC] = u" \u2192 C";
    texts[ekStoD] = u" \u2192 D";
    texts[ekStoE] = u" \u2192 E";
    texts[ekStoF] = u" \u2192 F";
    texts[ekStoM] = u" \u2192 M";
    texts[ekStoX] = u" \u2192 X";
    texts[ekStoY] = u" \u2192 Y";
    texts[ekStoUserConst1] = u" \u2192 k1";
    texts[ekStoUserConst2] = u" \u2192 k2";
    texts[ekStoUserConst3] = u" \u2192 k3";
    texts[ekStoUserConst4] = u" \u2192 k4";
    texts[ekRParen] = u")";
    texts[ekComma] = u",";
    texts[ekPowerRoot] = u"\u221A";
    texts[ekFactorial] = u"!";
    texts[ekPercent] = u"%";
    texts[ekDms] = u"\u00B0";
    texts[ekPol] = u"Pol(";
    texts[ekRec] = u"Rec(";
    texts[ekPower] = u"^";
    texts[ekSquare] = u"\u00B2";
    texts[ekCube] = u"\u00B3";
    texts[ekReciprocal] = u"^(-1)";
    texts[ekAdd] = u"+";
    texts[ekSub] = u"-";
    texts[ekMulti] = u"\u00D7";
    texts[ekDiv] = u"\u00F7";
    texts[ekQuotient] = u"DIV";
    texts[ekMod] = u"MOD";
    texts[ek0] = u"0";
    texts[ek1] = u"1";
    texts[ek2] = u"2";
    texts[ek3] = u"3";
    texts[ek4] = u"4";
    texts[ek5] = u"5";
    texts[ek6] = u"6";
    texts[ek7] = u"7";
    texts[ek8] = u"8";
    texts[ek9] = u"9";
    texts[ekDot] = u".";
    texts[ekE] = u"E";
    texts[ekHexA] = u"A";
    texts[ekHexB] = u"B";
    texts[ekHexC] = u"C";
    texts[ekHexD] = u"D";
    texts[ekHexE] = u"E";
    texts[ekHexF] = u"F";
    texts[ekLParen] = u"(";
    // Function keys, the added run included, take their text from their FunctionRows row. The
    // variable keys assigned after this loop would replace a row's text for the same key.
    for (const TFunctionRow& row : FunctionRows) {
        texts[row.Key] = row.Text;
    }
    texts[ekPi] = u"\u03C0";
    texts[ekAns] = u"Ans";
    texts[ekPreAns] = u"PreAns";
    texts[ekVarM] = u"M";
    texts[ekVarX] = u"X";
    texts[ekVarY] = u"Y";
    texts[ekVarGT] = u"GT";
    texts[ekVarMCount] = u"MCount";
    texts[ekVarGTCount] = u"GTCount";
    return texts;
}

// Built once as a constant, so each lookup is a plain array index with no setup at run time.
constexpr auto kKeyTexts = MakeKeyTexts();

} // namespace

std::u16string_view KeyTextView(TExpressionKey key) {
    // A value past the table, such as 255, gives an empty text instead of reading beyond the
    // array.
    if (key > ekAddedFunctionEnd) {
        return {};
    }
    return kKeyTexts[key];
}

// Returns an owned copy of KeyTextView's text; it is empty for the same keys.
std::u16string KeyToText(TExpressionKey key) {
    return std::u16string(KeyTextView(key));
}

} // namespace kalvio
