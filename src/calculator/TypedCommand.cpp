// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/TypedCommand.h"

#include "engine/MojiConvert.h"
#include "state/SettingsSchema.h"

#include <array>
#include <utility>

namespace kalvio {
namespace {

struct TWholeTextCommand {
    std::u16string_view Text;
    TTypedCommandKind Kind;
};

// These texts must match exactly after operator characters are normalized; "@" alone selects
// normal mode, as "@NORM" does.
constexpr std::array<TWholeTextCommand, 15> WholeTextCommands{{
    {u"@", tcNormal},
    {u"@NORM", tcNormal},
    {u"@DMS", tcDms},
    {u"@HEX", tcHex},
    {u"@BIN", tcBin},
    {u"@DEG", tcDeg},
    {u"@RAD", tcRad},
    {u"@GRAD", tcGrad},
    {u"@MCL", tcMemoryClear},
    {u"@M+", tcMemoryPlus},
    {u"@M-", tcMemoryMinus},
    {u"@,", tcGrouping},
    {u"@TOPMOST", tcTopMost},
    {u"@HISCL", tcHistoryClear},
    {u"@VARCL", tcVariableClear},
}};

bool IsDigit(char16_t ch) {
    return ch >= u'0' && ch <= u'9';
}

// A signed decimal integer of the one or two characters after "@ENG".
bool ReadSignedInteger(std::u16string_view text, int& value) {
    // A lone sign fails: "-3" gives -3, "12" gives 12, and "+" or "-" alone give false.
    bool isNegative = false;
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        isNegative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    int magnitude = 0;
    for (const char16_t ch : text) {
        if (!IsDigit(ch)) {
            return false;
        }
        magnitude = magnitude * 10 + (ch - u'0');
    }
    value = isNegative ? -magnitude : magnitude;
    return true;
}

TTypedCommand DigitCommand(TTypedCommandKind kind, std::u16string_view text, TSettingRange range) {
    // The text must have exactly one digit after the four-character name, and it must lie in the
    // mode's range. "@FIX12" has six characters and gives the default command.
    if (text.size() != 5 || !IsDigit(text[4]) || !range.Contains(text[4] - u'0')) {
        return {};
    }
    return {kind, text[4] - u'0', {}};
}

// "@CALC:" and the texts of seven or more characters that are no whole-text command.
TTypedCommand LongCommand(std::u16string_view text) {
    // Texts of seven or more characters that do not start with "@CALC:" come here and give
    // tcNoEffect, not the default command.
    if (!text.starts_with(u"@CALC:")) {
        return {tcNoEffect, 0, {}};
    }
    std::u16string_view expression = text.substr(6);
    // The expression stops at the next colon: "@CALC:1+2:x" gives "1+2", and with no colon find
    // gives npos, so the whole rest is kept.
    expression = expression.substr(0, expression.find(u':'));
    return {tcCalc, 0, std::u16string(expression)};
}

} // namespace

TTypedCommand ParseTypedCommand(std::u16string_view text) {
    // Seven characters are required, so "@CALC:" alone, with six, falls through, matches no
    // command and gives the default command.
    if (text.size() >= 7 && text.starts_with(u"@CALC:")) {
        return LongCommand(text);
    }
    // "@M-" and "@ENG-3" with the minus an input method types; a CALC expression keeps its text.
    const std::u16string signs = NormalizeOperatorChars(std::u16string(text));
    // signs owns the normalized text; text views it and stays valid only while signs lives.
    text = signs;
    for (const auto& command : WholeTextCommands) {
        if (text == command.Text) {
            return {command.Kind, 0, {}};
        }
    }
    if (text.size() >= 7) {
        return LongCommand(text);
    }
    // Shorter texts that matched no whole-text command, such as "@FIX", give the default command.
    if (text.size() < 5) {
        return {};
    }
    // Positions 1 to 3 hold the name and position 4 onward its argument, as in "@SCI3".
    const std::u16string_view name = text.substr(1, 3);
    if (name == u"FIX") {
        return DigitCommand(tcFix, text, FixDigitsRange);
    }
    if (name == u"SCI") {
        return DigitCommand(tcSci, text, SciDigitsRange);
    }
    int shift = 0;
    // ENG takes a one- or two-character signed shift with no range check, so "@ENG-3" gives -3 and
    // "@ENG12" gives 12.
    if (name == u"ENG" && ReadSignedInteger(text.substr(4), shift)) {
        return {tcEng, shift, {}};
    }
    return {};
}

} // namespace kalvio
