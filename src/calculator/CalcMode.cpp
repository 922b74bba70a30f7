// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/CalcMode.h"

#include "engine/ExpressionTextConvert.h"

#include <algorithm>

namespace kalvio {

// An empty expression returns before FNames is cleared, so the names of the earlier round stay. A
// syntax error returns after FNames is cleared.
TCalcMode::TStart TCalcMode::Start(const std::u16string& Expression,
                                   const TVariableDictionary& Variables) {
    if (Expression.empty()) {
        return csNothingToAsk;
    }
    FNames.clear();
    TExpressionTextConvert converter(Variables);
    converter.SetIsVarCalcMode(true);
    if (!converter.Convert(Expression)) {
        return csSyntaxError;
    }
    // The first occurrence of each name stays, in order; names in brackets are not asked for.
    for (const std::u16string& name : converter.CalcModeVariableList()) {
        if (name.find(u'[') == std::u16string::npos &&
            std::find(FNames.begin(), FNames.end(), name) == FNames.end()) {
            FNames.push_back(name);
        }
    }
    if (FNames.empty()) {
        return csNothingToAsk;
    }
    // FIndex counts from 1, so FIndex 1 asks for FNames[0].
    FIsActive = true;
    FExpression = Expression;
    FIsAsking = true;
    FIndex = 1;
    FIsAwaitingAnswer = true;
    return csAsking;
}

std::u16string TCalcMode::Question() const {
    return FNames[static_cast<std::size_t>(FIndex - 1)] + u" = ";
}

// Reading clears the flag, so a repeated Enter assigns an answer only once per question.
bool TCalcMode::TakeAnswer() {
    const bool isAnswer = FIsAwaitingAnswer;
    FIsAwaitingAnswer = false;
    return isAnswer;
}

// Example with names R and H: Start leaves FIndex at 1. The first Advance moves to 2 and asks "H =
// ". The second finds 2 equal to the size, so it returns the expression and sets FIndex to 0.
TCalcMode::TStep TCalcMode::Advance() {
    if (FIndex < static_cast<int>(FNames.size())) {
        FIsAsking = true;
        ++FIndex;
        FIsAwaitingAnswer = true;
        return {true, Question()};
    }
    FIsAsking = false;
    // The brackets are removed from the stored expression itself, so Expression() no longer shows
    // them after this.
    std::erase_if(FExpression, [](char16_t ch) { return ch == u'[' || ch == u']'; });
    FIndex = 0;
    FIsAwaitingAnswer = false;
    return {false, FExpression};
}

// Keeps FNames and FExpression; only the flags and FIndex are reset.
void TCalcMode::End() {
    FIsActive = false;
    FIsAsking = false;
    FIsAwaitingAnswer = false;
    FIndex = 0;
}

} // namespace kalvio
