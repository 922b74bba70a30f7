// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/SettingEntries.h"

#include "state/SettingsSchema.h"

#include <limits>
#include <string>

namespace kalvio {
namespace {

// The largest int32; the negative bound, IntegerLimit + 1 in magnitude, is one larger.
constexpr std::int64_t IntegerLimit = std::numeric_limits<std::int32_t>::max();

// The value starts at base, so a character that is no digit at all fails the same check as a digit
// too large for the base. For example, 'a' in base 10 gives 10 and is refused.
std::optional<int> DigitValue(char16_t ch, int base) {
    int value = base;
    if (ch >= u'0' && ch <= u'9') {
        value = ch - u'0';
    } else if (ch >= u'a' && ch <= u'f') {
        value = ch - u'a' + 10;
    } else if (ch >= u'A' && ch <= u'F') {
        value = ch - u'A' + 10;
    }
    if (value >= base) {
        return std::nullopt;
    }
    return value;
}

// Nullopt when the text passes; the out-of-range message names only the range's upper end.
std::optional<std::u16string> DigitsMessage(const std::u16string& Text, TSettingRange Range) {
    const std::optional<std::int32_t> digits = StrToInt(Text);
    if (!digits) {
        return u"表示桁数が正しくありません";
    }
    if (!Range.Contains(*digits)) {
        const std::string most = std::to_string(Range.Most);
        return u"表示桁数は" + std::u16string(most.begin(), most.end()) + u"桁以下にしてください";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> StrToInt(std::u16string_view Text) {
    // Only leading spaces are skipped; any trailing character, a space included, makes the digit
    // loop fail.
    while (!Text.empty() && Text.front() == u' ') {
        Text.remove_prefix(1);
    }
    bool isNegative = false;
    if (!Text.empty() && (Text.front() == u'+' || Text.front() == u'-')) {
        isNegative = Text.front() == u'-';
        Text.remove_prefix(1);
    }
    int base = 10;
    // The "$" must come after the sign, so "-$FF" reads as -255 while "$-FF" fails.
    if (!Text.empty() && Text.front() == u'$') {
        base = 16;
        Text.remove_prefix(1);
    }
    if (Text.empty()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const char16_t ch : Text) {
        const std::optional<int> digit = DigitValue(ch, base);
        if (!digit) {
            return std::nullopt;
        }
        magnitude = magnitude * base + *digit;
        // The check runs after each digit, so the 64-bit total never overflows. IntegerLimit + 1
        // is let through so that the int32 minimum can still be read.
        if (magnitude > IntegerLimit + 1) {
            return std::nullopt;
        }
    }
    const std::int64_t value = isNegative ? -magnitude : magnitude;
    // Here "$80000000" gives 2147483648 and is refused, while "-$80000000" gives the int32
    // minimum.
    if (value > IntegerLimit || value < -IntegerLimit - 1) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::vector<std::u16string> CheckSettingEntries(const TSettingEntries& Entries) {
    std::vector<std::u16string> messages;
    // A negative count would leave the history trimming nothing sensible to keep.
    const std::optional<std::int32_t> historyCount = StrToInt(Entries.HistoryCount);
    // A text that does not read and a value out of range share one message.
    if (!historyCount || !HistoryCountRange.Contains(*historyCount)) {
        messages.emplace_back(u"計算式履歴数が正しくありません");
    }
    // Each count is checked whatever the earlier checks gave, so the messages keep field order.
    if (auto message = DigitsMessage(Entries.SignificantDigits, SignificantDigitsRange)) {
        messages.push_back(*message);
    }
    if (auto message = DigitsMessage(Entries.BcdSignificantDigits, BcdSignificantDigitsRange)) {
        messages.push_back(*message);
    }
    return messages;
}

} // namespace kalvio
