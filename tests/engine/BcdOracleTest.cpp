// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal arithmetic against exact rationals: every operand pair is evaluated by GMP and cut
// by the truncation and overflow rules, then compared with the packed result.
#include "engine/Bcd.h"
#include "engine/BcdInteger.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace kalvio {
namespace {

// Builds 10^0 to 10^199 once on first use. at() throws std::out_of_range for any other exponent,
// including a negative one, which the cast turns into a huge index.
const mpz_class& Pow10(int exponent) {
    static const auto table = [] {
        std::vector<mpz_class> powers(200);
        powers[0] = 1;
        for (std::size_t index = 1; index < powers.size(); ++index) {
            powers[index] = powers[index - 1] * 10;
        }
        return powers;
    }();
    return table.at(static_cast<std::size_t>(exponent));
}

// Decodes the packed layout independently of the library.
mpq_class ToRational(const TBcd& value) {
    // The leading "0" yields zero when Precision is 0. Digits sit two per byte with the high
    // nibble first, and the value is divided by 10^Places. For example, digits 1, 2, 5 with 2
    // places give 125/100 = 5/4.
    std::string digits = "0";
    for (int index = 0; index < value.Precision; ++index) {
        const int byte = value.Fraction[static_cast<std::size_t>(index / 2)];
        digits.push_back(static_cast<char>('0' + (index % 2 == 0 ? byte >> 4 : byte & 0x0F)));
    }
    mpq_class result(mpz_class(digits, 10), Pow10(value.Places()));
    result.canonicalize();
    return value.IsNegative() ? mpq_class(-result) : result;
}

mpz_class TruncatedScaled(const mpq_class& value, int places) {
    // Scales by 10^places and divides truncating toward zero: -7/3 at one place gives -70/3, then
    // -23.
    mpz_class scaled = value.get_num() * Pow10(places);
    mpz_tdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), value.get_den().get_mpz_t());
    return scaled;
}

// Decimal places needed to write the value exactly (it must be a terminating decimal).
int SignificantPlaces(const mpq_class& value) {
    // Finds the smallest power of ten that the denominator divides: 5/4 needs 2 places, since 4
    // divides 100. A non-terminating value keeps searching until Pow10 throws at 200.
    int places = 0;
    while (mpz_class(value.get_den()) > 1 &&
           mpz_divisible_p(Pow10(places).get_mpz_t(), value.get_den().get_mpz_t()) == 0) {
        ++places;
    }
    return places;
}

int IntegerDigits(const mpq_class& value) {
    // Counts digits of the truncated absolute integer part, with 0 for any value below one.
    mpz_class integer = abs(value.get_num());
    mpz_tdiv_q(integer.get_mpz_t(), integer.get_mpz_t(), value.get_den().get_mpz_t());
    return integer == 0 ? 0 : static_cast<int>(integer.get_str().size());
}

bool Holdable(const mpq_class& value) {
    // At most 64 digits in all, where even a zero integer part costs one digit, so values below
    // one keep at most 63 decimals.
    const int integerDigits = IntegerDigits(value);
    return integerDigits <= 64 && SignificantPlaces(value) <= 64 - std::max(integerDigits, 1);
}

// nullopt: the overflow error is expected.
std::optional<mpq_class> ExpectedSum(const mpq_class& a, const mpq_class& b) {
    // Both operands are truncated to the larger of their place counts, limited by the digits left
    // beside the longer integer part. For example, 0.5 + 3 uses one place, giving 5 + 30 = 35, or
    // 3.5.
    int places = std::min(std::max(SignificantPlaces(a), SignificantPlaces(b)),
                          64 - std::max({IntegerDigits(a), IntegerDigits(b), 1}));
    mpz_class sum = TruncatedScaled(a, places) + TruncatedScaled(b, places);
    // If the sum reaches 65 digits, one decimal is dropped to make room, and overflow remains only
    // when no decimals are left. For example, two copies of 63 nines followed by .9 sum to
    // 2·(10^64 - 1) at one place, which becomes an integer.
    if (abs(sum) >= Pow10(64)) {
        if (places == 0) {
            return std::nullopt;
        }
        mpz_tdiv_q_ui(sum.get_mpz_t(), sum.get_mpz_t(), 10);
        --places;
    }
    mpq_class result(sum, Pow10(places));
    result.canonicalize();
    return result;
}

std::optional<mpq_class> ExpectedProduct(const mpq_class& a, const mpq_class& b) {
    // Products are never truncated, so any product that cannot be held exactly must overflow.
    mpq_class product = a * b;
    if (!Holdable(product)) {
        return std::nullopt;
    }
    return product;
}

