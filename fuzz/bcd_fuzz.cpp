// SPDX-License-Identifier: GPL-3.0-or-later

// The 64-digit decimal type against exact rational arithmetic (GMP): operands from text or from
// raw bytes, every operation compared with its truncation and overflow rules, round trips through
// text and double, and the display texts read back within their rounding.
#include "FuzzSupport.h"
#include "engine/Bcd.h"
#include "engine/BcdPower.h"
#include "engine/DoubleText.h"
#include "engine/EngineErrors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <vector>

namespace kalvio {
namespace {

// Digit capacity of the type; every holdability, overflow and cut bound below is measured against
// it.
constexpr int MaxDigits = TBcd::MaxDigits;

// Powers of ten are built once, on first call, in a table of 300 entries (indices 0..299); at()
// throws std::out_of_range for any exponent outside that range instead of reading past the table.
const mpz_class& Pow10(int exponent) {
    static const std::vector<mpz_class> Powers = [] {
        std::vector<mpz_class> powers(300);
        powers[0] = 1;
        for (std::size_t index = 1; index < powers.size(); ++index) {
            powers[index] = powers[index - 1] * 10;
        }
        return powers;
    }();
    return Powers.at(static_cast<std::size_t>(exponent));
}

// The value of the packed layout, decoded without the library; nothing for a value the type
// cannot hold (Precision above 64 or a digit above 9).
std::optional<mpq_class> Decode(const TBcd& value) {
    // A Precision above 64 counts as unreadable before any packed digit is read.
    if (value.Precision > MaxDigits) {
        return std::nullopt;
    }
    // The leading "0" keeps the mpz_class parse valid when Precision is 0, which then decodes to
    // zero.
    std::string digits = "0";
    for (int index = 0; index < value.Precision; ++index) {
        // Two digits per byte, high nibble first: digit index 3 is the low nibble of byte 1.
        const int byte = value.Fraction[static_cast<std::size_t>(index / 2)];
        const int digit = index % 2 == 0 ? byte >> 4 : byte & 0x0F;
        if (digit > 9) {
            return std::nullopt;
        }
        digits.push_back(static_cast<char>('0' + digit));
    }
    // The digits form a fixed-point integer and 10^Places() places the point; for example digits
    // 0125 with 2 places give 125/100, which canonicalizes to 5/4.
    mpq_class result(mpz_class(digits, 10), Pow10(value.Places()));
    result.canonicalize();
    // The sign is applied after canonicalizing, so a negative layout of zero still decodes to 0.
    return value.IsNegative() ? mpq_class(-result) : result;
}

// Counts the digits of the integer part of |value|, cut toward zero; any value below 1 in
// magnitude has 0 (0.5 gives 0, 12.5 gives 2).
int IntegerDigits(const mpq_class& value) {
    mpz_class integer = abs(value.get_num());
    mpz_tdiv_q(integer.get_mpz_t(), integer.get_mpz_t(), value.get_den().get_mpz_t());
    return integer == 0 ? 0 : static_cast<int>(integer.get_str().size());
}

// Decimal places needed to write the value exactly; nothing if it needs more than `limit`.
std::optional<int> SignificantPlaces(const mpq_class& value, int limit) {
    // Finds the smallest count of places for which the denominator divides 10^places; 5/4 stops at
    // 2 because 4 divides 100. A denominator with any prime factor other than 2 or 5 (1/3) never
    // divides, so nothing comes back.
    for (int places = 0; places <= limit; ++places) {
        if (mpz_divisible_p(Pow10(places).get_mpz_t(), value.get_den().get_mpz_t()) != 0) {
            return places;
        }
    }
    return std::nullopt;
}

// 64 digit positions in all, at most 63 of them decimals.
bool Holdable(const mpq_class& value) {
    // The integer part always takes at least one position, so 0.5 may use 63 places and 12.5 only
    // 62.
    const int integerDigits = IntegerDigits(value);
    return integerDigits <= MaxDigits &&
           SignificantPlaces(value, MaxDigits - std::max(integerDigits, 1)).has_value();
}

// mpz_tdiv_q cuts toward zero, not down: -1.29 cut to 1 place gives -1.2.
mpq_class Truncated(const mpq_class& value, int places) {
    mpz_class scaled = value.get_num() * Pow10(places);
    mpz_tdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), value.get_den().get_mpz_t());
    mpq_class result(scaled, Pow10(places));
    result.canonicalize();
    return result;
}

