// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/CalculatorSession.h"

namespace kalvio {
namespace {

// The UTF-16 units of the character at index: a surrogate pair is one character.
std::size_t CharacterUnits(std::u16string_view text, std::size_t index) {
    const char16_t unit = text[index];
    const bool isHighSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
    return isHighSurrogate && index + 1 < text.size() ? 2 : 1;
}

} // namespace

TCalculatorSession::TCalculatorSession() : Calculator(Field, Display, Events, Executor) {
    // Every change of the text is reported, typed or set by the program, as the window's field
    // does.
    Field.OnChange = [this] { Calculator.ExpressionEditChangeTracking(); };
}

void TCalculatorSession::Type(std::u16string_view text) {
    if (!Field.OnChange) {
        TypeBatched(text);
        return;
    }
    // The handler may change the field (a first operator after a result gives "ANS"), so each
    // character goes in before the next is handled.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t units = CharacterUnits(text, i);
        if (!Calculator.ExpressionEditKeyDown(0, text[i])) {
            Field.TypeText(text.substr(i, units));
        }
        i += units;
    }
}

// Without change notifications the characters the handler lets through go in together. Once no
// result is on show the handler answers every character alike and changes nothing, so after the
// first character one call stands for the rest.
void TCalculatorSession::TypeBatched(std::u16string_view text) {
    const std::size_t first = Calculator.IsCalc() && !text.empty() ? CharacterUnits(text, 0) : 0;
    const bool isFirstTyped = first > 0 && !Calculator.ExpressionEditKeyDown(0, text[0]);
    const bool isRestTyped =
        first < text.size() && !Calculator.ExpressionEditKeyDown(0, text[first]);
    if (isRestTyped) {
        Field.TypeText(text.substr(isFirstTyped ? 0 : first));
    } else if (isFirstTyped) {
        Field.TypeText(text.substr(0, first));
    }
}

void TCalculatorSession::PressKey(std::uint16_t key) {
    if (Calculator.ExpressionEditKeyDown(key, 0) || Field.ApplyKey(key)) {
        return;
    }
    Calculator.FormKeyDown(key);
}

std::u16string TCalculatorSession::Enter(std::u16string_view text) {
    Type(text);
    PressKey(vkReturn);
    return Display.ShownText();
}

} // namespace kalvio