std::optional<mpq_class> ExpectedQuotient(const mpq_class& a, const mpq_class& b) {
    // The quotient is truncated to ten places, or fewer once the integer part passes 54 digits, so
    // that the total stays at 64. For example, 55 integer digits leave 9 places, and more than 64
    // integer digits overflow.
    const mpq_class exact = a / b;
    const int integerDigits = IntegerDigits(exact);
    if (integerDigits > 64) {
        return std::nullopt;
    }
    const int places = integerDigits > 54 ? 64 - integerDigits : 10;
    mpq_class result(TruncatedScaled(exact, places), Pow10(places));
    result.canonicalize();
    return result;
}

int Sign(const mpq_class& value) {
    // Gives -1, 0 or 1, which ASSERT_EQ in CheckPair requires BcdCompare to match exactly.
    return sgn(value);
}

// Writes packed operands directly instead of parsing text, so it can produce leading zeros and
// place counts the reader would never produce.
class TOperandGenerator {
public:
    explicit TOperandGenerator(unsigned seed, int maxPrecision = 64)
        : FRandom(seed), FMaxPrecision(maxPrecision) {}

    // The pattern picks all nines, a power of ten, mostly zero digits, an integer, 63 places, or
    // plain random digits. Places are drawn independently of the digit count, so they can exceed
    // it.
    TBcd Next() {
        const int precision = Uniform(1, FMaxPrecision);
        const int pattern = Uniform(0, 9);
        std::string digits;
        for (int index = 0; index < precision; ++index) {
            char digit = static_cast<char>('0' + Uniform(0, 9));
            if (pattern == 0) {
                digit = '9'; // carries through every digit
            } else if (pattern == 1) {
                digit = index == 0 ? '1' : '0'; // powers of ten
            } else if (pattern == 2 && index > 0 && Uniform(0, 3) != 0) {
                digit = '0'; // sparse digits and trailing zeros
            }
            digits.push_back(digit);
        }
        const int places = pattern == 3 ? 0 : (pattern == 4 ? 63 : Uniform(0, 63));
        const bool negative = Uniform(0, 1) == 1;
        return Make(digits, places, negative);
    }

    // The sign bit and the place count share one byte. Even digit indexes fill the high nibble,
    // matching ToRational's decoding.
    static TBcd Make(const std::string& digits, int places, bool negative) {
        TBcd value;
        value.Precision = static_cast<std::uint8_t>(digits.size());
        value.SignSpecialPlaces =
            static_cast<std::uint8_t>((negative ? TBcd::SignBit : 0) | places);
        for (std::size_t index = 0; index < digits.size(); ++index) {
            const int digit = digits[index] - '0';
            value.Fraction[index / 2] |=
                static_cast<std::uint8_t>(index % 2 == 0 ? digit << 4 : digit);
        }
        return value;
    }

private:
    int Uniform(int low, int high) {
        // Both bounds are inclusive.
        return std::uniform_int_distribution<int>(low, high)(FRandom);
    }

    std::mt19937 FRandom;
    int FMaxPrecision;
};

template <typename TOperation> std::optional<mpq_class> Run(TOperation operation, bool& overflow) {
    // Only an overflow is turned into the flag. Any other exception escapes and fails the test.
    overflow = false;
    try {
        return ToRational(operation());
    } catch (const EBcdOverflowException&) {
        overflow = true;
        return std::nullopt;
    }
}

void ExpectCanonical(const TBcd& value) {
    // The result must fit 64 digits and hold no more places than digits, and its text must stay
    // the same after a second read and print.
    EXPECT_LE(value.Precision, 64);
    EXPECT_GE(value.Precision, value.Places());
    if (value.Precision > 0) {
        EXPECT_EQ(BcdToStr(value), BcdToStr(StrToBcd(BcdToStr(value))));
    }
}

std::string Describe(const TBcd& left, const TBcd& right) {
    // Prints each operand as an exact fraction with its digit and place counts, for failure
    // messages.
    std::string text;
    for (const TBcd* value : {&left, &right}) {
        text += ToRational(*value).get_str() + " [" + std::to_string(value->Precision) + "," +
                std::to_string(value->Places()) + "] ";
    }
    return text;
}

