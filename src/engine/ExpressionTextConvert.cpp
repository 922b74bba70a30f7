// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ExpressionTextConvert.h"

#include "engine/AsciiTable.h"
#include "engine/FunctionTable.h"
#include "engine/LetterTable.h"
#include "engine/MojiConvert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <span>
#include <utility>

namespace kalvio {
namespace {

// A keyword and its key; after a key of the hexadecimal digit form the digits may hold A-F.
struct TKeywordEntry {
    std::u16string_view Name;
    TExpressionKey Key = ekNil;
    bool TakesHexDigits = false;
};

// The keywords that are no function key's own: the registers, pi, and LOGE, another name of LN.
constexpr TKeywordEntry OtherKeywords[] = {
    {u"ANS", ekAns}, {u"GT", ekVarGT},      {u"GTCOUNT", ekVarGTCount},
    {u"LOGE", ekLn}, {u"M", ekVarM},        {u"MCOUNT", ekVarMCount},
    {u"PI", ekPi},   {u"PREANS", ekPreAns}, {u"\u03C0", ekPi},
};

constexpr std::size_t KeywordCount =
    std::size(OtherKeywords) + static_cast<std::size_t>(std::count_if(
                                   std::begin(FunctionRows), std::end(FunctionRows),
                                   [](const TFunctionRow& row) { return !row.Keyword.empty(); }));

constexpr bool ByName(const TKeywordEntry& a, const TKeywordEntry& b) {
    return a.Name < b.Name;
}

// Every keyword, sorted by name for the lookup by first letter.
constexpr std::array<TKeywordEntry, KeywordCount> KeywordTable = [] {
    std::array<TKeywordEntry, KeywordCount> table{};
    auto entry = std::copy(std::begin(OtherKeywords), std::end(OtherKeywords), table.begin());
    for (const TFunctionRow& row : FunctionRows) {
        if (!row.Keyword.empty()) {
            *entry++ = {row.Keyword, row.Key, row.Form == TFunctionForm::HexDigits};
        }
    }
    std::sort(table.begin(), table.end(), ByName);
    return table;
}();

static_assert(std::adjacent_find(KeywordTable.begin(), KeywordTable.end(),
                                 [](const TKeywordEntry& a, const TKeywordEntry& b) {
                                     return a.Name == b.Name;
                                 }) == KeywordTable.end(),
              "a keyword names one key");

constexpr std::size_t LongestKeyword =
    std::max_element(KeywordTable.begin(), KeywordTable.end(),
                     [](const TKeywordEntry& a, const TKeywordEntry& b) {
                         return a.Name.size() < b.Name.size();
                     })
        ->Name.size();

constexpr std::size_t LetterCount = 26;

// Where the keywords of each first letter A-Z begin in the sorted table; the last entry is where
// the keywords that do not begin with A-Z begin.
constexpr std::array<std::size_t, LetterCount + 1> KeywordStarts = [] {
    std::array<std::size_t, LetterCount + 1> starts{};
    for (std::size_t letter = 0; letter <= LetterCount; ++letter) {
        const auto first = static_cast<char16_t>(u'A' + letter);
        starts[letter] = static_cast<std::size_t>(
            std::find_if(KeywordTable.begin(), KeywordTable.end(),
                         [first](const TKeywordEntry& entry) { return entry.Name[0] >= first; }) -
            KeywordTable.begin());
    }
    return starts;
}();

// The keywords that begin with the character `first`: a handful at most.
std::span<const TKeywordEntry> KeywordsStartingWith(char16_t first) {
    if (first < u'A') {
        return {};
    }
    const std::span<const TKeywordEntry> table(KeywordTable);
    if (first > u'Z') {
        return table.subspan(KeywordStarts[LetterCount]);
    }
    const auto letter = static_cast<std::size_t>(first - u'A');
    return table.subspan(KeywordStarts[letter], KeywordStarts[letter + 1] - KeywordStarts[letter]);
}

// The key of a character that stands for itself, or ekNil.
constexpr TExpressionKey CharacterKey(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') {
        return static_cast<TExpressionKey>(ek0 + (ch - u'0'));
    }
    switch (ch) {
    case u'!':
        return ekFactorial;
    case u'%':
        return ekPercent;
    case u'(':
        return ekLParen;
    case u')':
        return ekRParen;
    case u'*':
        return ekMulti;
    case u'+':
        return ekAdd;
    case u',':
        return ekComma;
    case u'-':
        return ekSub;
    case u'.':
        return ekDot;
    case u'/':
        return ekDiv;
    case u'^':
        return ekPower;
    case u'\u00B2':
        return ekSquare;
    case u'\u00B3':
        return ekCube;
    case u'\u221A':
        return ekSqrt;
    default:
        return ekNil;
    }
}

constexpr auto AsciiKeys = MakeAsciiTable(CharacterKey);

// CharacterKey, looked up in a table for the ASCII characters of nearly every text.
TExpressionKey SingleCharacterKey(char16_t ch) {
    return ch < AsciiCount ? AsciiKeys[ch] : CharacterKey(ch);
}

// Appends the keys of the run of single-character keys and spaces at `index` of `text`, most of a
// text, in one tight loop; `keyOf` gives a character's key or ekNil. Returns where the run ends.
template <typename TKeyOf>
std::size_t AddKeyRun(std::u16string_view text, std::size_t index, TExpressionKeyList& keys,
                      TKeyOf keyOf) {
    for (; index < text.size(); ++index) {
        const char16_t ch = text[index];
        const TExpressionKey key = keyOf(ch);
        if (key != ekNil) {
            keys.push_back(key);
        } else if (ch != u' ') {
            break;
        }
    }
    return index;
}

// The index after a single-character key at `index`: one space after it belongs to it.
std::size_t PastKeyCharacter(std::u16string_view text, std::size_t index) {
    ++index;
    return index < text.size() && text[index] == u' ' ? index + 1 : index;
}

// Characters that end a name; digits, ".", "%", "[", "]" and "=" do not.
bool IsWordDelimiter(char16_t ch) {
    switch (ch) {
    case u' ':
    case u'!':
    case u'(':
    case u')':
    case u'*':
    case u'+':
    case u',':
    case u'-':
    case u'/':
    case u'^':
    case u'\u00B2':
    case u'\u00B3':
    case u'\u221A':
        return true;
    default:
        return false;
    }
}

bool IsHighSurrogate(char16_t ch) {
    return ch >= 0xD800 && ch <= 0xDBFF;
}

bool IsLowSurrogate(char16_t ch) {
    return ch >= 0xDC00 && ch <= 0xDFFF;
}

bool IsDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

TExpressionKey DigitKey(int digit) {
    return static_cast<TExpressionKey>(ek0 + digit);
}

const TKeywordEntry* FindKeywordEntry(std::u16string_view name) {
    if (name.empty() || name.size() > LongestKeyword) {
        return nullptr;
    }
    for (const TKeywordEntry& entry : KeywordsStartingWith(name.front())) {
        if (entry.Name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

std::optional<TExpressionKey> FindKeyword(std::u16string_view name) {
    const TKeywordEntry* entry = FindKeywordEntry(name);
    return entry != nullptr ? std::optional(entry->Key) : std::nullopt;
}

bool IsVariableName(std::u16string_view name) {
    if (name.empty() || name.size() > TExpressionTextConvert::MaxTextLength) {
        return false;
    }
    // Scanned as ReadWord scans a name in an expression.
    TExpressionTextConvert reader;
    ToExpressionChars(name, reader.FExpressionText);
    const std::u16string_view text(reader.FExpressionText);
    const std::size_t length = reader.LetterLength(0);
    if (length == 0) {
        return false;
    }
    reader.ExpressionIndex = length;
    reader.SkipLetters();
    if (FindKeyword(text.substr(0, reader.ExpressionIndex))) {
        return false;
    }
    reader.SkipNameCharacters();
    return reader.ExpressionIndex == text.size() && text != u"DIV" && text != u"MOD";
}

bool TExpressionTextConvert::Convert(std::u16string_view expressionText) {
    if (expressionText.empty() || expressionText.size() > MaxTextLength) {
        FExpressionText = expressionText;
        return Refuse();
    }
    Normalize(expressionText);
    return ConvertMapped();
}

// A text's leading run of single-character keys and spaces (numbers and operators, often the
// whole text) is ASCII that the normalisation leaves as it is: its keys are taken in the same
// pass, and the conversion goes on after it.
std::u16string_view TExpressionTextConvert::Normalize(std::u16string_view text) {
    FKeyList.clear();
    // Most texts give at most one key per unit.
    FKeyList.reserve(text.size());
    const std::size_t index = AddKeyRun(text, 0, FKeyList, [](char16_t ch) {
        // Other characters may change in normalisation.
        return ch < AsciiCount ? AsciiKeys[ch] : ekNil;
    });
    FExpressionText.clear();
    FExpressionText.append(text.data(), index);
    AppendExpressionChars(text.substr(index), FExpressionText);
    FNormalizedKeys = FKeyList.size();
    FNormalizedEnd = index;
    return FExpressionText;
}

bool TExpressionTextConvert::ConvertNormalized() {
    return IsNormalizedLengthAccepted() ? ConvertMapped() : Refuse();
}

bool TExpressionTextConvert::Refuse() {
    FNormalizedKeys = 0;
    FNormalizedEnd = 0;
    FKeyList.clear();
    FCalcModeVariableList.clear();
    FVariableNumbers.clear();
    return false;
}

bool TExpressionTextConvert::ConvertMapped() {
    FKeyList.resize(FNormalizedKeys);
    FCalcModeVariableList.clear();
    FVariableNumbers.clear();
    if (ConvertKeys()) {
        FErrorIndex = 0;
        ExpressionIndex = 0;
        return true;
    }
    FErrorIndex = static_cast<int>(ExpressionIndex);
    return false;
}

bool TExpressionTextConvert::ConvertKeys() {
    ExpressionIndex = FNormalizedEnd;
    while (true) {
        AddSingleCharacterKeys();
        if (ExpressionIndex == FExpressionText.size()) {
            return true;
        }
        if (!AddOtherKeys()) {
            return false;
        }
    }
}

bool TExpressionTextConvert::AddOtherKeys() {
    const char16_t ch = FExpressionText[ExpressionIndex];
    if (IsExponentMark(ExpressionIndex)) {
        AddKey(ekE);
        return true;
    }
    if (LetterLength(ExpressionIndex) > 0) {
        if (ReadWord()) {
            return true;
        }
        // A lone E that names nothing is the exponent of a number.
        if (ch != u'E') {
            return false;
        }
        AddKey(ekE);
        return true;
    }
    return ch == u'[' && ReadWord();
}

// An E between a number's digits (or point) and a digit, or a sign and a digit, is always that
// number's exponent, so a variable named E never changes how a number such as 1E-5 reads.
bool TExpressionTextConvert::IsExponentMark(std::size_t index) const {
    const std::u16string_view text(FExpressionText);
    if (text[index] != u'E' || index == 0) {
        return false;
    }
    const char16_t before = text[index - 1];
    if (!IsDigit(before) && before != u'.') {
        return false;
    }
    std::size_t next = index + 1;
    if (next < text.size() && (text[next] == u'+' || text[next] == u'-')) {
        ++next;
    }
    return next < text.size() && IsDigit(text[next]);
}

void TExpressionTextConvert::AddKey(TExpressionKey key) {
    FKeyList.push_back(key);
    ExpressionIndex = PastKeyCharacter(FExpressionText, ExpressionIndex);
}

void TExpressionTextConvert::AddSingleCharacterKeys() {
    ExpressionIndex = AddKeyRun(FExpressionText, ExpressionIndex, FKeyList, SingleCharacterKey);
}

// Keywords are matched on their letters only (SIN30 is SIN and 30); any other name takes in
// digits and other non-delimiters too (X2 is one name), so DIV and MOD need spaces or "(" after.
bool TExpressionTextConvert::ReadWord() {
    const std::size_t start = ExpressionIndex;
    std::size_t length = 0;
    CodePointAt(ExpressionIndex, length);
    ExpressionIndex += length;
    SkipLetters();
    if (FIsVarCalcMode && ExpressionIndex < FExpressionText.size() &&
        FExpressionText[ExpressionIndex] == u']') {
        ++ExpressionIndex;
    }
    const std::u16string_view text(FExpressionText);
    if (const TKeywordEntry* keyword =
            FindKeywordEntry(text.substr(start, ExpressionIndex - start))) {
        FKeyList.push_back(keyword->Key);
        if (keyword->TakesHexDigits) {
            ReadHexDigits();
        }
        return true;
    }

    SkipNameCharacters();
    const std::u16string_view word = text.substr(start, ExpressionIndex - start);
    if (word == u"DIV") {
        FKeyList.push_back(ekQuotient);
        return true;
    }
    if (word == u"MOD") {
        FKeyList.push_back(ekMod);
        return true;
    }
    if (FIsVarCalcMode) {
        FCalcModeVariableList.emplace_back(word);
        return true;
    }
    if (FVariableDictionary != nullptr) {
        if (const std::optional<std::int32_t> number =
                FVariableDictionary->FindNormalizedNumber(word)) {
            AddVariableKeys(*number);
            return true;
        }
    }
    ExpressionIndex = start;
    return false;
}

// After HEX (a key of the hexadecimal digit form): digits and A-F (and "(" and spaces) up to the
// first other character.
void TExpressionTextConvert::ReadHexDigits() {
    while (ExpressionIndex < FExpressionText.size()) {
        const char16_t ch = FExpressionText[ExpressionIndex];
        if (ch == u' ') {
            ++ExpressionIndex;
            continue;
        }
        if (ch == u'(') {
            FKeyList.push_back(ekLParen);
        } else if (ch >= u'0' && ch <= u'9') {
            FKeyList.push_back(DigitKey(ch - u'0'));
        } else if (ch >= u'A' && ch <= u'F') {
            FKeyList.push_back(static_cast<TExpressionKey>(ekHexA + (ch - u'A')));
        } else {
            return;
        }
        ++ExpressionIndex;
    }
}

void TExpressionTextConvert::AddVariableKeys(std::int32_t number) {
    FVariableNumbers.push_back(number);
    FKeyList.push_back(ekVariable);
    FKeyList.push_back(ekLParen);
    std::array<char, std::numeric_limits<std::int32_t>::digits10 + 2> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    for (const char* digit = digits.data(); digit != end; ++digit) {
        FKeyList.push_back(DigitKey(*digit - '0'));
    }
    FKeyList.push_back(ekRParen);
}

// The code point at index; a surrogate pair counts as one, a lone surrogate as itself.
char32_t TExpressionTextConvert::CodePointAt(std::size_t index, std::size_t& length) const {
    const char16_t ch = FExpressionText[index];
    if (IsHighSurrogate(ch) && index + 1 < FExpressionText.size() &&
        IsLowSurrogate(FExpressionText[index + 1])) {
        length = 2;
        return 0x10000 + ((static_cast<char32_t>(ch) - 0xD800) << 10) +
               (static_cast<char32_t>(FExpressionText[index + 1]) - 0xDC00);
    }
    length = 1;
    return ch;
}

// The units of the letter at index (a pair for a letter outside the BMP), or 0 for no letter.
std::size_t TExpressionTextConvert::LetterLength(std::size_t index) const {
    std::size_t length = 0;
    return IsLetter(CodePointAt(index, length)) ? length : 0;
}

void TExpressionTextConvert::SkipLetters() {
    const std::u16string_view text(FExpressionText);
    while (ExpressionIndex < text.size()) {
        // Names are mostly ASCII letters, which need no code point.
        const char16_t ch = text[ExpressionIndex];
        const std::size_t length =
            ch < AsciiCount ? (IsLetter(ch) ? 1 : 0) : LetterLength(ExpressionIndex);
        if (length == 0) {
            return;
        }
        ExpressionIndex += length;
    }
}

void TExpressionTextConvert::SkipNameCharacters() {
    std::size_t length = 0;
    while (ExpressionIndex < FExpressionText.size() &&
           !IsWordDelimiter(FExpressionText[ExpressionIndex]) &&
           !IsUnassigned(CodePointAt(ExpressionIndex, length))) {
        ExpressionIndex += length;
    }
}

} // namespace kalvio
