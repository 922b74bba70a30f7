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

// The key handler acts on typed text by its first character alone (after a result a first
// operator gives "ANS" and anything else replaces the result) and then answers every character
// alike, changing nothing. So the field takes the text in one batch, or character by character
// where every change is reported, as the window's field reports each key.
void TCalculatorSession::Type(std::u16string_view text) {
    const bool isEachReported = static_cast<bool>(Field.OnChange);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t units = isEachReported ? CharacterUnits(text, i) : text.size() - i;
        if (!Calculator.ExpressionEditKeyDown(0, text[i])) {
            Field.TypeText(text.substr(i, units));
        }
        i += units;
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