void CheckPair(const TBcd& left, const TBcd& right) {
    // ASSERT failures here return only from this helper, which is why the random tests check
    // HasFatalFailure after each pair.
    const mpq_class a = ToRational(left);
    const mpq_class b = ToRational(right);
    const std::string operands = Describe(left, right);
    bool overflow = false;

    auto sum = Run([&] { return BcdAdd(left, right); }, overflow);
    auto expected = ExpectedSum(a, b);
    // An overflow must occur exactly when the oracle reports no value.
    ASSERT_EQ(overflow, !expected.has_value()) << "add " << operands;
    if (expected) {
        ASSERT_EQ(*sum, *expected) << "add " << operands;
        ExpectCanonical(BcdAdd(left, right));
    }

    auto difference = Run([&] { return BcdSubtract(left, right); }, overflow);
    // Subtraction reuses the sum rules with the right operand negated.
    expected = ExpectedSum(a, -b);
    ASSERT_EQ(overflow, !expected.has_value()) << "subtract " << operands;
    if (expected) {
        ASSERT_EQ(*difference, *expected) << "subtract " << operands;
    }

    auto product = Run([&] { return BcdMultiply(left, right); }, overflow);
    expected = ExpectedProduct(a, b);
    ASSERT_EQ(overflow, !expected.has_value()) << "multiply " << operands;
    if (expected) {
        ASSERT_EQ(*product, *expected) << "multiply " << operands;
        ExpectCanonical(BcdMultiply(left, right));
    }

    if (b != 0) {
        auto quotient = Run([&] { return BcdDivide(left, right); }, overflow);
        expected = ExpectedQuotient(a, b);
        ASSERT_EQ(overflow, !expected.has_value()) << "divide " << operands;
        if (expected) {
            ASSERT_EQ(*quotient, *expected) << "divide " << operands;
            ExpectCanonical(BcdDivide(left, right));
        }
    } else {
        // Dividing by zero must throw some decimal exception, not merely an overflow.
        EXPECT_THROW(BcdDivide(left, right), EBcdException);
    }

    ASSERT_EQ(BcdCompare(left, right), Sign(a - b)) << "compare " << operands;
}

