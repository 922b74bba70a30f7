// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/IniValue.h"

#include "engine/Utf8Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace kalvio {
namespace {

// In UTF-8 the blanks and control characters are single bytes that no longer sequence
// contains.
bool IsBlank(char c) {
    // DEL (127) and every byte of 128 or more count as text, so trimming never cuts into a
    // multi-byte UTF-8 character.
    return static_cast<unsigned char>(c) <= 32;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [sign] digits [. digits] [E [sign] digits], with digits on at least one side of the point.
bool IsDecimalFloatText(std::string_view text) {
    std::size_t i = 0;
    auto skipDigits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        return i - start;
    };
    auto skipSign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
    };
    skipSign();
    // The digits on both sides of the point are counted together: ".5" and "5." pass, while "."
    // and "-" alone fail.
    std::size_t mantissaDigits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0) {
        return false;
    }
    // An exponent needs at least one digit: "1e+5" passes and "1e" fails.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skipSign();
        if (skipDigits() == 0) {
            return false;
        }
    }
    // Anything left over rejects the text, so "1.5x" and "1 5" fail.
    return i == text.size();
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    // Both ranges are given, so the lengths must match. Only `text` is folded, so `lower` must
    // already be lower case.
    return std::equal(text.begin(), text.end(), lower.begin(), lower.end(),
                      [](char a, char b) { return FoldIniCase(a) == b; });
}

} // namespace

std::string_view TrimIniBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int32_t> ParseIniInteger(std::string_view text) {
    std::string_view digits = TrimIniBlanks(text);
    if (digits.empty()) {
        return std::nullopt;
    }
    // The sign is taken before the "$" or "0x" prefix, so "-$10" is read as -16. from_chars does
    // not take a sign for an unsigned type, so "$-1" and "++5" fail.
    const bool isNegative = digits.front() == '-';
    if (isNegative || digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int base = 10;
    if (digits.starts_with('$')) {
        digits.remove_prefix(1);
        base = 16;
    } else if (digits.starts_with("0x") || digits.starts_with("0X")) {
        digits.remove_prefix(2);
        base = 16;
    }
    // The magnitude is read into 64 bits so that values past the 32-bit range are seen and
    // rejected, not wrapped. Texts past 64 bits give a from_chars error.
    std::uint64_t magnitude = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, magnitude, base);
    if (digits.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    if (base == 16) {
        // A hexadecimal text is a 32-bit pattern: $FFFFFFFF is -1.
        if (magnitude > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
        // "$FFFFFFFF" gives 4294967295, which the casts turn into -1. "-$FFFFFFFF" then gives 1.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    } else {
        // The limit 2^32 keeps the negation within int64. The check below then admits
        // "-2147483648" and rejects "2147483648".
        if (magnitude > std::uint64_t{1} << 32) {
            return std::nullopt;
        }
        value = static_cast<std::int64_t>(magnitude);
    }
    if (isNegative) {
        value = -value;
    }
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<double> ParseIniFloat(std::string_view text) {
    std::string_view number = TrimIniBlanks(text);
    // Infinities and NaN come back as they were written.
    const bool isNegative = number.starts_with('-');
    const std::string_view unsignedPart = isNegative ? number.substr(1) : number;
    // Only a minus sign is stripped here, so "+inf" goes on to the decimal check and fails. "nan"
    // is matched without any sign.
    if (EqualsIgnoringCase(unsignedPart, "inf")) {
        const double infinity = std::numeric_limits<double>::infinity();
        return isNegative ? -infinity : infinity;
    }
    if (EqualsIgnoringCase(number, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The grammar check comes before from_chars, so the forms from_chars would also take, such as
    // "infinity", are refused.
    if (!IsDecimalFloatText(number)) {
        return std::nullopt;
    }
    // from_chars does not take a leading '+', so the sign is dropped only after the text has been
    // checked.
    if (number.starts_with('+')) {
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // An out-of-range text such as "1e400" reports an error from from_chars and gives nullopt.
    if (error != std::errc{} || stop != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<TBcd> ParseIniBcd(std::string_view text) {
    TBcd value;
    // The BCD parser takes UTF-16, so the trimmed UTF-8 text is converted first.
    if (TryStrToBcd(Utf8ToUtf16(TrimIniBlanks(text)), value)) {
        return value;
    }
    return std::nullopt;
}

} // namespace kalvio
