// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/PasteText.h"

namespace kalvio {

namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

std::u16string_view FirstLine(std::u16string_view text) {
    // Stops at the first CR or LF, so a Windows line ending leaves no stray carriage return; text
    // with no line break is kept whole.
    const auto end = text.find_first_of(u"\r\n");
    return end == std::u16string_view::npos ? text : text.substr(0, end);
}

std::u16string_view TrimBlanks(std::u16string_view text) {
    const auto first = text.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(u" \t");
    // The length is last - first + 1: for " 12 " first is 1 and last is 2, giving "12".
    return text.substr(first, last - first + 1);
}

// sign? d{1,3} (",ddd")+ ("." d+)? : at least one group, every group exactly three digits.
bool IsGroupedNumber(std::u16string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        ++at;
    }
    std::size_t leading = 0;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
        ++leading;
    }
    // A first group of four or more digits, as in "1234,567", is not grouped and fails here.
    if (leading < 1 || leading > 3) {
        return false;
    }
    int groups = 0;
    while (at < text.size() && text[at] == u',') {
        ++at;
        // A short group fails here; a long one, as in "1,2345", leaves a digit that the final end
        // check rejects.
        for (int digit = 0; digit < 3; ++digit, ++at) {
            if (at >= text.size() || !IsDigit(text[at])) {
                return false;
            }
        }
        ++groups;
    }
    if (groups == 0) {
        return false;
    }
    if (at < text.size() && text[at] == u'.') {
        ++at;
        const std::size_t decimalsStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        // "1,234." fails: a point needs at least one decimal.
        if (at == decimalsStart) {
            return false;
        }
    }
    return at == text.size();
}

} // namespace

std::u16string PastedFieldText(std::u16string_view clipboardText) {
    const std::u16string_view line = FirstLine(clipboardText);
    const std::u16string_view number = TrimBlanks(line);
    if (!IsGroupedNumber(number)) {
        // Other text goes back with its blanks, untrimmed.
        return std::u16string(line);
    }
    std::u16string plain;
    // " -12,345.6 " becomes "-12345.6": trimmed, commas dropped.
    for (const char16_t c : number) {
        if (c != u',') {
            plain.push_back(c);
        }
    }
    return plain;
}

} // namespace kalvio