TEST(BcdOracle, RandomOperandPairs) {
    TOperandGenerator generator(20240611);
    for (int pair = 0; pair < 6000; ++pair) {
        CheckPair(generator.Next(), generator.Next());
        // Stops the loop at the first fatal failure, rather than reporting every later pair.
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Operands of a typed number's size: products and quotients on both sides of the limits of their
// short forms (64 digits in all, 64-bit scaled operands).
TEST(BcdOracle, ShortOperandPairs) {
    // Caps operands at 24 digits, the size of typed numbers.
    TOperandGenerator generator(20261213, 24);
    for (int pair = 0; pair < 4000; ++pair) {
        CheckPair(generator.Next(), generator.Next());
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Literal texts, with leading and trailing zeros and exponents: the decimals beyond what 64 digits
// leave beside the integer part are dropped, then an exact value the type holds is read exactly
// and any other is refused.
TEST(BcdOracle, LiteralTexts) {
    std::mt19937 random(1213);
    auto uniform = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto digits = [&](int count) {
        std::string text;
        for (int index = 0; index < count; ++index) {
            text.push_back(static_cast<char>('0' + (uniform(0, 3) == 0 ? 0 : uniform(0, 9))));
        }
        return text;
    };
    for (int round = 0; round < 4000; ++round) {
        const bool longDigits = uniform(0, 3) == 0;
        const std::string integer = std::string(static_cast<std::size_t>(uniform(0, 2)), '0') +
                                    digits(longDigits ? uniform(55, 66) : uniform(0, 25));
        // The fraction is never empty when the integer part is, so the text always has at least
        // one digit.
        const std::string fraction = digits(uniform(integer.empty() ? 1 : 0, longDigits ? 70 : 25));
        // One time in three the exponent is left out; otherwise it is drawn from -75 to 75, where
        // 0 also omits it.
        const int exponent = uniform(0, 2) == 0 ? 0 : uniform(-75, 75);
        const bool negative = uniform(0, 1) == 1;
        std::string text = (negative ? "-" : "") + integer;
        // A point may also appear with nothing after it, as in "12.".
        if (!fraction.empty() || uniform(0, 1) == 1) {
            text += "." + fraction;
        }
        if (exponent != 0) {
            text += "E" + std::to_string(exponent);
        }
        const auto significant = integer.find_first_not_of('0');
        const int integerDigits =
            significant == std::string::npos ? 0 : static_cast<int>(integer.size() - significant);
        // Truncation applies to the decimals as written, before the exponent scales them. For
        // example, ten integer digits keep 54 decimals.
        const std::string kept =
            fraction.substr(0, static_cast<std::size_t>(64 - std::max(integerDigits, 1)));
        mpq_class expected(mpz_class("0" + integer + kept, 10),
                           Pow10(static_cast<int>(kept.size())));
        expected *= exponent >= 0 ? mpq_class(Pow10(exponent)) : mpq_class(1, Pow10(-exponent));
        expected.canonicalize();
        if (negative) {
            expected = -expected;
        }
        const std::u16string text16(text.begin(), text.end());
        // The text must either be read exactly or throw.
        if (integerDigits <= 64 && Holdable(expected)) {
            ASSERT_EQ(ToRational(StrToBcd(text16)), expected) << text;
        } else {
            ASSERT_THROW(StrToBcd(text16), EBcdException) << text;
        }
    }
}

TEST(BcdOracle, OverflowEdges) {
    const std::string nines(64, '9');
    const std::string one = "1";
    const std::vector<TBcd> operands = {
        TOperandGenerator::Make(nines, 0, false),  // 10^64 - 1
        TOperandGenerator::Make(nines, 0, true),   // -(10^64 - 1)
        TOperandGenerator::Make(nines, 1, false),  // a carry that costs a decimal
        TOperandGenerator::Make(nines, 63, false), // 9.99...
        TOperandGenerator::Make(one, 0, false),    // 1
        TOperandGenerator::Make(one, 63, false),   // 10^-63
        TOperandGenerator::Make(one, 10, false),   // 10^-10
        TOperandGenerator::Make(one, 11, false),   // 10^-11
        TOperandGenerator::Make("5", 1, true),     // -0.5
        TOperandGenerator::Make("1" + std::string(54, '0'), 0, false), // 10^54
        TOperandGenerator::Make("3", 0, false),                        // 3
        TOperandGenerator::Make("0", 0, false),                        // zero
        TOperandGenerator::Make("0000012", 5, false),                  // leading zeros: 0.12
        TOperandGenerator::Make("1200000", 5, false),                  // trailing zeros: 12
        TOperandGenerator::Make(std::string(63, '3'), 9, false),
    };
    // Runs every ordered pair, including each operand with itself. There is no fatal-failure check
    // here, so the remaining pairs still run after a failing one.
    for (const TBcd& left : operands) {
        for (const TBcd& right : operands) {
            CheckPair(left, right);
        }
    }
}

// The long division is the piece most likely to hide a rare fault; its quotient and remainder
// are checked on operand sizes around every limb boundary.
TEST(BcdOracle, IntegerDivision) {
    std::mt19937 random(7);
    auto number = [&](int digits) {
        std::string text;
        for (int index = 0; index < digits; ++index) {
            // Choices 10 and 11 add extra 9s and 0s, for runs that stress borrows and carries. A
            // leading 0 is then replaced by 1.
            const int choice = std::uniform_int_distribution<int>(0, 11)(random);
            text.push_back(
                static_cast<char>(choice > 9 ? (choice == 10 ? '9' : '0') : '0' + choice));
        }
        text[0] = text[0] == '0' ? '1' : text[0];
        return text;
    };
    auto toInteger = [](const std::string& text) {
        // Builds the integer one digit at a time, multiplying by ten before adding each digit.
        TBcdInteger value;
        for (char digit : text) {
            value.MultiplyPow10(1);
            value = value + TBcdInteger(static_cast<std::uint64_t>(digit - '0'));
        }
        return value;
    };
    auto toText = [](TBcdInteger value) {
        std::string text;
        while (!value.IsZero()) {
            // Peels off the lowest digit, which always fits 64 bits, then divides by ten.
            const TBcdInteger rest = value.ModPow10(1);
            std::uint64_t digit = 0;
            rest.TryToUInt64(digit);
            text.insert(text.begin(), static_cast<char>('0' + digit));
            value.DividePow10(1);
        }
        return text.empty() ? std::string("0") : text;
    };
    for (int round = 0; round < 3000; ++round) {
        // Dividends reach 137 digits, well beyond the 64 digits of a packed value.
        const int dividendDigits = std::uniform_int_distribution<int>(1, 137)(random);
        const int divisorDigits = std::uniform_int_distribution<int>(1, 64)(random);
        const std::string dividend = number(dividendDigits);
        const std::string divisor = number(divisorDigits);
        TBcdInteger quotient;
        TBcdInteger remainder;
        TBcdInteger::DivMod(toInteger(dividend), toInteger(divisor), quotient, remainder);
        // Both operands are positive, so GMP's truncating division and remainder match the
        // expected quotient and remainder.
        const mpz_class expectedQuotient = mpz_class(dividend, 10) / mpz_class(divisor, 10);
        const mpz_class expectedRemainder = mpz_class(dividend, 10) % mpz_class(divisor, 10);
        ASSERT_EQ(toText(quotient), expectedQuotient.get_str()) << dividend << " / " << divisor;
        ASSERT_EQ(toText(remainder), expectedRemainder.get_str()) << dividend << " % " << divisor;
    }
}

} // namespace
} // namespace kalvio