// Addition: both operands cut to the common places, the aligned sum exact, a carry out of the
// 64th digit costing one more place. Nothing: the overflow error.
std::optional<mpq_class> ExpectedSum(const mpq_class& a, const mpq_class& b) {
    // At least one integer digit is reserved, matching the rule in Holdable.
    const int integerDigits = std::max({IntegerDigits(a), IntegerDigits(b), 1});
    const int limit = MaxDigits - integerDigits;
    // The larger of the two operands' own places, capped by what the integer digits leave; the 300
    // fallback marks a non-terminating operand, and the cap then applies to it.
    int places = std::min(
        std::max(SignificantPlaces(a, 300).value_or(300), SignificantPlaces(b, 300).value_or(300)),
        limit);
    // Each operand is cut on its own before adding, so the expectation is the sum of the cut
    // values, not the cut sum.
    mpq_class sum = Truncated(a, places) + Truncated(b, places);
    // A sum reaching 10^(64-places) needs one more integer digit than 64 positions allow at this
    // many places; with 63 places a sum of 10 or more needs one place dropped. At 0 places nothing
    // can be dropped, so the overflow error is expected.
    if (abs(sum) >= mpq_class(Pow10(MaxDigits - places))) {
        if (places == 0) {
            return std::nullopt;
        }
        sum = Truncated(sum, --places);
    }
    return sum;
}

// Division: the quotient of the magnitudes cut after the 10th place, then the sign; a quotient
// with more than 54 integer digits is cut at 64 digits in all. Nothing: an error is expected.
std::optional<mpq_class> ExpectedQuotient(const mpq_class& a, const mpq_class& b) {
    if (b == 0) {
        return std::nullopt;
    }
    // The magnitudes are divided and the sign attached after cutting, so the quotient is cut
    // toward zero for either sign.
    const mpq_class exact = abs(a) / abs(b);
    const int integerDigits = IntegerDigits(exact);
    // A quotient needing more than 64 integer digits cannot be held, so an error is expected.
    if (integerDigits > MaxDigits) {
        return std::nullopt;
    }
    // 10 places unless the integer digits exceed 54; for example 60 integer digits leave 4 places.
    const int places = std::min(10, MaxDigits - std::max(integerDigits, 1));
    const mpq_class magnitude = Truncated(exact, places);
    return (a < 0) != (b < 0) ? mpq_class(-magnitude) : magnitude;
}

// Writes the value as a plain decimal with no exponent or grouping and exactly as many places as
// it needs; the value must terminate within 300 places.
std::string DecimalText(const mpq_class& value) {
    const int places = SignificantPlaces(value, 300).value();
    const mpz_class scaled = abs(value.get_num()) * Pow10(places) / value.get_den();
    const std::string digits = scaled.get_str();
    const std::size_t count = static_cast<std::size_t>(places);
    std::string text = value < 0 ? "-" : "";
    // Fewer digits than places gets a "0." and padding: 1/400 gives places 4 and digits "25", so
    // "0.0025".
    if (digits.size() <= count) {
        text += "0.";
        text.append(count - digits.size(), '0');
        text += digits;
    } else {
        // Otherwise the point splits the digits: 5/4 gives digits "125" with 2 places, so "1.25";
        // an integer gets no point.
        text.append(digits, 0, digits.size() - count);
        if (count > 0) {
            text += '.';
            text.append(digits, digits.size() - count, count);
        }
    }
    return text;
}

// Any unit at or above 0x80 is a finding, so a decimal text can be compared byte for byte as a
// std::string.
std::string Narrow(const std::u16string& text) {
    std::string narrow;
    for (const char16_t ch : text) {
        FuzzRequire(ch < 0x80, "a decimal text is ASCII");
        narrow.push_back(static_cast<char>(ch));
    }
    return narrow;
}

