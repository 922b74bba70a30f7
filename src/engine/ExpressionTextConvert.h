// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/ExpressionKey.h"
#include "engine/VariableDictionary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvio {

// The key of a function or register name ("SIN", "ANS", "M", "π", ...), looked up by exact,
// case-sensitive match on a normalised name. "DIV" and "MOD" are operator words, not keywords.
std::optional<TExpressionKey> FindKeyword(std::u16string_view name);

// Whether an expression can use `name` as a variable: the conversion reads the whole of it as
// one name (a letter first, leading letters that are no keyword, no blank or delimiter inside,
// not DIV or MOD).
bool IsVariableName(std::u16string_view name);

// Turns a typed expression into a key list in one left-to-right scan over its normalised form.
// It only tokenises: syntax, signs and implicit multiplication are the evaluator's business.
// A named variable becomes ekVariable, "(", the digits of its number, ")".
// One converter serves one conversion at a time and keeps its buffers for the next; separate
// converters may run on separate threads while sharing a dictionary that nobody changes meanwhile.
class TExpressionTextConvert {
public:
    static constexpr std::size_t MaxTextLength = 1024;

    TExpressionTextConvert() = default;
    explicit TExpressionTextConvert(const TVariableDictionary& variableDictionary)
        : FVariableDictionary(&variableDictionary) {}

    // Names that are neither keywords nor operator words are looked up here; without a
    // dictionary they fail.
    void SetVariableDictionary(const TVariableDictionary& variableDictionary) {
        FVariableDictionary = &variableDictionary;
    }
    // Calc mode collects the variable names of the text in CalcModeVariableList instead of
    // producing keys for them (repeats included, "[R]" with its brackets).
    void SetIsVarCalcMode(bool isVarCalcMode) { FIsVarCalcMode = isVarCalcMode; }

    // False for an empty text, a text longer than MaxTextLength, or one that holds something
    // that cannot be read; ErrorIndex then gives the position in the normalised text.
    bool Convert(std::u16string_view expressionText);
    // The normalised text (ToExpressionChars's form) of `text`, kept for ConvertNormalized and
    // valid until the next call; `text` must not be a part of it.
    std::u16string_view Normalize(std::u16string_view text);
    // Convert for the text Normalize kept; the length limit applies to that form.
    bool ConvertNormalized();
    // How much of the kept text Normalize gave its keys already: single-character keys and
    // spaces, so neither "@" nor "=".
    std::size_t KeyedLength() const { return FNormalizedEnd; }
    // Whether ConvertNormalized takes the kept text by its length: not empty, not too long.
    bool IsNormalizedLengthAccepted() const {
        return !FExpressionText.empty() && FExpressionText.size() <= MaxTextLength;
    }

    // The keys of the last conversion; after a failure, those produced before it.
    const TExpressionKeyList& KeyList() const { return FKeyList; }
    TExpressionKeyList TakeKeyList() { return std::move(FKeyList); }
    // 0 after a success.
    int ErrorIndex() const { return FErrorIndex; }
    // The normalised text the positions refer to.
    const std::u16string& ExpressionText() const { return FExpressionText; }
    const std::vector<std::u16string>& CalcModeVariableList() const {
        return FCalcModeVariableList;
    }
    // The numbers of the variables the last conversion found, in the order of the text, repeats
    // included: all that an evaluation of its keys reads of the dictionary.
    const std::vector<std::int32_t>& VariableNumbers() const { return FVariableNumbers; }

private:
    friend bool IsVariableName(std::u16string_view name);

    // A text that is empty or too long: no keys; false.
    bool Refuse();
    // The conversion of ExpressionText, already in its normalised form.
    bool ConvertMapped();
    bool ConvertKeys();
    bool IsExponentMark(std::size_t index) const;
    // A key for a single character; one space after it belongs to it.
    void AddKey(TExpressionKey key);
    // The keys of the run of single-character keys and spaces from ExpressionIndex on.
    void AddSingleCharacterKeys();
    // What is neither a single-character key nor a space; false when it cannot be read.
    bool AddOtherKeys();
    bool ReadWord();
    void ReadHexDigits();
    void AddVariableKeys(std::int32_t number);
    char32_t CodePointAt(std::size_t index, std::size_t& length) const;
    std::size_t LetterLength(std::size_t index) const;
    void SkipLetters();
    void SkipNameCharacters();

    std::u16string FExpressionText;
    // The keys Normalize took of the text's leading run, and where the run ends.
    std::size_t FNormalizedKeys = 0;
    std::size_t FNormalizedEnd = 0;
    int FErrorIndex = 0;
    TExpressionKeyList FKeyList;
    const TVariableDictionary* FVariableDictionary = nullptr; // not owned
    std::size_t ExpressionIndex = 0;
    std::vector<std::u16string> FCalcModeVariableList;
    std::vector<std::int32_t> FVariableNumbers;
    bool FIsVarCalcMode = false;
};

} // namespace kalvio
