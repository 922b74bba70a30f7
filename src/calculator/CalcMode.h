// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/VariableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kalvio {

// CALC mode: an expression whose variables are asked for one by one ("R = "), each answer
// assigned, then the expression evaluated; Enter starts the next round. It decides what the
// field shows next; the caller carries it out.
class TCalcMode {
public:
    enum TStart : std::uint8_t { csNothingToAsk, csSyntaxError, csAsking };
    // What the field shows next: a question, or the expression to evaluate.
    struct TStep {
        bool IsAsking = false;
        std::u16string FieldText;
    };

    // Reads the expression's variable names; with csAsking the mode is on and Question() is the
    // first question.
    TStart Start(const std::u16string& Expression, const TVariableDictionary& Variables);
    // Enter in the mode takes a step: the next question, or the expression after the last one.
    bool IsStepDue() const { return FIndex <= static_cast<int>(FNames.size()); }
    // True when the field holds an answer to be assigned; it is taken.
    bool TakeAnswer();
    // The next question, or the expression once every name has been asked for.
    TStep Advance();
    void End();
    // The mode's label goes, the round stays (typed command "@NORM").
    void Deactivate() { FIsActive = false; }

    bool IsActive() const { return FIsActive; }
    bool IsAsking() const { return FIsAsking; }
    bool IsAwaitingAnswer() const { return FIsAwaitingAnswer; }
    // Typed characters do nothing once the expression's result is on show.
    bool IgnoresTypedCharacters() const { return FIsActive && !FIsAsking && !FIsAwaitingAnswer; }
    int Index() const { return FIndex; }
    const std::vector<std::u16string>& Names() const { return FNames; }
    const std::u16string& Expression() const { return FExpression; }
    std::u16string Question() const;

private:
    bool FIsActive = false;
    std::vector<std::u16string> FNames;
    int FIndex = 0;
    std::u16string FExpression;
    bool FIsAsking = false;
    bool FIsAwaitingAnswer = false;
};

} // namespace kalvio