// A display text ("-1.25E-7", "1,234.5") as an exact rational, read independently.
std::optional<mpq_class> ReadDisplayText(const std::u16string& text) {
    // Grouping commas are removed first, so "1,234.5" reads as 1234.5.
    std::string narrow = Narrow(text);
    narrow.erase(std::remove(narrow.begin(), narrow.end(), ','), narrow.end());
    long exponent = 0;
    // The text after 'E' must be a whole integer: trailing characters, an empty exponent or a
    // magnitude above 200 make the text unreadable.
    if (const auto mark = narrow.find('E'); mark != std::string::npos) {
        char* end = nullptr;
        exponent = std::strtol(narrow.c_str() + mark + 1, &end, 10);
        if (*end != '\0' || mark + 1 == narrow.size() || std::labs(exponent) > 200) {
            return std::nullopt;
        }
        narrow.resize(mark);
    }
    // Only a leading minus is handled; any other sign character fails the digit check below.
    const bool negative = narrow.starts_with('-');
    std::string digits = narrow.substr(negative ? 1 : 0);
    const auto point = digits.find('.');
    int places = 0;
    if (point != std::string::npos) {
        // Places count the digits after the point; "-1.25E-7" gives digits "125", places 2 and
        // exponent -7, so scale -9 and the value -125/10^9.
        places = static_cast<int>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    // An empty mantissa ("", "-" or "." once the point is erased) or any stray character makes the
    // text unreadable.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    mpq_class value(mpz_class(digits, 10));
    const long scale = exponent - places;
    value = scale >= 0 ? mpq_class(value * Pow10(static_cast<int>(scale)))
                       : mpq_class(value / Pow10(static_cast<int>(-scale)));
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

// An unreadable result layout is a mismatch, the same as a wrong value.
void RequireEqual(const TBcd& result, const mpq_class& expected, const char* what) {
    const std::optional<mpq_class> value = Decode(result);
    FuzzRequire(value.has_value() && *value == expected, what);
}

// The operation must give `expected`, or fail with the decimal library's error when nothing is
// expected.
template <typename TOperation>
void RequireResult(TOperation operation, const std::optional<mpq_class>& expected,
                   const char* what) {
    // A result when nothing is expected and a library error when a value is expected are both
    // findings; only EBcdException counts as the expected failure, and any other exception leaves
    // the function.
    try {
        const TBcd result = operation();
        FuzzRequire(expected.has_value(), what);
        RequireEqual(result, *expected, what);
    } catch (const EBcdException&) {
        FuzzRequire(!expected.has_value(), what);
    }
}

// Precision, the sign-and-places byte and every Fraction byte come straight from the input (zero
// past its end), so layouts no text could produce are reachable.
TBcd TakeRawBcd(TFuzzInput& input) {
    TBcd value;
    value.Precision = input.TakeByte();
    value.SignSpecialPlaces = input.TakeByte();
    for (std::uint8_t& byte : value.Fraction) {
        byte = input.TakeByte();
    }
    return value;
}

// An operand from a text (most inputs) or from raw bytes, which may be no valid decimal.
TBcd TakeOperand(TFuzzInput& input, bool isRaw) {
    if (isRaw) {
        return TakeRawBcd(input);
    }
    // Up to 160 units, more than the 64 digits, so overlong texts are reached too.
    const std::u16string text = input.TakeText16(160);
    TBcd value{};
    const bool accepted = TryStrToBcd(text, value);
    // Both readers must refuse the same texts; a refused text becomes the zero-initialized
    // decimal.
    if (!accepted) {
        try {
            StrToBcd(text);
            FuzzRequire(false, "StrToBcd refuses what TryStrToBcd refuses");
        } catch (const EBcdException&) {
        }
        return TBcd{};
    }
    // An accepted text must give a valid layout whose value fits the 64 positions.
    FuzzRequire(BcdIsValid(value), "a text gives a valid decimal");
    const std::optional<mpq_class> decoded = Decode(value);
    FuzzRequire(decoded && Holdable(*decoded), "a decimal read from text can be held");
    return value;
}

void CheckRoundTrips(const TBcd& value, const mpq_class& exact) {
    // BcdToStr must equal the exact plain text byte for byte, and that text must read back to the
    // same value.
    const std::u16string text = BcdToStr(value);
    FuzzRequire(Narrow(text) == DecimalText(exact), "BcdToStr writes the exact plain text");
    RequireEqual(StrToBcd(text), exact, "a decimal reads back from its text");

    // strtod of the exact decimal text gives the correctly rounded double, and BcdToDouble must
    // equal it exactly.
    const double nearest = std::strtod(DecimalText(exact).c_str(), nullptr);
    const double converted = BcdToDouble(value);
    FuzzRequire(converted == nearest, "BcdToDouble gives the nearest double");
    // DoubleToBcd is checked against reading the 15-significant-digit text of the double, not the
    // double's exact value; when it throws, that text must be unreadable too.
    try {
        const TBcd twin = DoubleToBcd(converted);
        RequireEqual(twin, *Decode(StrToBcd(FloatToGeneralText(converted, 15))),
                     "DoubleToBcd reads the 15-digit text of the double");
    } catch (const EBcdException&) {
        TBcd ignored{};
        FuzzRequire(!TryStrToBcd(FloatToGeneralText(converted, 15), ignored),
                    "DoubleToBcd refuses only what its text cannot hold");
    }

    // With truncation the expectation is the value cut toward zero; without it, only an exact
    // integer fits, so any fractional value must throw EConvertError, as must anything outside the
    // int32 range.
    for (const bool truncate : {true, false}) {
        const mpq_class integer = truncate ? Truncated(exact, 0) : exact;
        const bool fits = integer.get_den() == 1 && integer >= INT32_MIN && integer <= INT32_MAX;
        try {
            const std::int32_t converted = BcdToInteger(value, truncate);
            FuzzRequire(fits && converted == integer.get_num().get_si(),
                        "BcdToInteger gives the integer part");
        } catch (const EConvertError&) {
            FuzzRequire(!fits, "BcdToInteger refuses only what does not fit");
        }
    }
}

// The display texts round to their digits: the general form to `digits` significant digits, the
// pattern form to `decimals` places.
void CheckDisplayTexts(const TBcd& value, const mpq_class& exact, int digits, int decimals) {
    // The general text may differ from the exact value by at most half a unit in its last
    // significant digit.
    const std::optional<mpq_class> general = ReadDisplayText(BcdToGeneralText(value, digits));
    FuzzRequire(general.has_value(), "the general text reads back");
    // firstDigit becomes the power of ten of the leading digit (0.034 gives 0.01); zero keeps 1.
    mpq_class firstDigit = 1;
    if (exact != 0) {
        while (firstDigit * 10 <= abs(exact)) {
            firstDigit *= 10;
        }
        while (firstDigit > abs(exact)) {
            firstDigit /= 10;
        }
    }
    mpq_class unit = firstDigit;
    // The unit is firstDigit/10^(digits-1); for 0.034 with 3 digits it is 0.0001, so the allowed
    // error is 0.00005.
    for (int index = 1; index < std::clamp(digits, 1, MaxDigits); ++index) {
        unit /= 10;
    }
    FuzzRequire(abs(*general - exact) * 2 <= unit, "the general text rounds to its digits");

    // The pattern text may differ by at most half of 10^-decimals; with 2 decimals, 0.005.
    const std::optional<mpq_class> pattern = ReadDisplayText(BcdToPatternText(value, decimals));
    FuzzRequire(pattern.has_value(), "the pattern text reads back");
    const mpq_class step(1, Pow10(std::clamp(decimals, 0, MaxDigits)));
    FuzzRequire(abs(*pattern - exact) * 2 <= step, "the pattern text rounds to its places");
}

// x^n step by step: products that must stay within 64 digits, or quotients each cut as the
// division cuts them.
std::optional<mpq_class> ExpectedPower(const mpq_class& base, int exponent) {
    // A non-negative exponent multiplies exactly and gives up at the first product that cannot be
    // held; exponent 0 gives 1 for any base, zero included.
    mpq_class result = 1;
    if (exponent >= 0) {
        for (int step = 0; step < exponent; ++step) {
            result *= base;
            if (!Holdable(result)) {
                return std::nullopt;
            }
        }
        return result;
    }
    // A negative exponent divides 1 by the base repeatedly, each quotient cut as the division cuts
    // it: base 3 with exponent -2 gives 0.3333333333, then 0.1111111111. A zero base expects an
    // error at the first step.
    for (int step = 0; step < -exponent; ++step) {
        const std::optional<mpq_class> quotient = ExpectedQuotient(result, base);
        if (!quotient) {
            return std::nullopt;
        }
        result = *quotient;
    }
    return result;
}

void CheckArithmetic(const TBcd& left, const mpq_class& a, const TBcd& right, const mpq_class& b) {
    // Subtraction must follow the addition rule applied to the negated right operand.
    const std::optional<mpq_class> sum = ExpectedSum(a, b);
    RequireResult([&] { return BcdAdd(left, right); }, sum, "BcdAdd follows its alignment rule");
    RequireResult([&] { return BcdSubtract(left, right); }, ExpectedSum(a, -b),
                  "BcdSubtract is the addition of the negated operand");
    // The guard means BcdAdd gave exactly a + b above, so total holds that value and the repeated
    // call returns it.
    if (sum && *sum == a + b && Holdable(a + b)) {
        const TBcd total = BcdAdd(left, right);
        RequireResult([&] { return BcdSubtract(total, right); }, ExpectedSum(a + b, -b),
                      "a + b - b");
        // The identity is compared only when the rule gives back a exactly; otherwise cutting may
        // lose digits of a.
        if (ExpectedSum(a + b, -b) == a) {
            FuzzRequire(BcdCompare(BcdSubtract(total, right), left) == 0, "a + b - b is a");
        }
    }

    // Multiplication has no cutting rule: either the exact product or an error.
    const mpq_class product = a * b;
    RequireResult([&] { return BcdMultiply(left, right); },
                  Holdable(product) ? std::optional<mpq_class>(product) : std::nullopt,
                  "BcdMultiply is exact within 64 digits");
    RequireResult([&] { return BcdDivide(left, right); }, ExpectedQuotient(a, b),
                  "BcdDivide cuts after the 10th place");

    // The order comes from the exact values, so layouts of equal value (trailing zeros, for
    // example) must compare equal.
    const int order = a < b ? -1 : (a > b ? 1 : 0);
    FuzzRequire(BcdCompare(left, right) == order, "BcdCompare orders by value");
    FuzzRequire(BcdIsZero(left) == (a == 0), "BcdIsZero");
}

} // namespace
} // namespace kalvio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvio;
    TFuzzInput input(data, size);
    // Bit 0 of the shape makes the left operand raw, bit 1 the right.
    const std::uint8_t shape = input.TakeByte();
    // Display digits 1..64 and pattern decimals 0..39.
    const int digits = 1 + static_cast<int>(input.TakeIndex(MaxDigits));
    const int decimals = static_cast<int>(input.TakeIndex(40));
    // A signed byte times 3 gives exponents -384..381.
    const int exponent = static_cast<int>(static_cast<std::int8_t>(input.TakeByte())) * 3;
    const TBcd left = TakeOperand(input, (shape & 1) != 0);
    const TBcd right = TakeOperand(input, (shape & 2) != 0);

    const std::optional<mpq_class> a = Decode(left);
    const std::optional<mpq_class> b = Decode(right);
    // Validity must agree with Decode for both operands.
    FuzzRequire(BcdIsValid(left) == a.has_value() && BcdIsValid(right) == b.has_value(),
                "BcdIsValid accepts exactly the readable layouts");
    // Any unreadable operand: the addition must refuse it, and no further checks run.
    if (!a || !b) {
        try {
            BcdAdd(left, right);
            FuzzRequire(false, "an unreadable operand is refused");
        } catch (const EBcdException&) {
        }
        return 0;
    }
    // Round trips and display texts are checked on the left operand only; arithmetic and power use
    // both.
    if (!Holdable(*a) || !Holdable(*b)) {
        return 0; // a layout with more places than the type gives its values
    }
    CheckRoundTrips(left, *a);
    CheckDisplayTexts(left, *a, digits, decimals);
    CheckArithmetic(left, *a, right, *b);
    RequireResult([&] { return BcdPower(left, exponent); }, ExpectedPower(*a, exponent),
                  "BcdPower follows the step-by-step definition");
    return 0;
}
