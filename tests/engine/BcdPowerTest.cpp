// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/BcdPower.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace kalvio {
namespace {

// Each char16_t is narrowed to char; the text stays intact because the results hold only digits, a
// sign and a point.
std::string Text(const TBcd& value) {
    const std::u16string text = BcdToStr(value);
    return {text.begin(), text.end()};
}

// Each char is widened to char16_t; StrToBcd throws EBcdException on text it cannot read, so a bad
// literal fails the test at once.
TBcd Dec(const std::string& text) {
    return StrToBcd(std::u16string(text.begin(), text.end()));
}

// The definition itself: |n| multiplications or divisions, one after another.
TBcd SteppedPower(const TBcd& base, std::int32_t exponent) {
    TBcd result = IntegerToBcd(1);
    // The count is taken in 64 bits because negating the least int32 exponent would overflow in 32
    // bits; in 64 bits it gives 2147483648 steps.
    const std::int64_t steps = exponent < 0 ? -std::int64_t{exponent} : exponent;
    for (std::int64_t step = 0; step < steps; ++step) {
        // Each step is a full BcdDivide or BcdMultiply with its own cut, so the reference keeps
        // every intermediate rounding: 3^-2 goes 1/3 = 0.3333333333, then 0.3333333333/3 =
        // 0.1111111111, as the table below expects.
        result = exponent < 0 ? BcdDivide(result, base) : BcdMultiply(result, base);
    }
    return result;
}

// The outcome as text, "overflow" or "error", so that results and failures compare alike.
template <typename TPower> std::string Outcome(TPower power) {
    // Overflow is caught before the general EBcdException so that it keeps its own label; any
    // other exception type leaves the lambda and fails the test.
    try {
        return Text(power());
    } catch (const EBcdOverflowException&) {
        return "overflow";
    } catch (const EBcdException&) {
        return "error";
    }
}

// The base is parsed once and both lambdas capture it by reference, so the two sides differ only
// in how the power is formed; a failure on one side must be matched by the same kind of failure on
// the other.
void ExpectSameAsSteps(const std::string& base, std::int32_t exponent) {
    const TBcd x = Dec(base);
    EXPECT_EQ(Outcome([&] { return BcdPower(x, exponent); }),
              Outcome([&] { return SteppedPower(x, exponent); }))
        << base << " ^ " << exponent;
}

// 2^212 has 64 digits, the most a value holds, so 2^213 overflows; 0^-1 divides by zero and must
// report error, not overflow; 0.5^64 needs 64 decimals and overflows.
TEST(BcdPower, Examples) {
    const struct {
        std::string base;
        std::int32_t exponent;
        std::string expected;
    } cases[] = {
        {"2", 100, "1267650600228229401496703205376"},
        {"2", 212, "6582018229284824168619876730229402019930943462534319453394436096"},
        {"2", 213, "overflow"},
        {"3", -2, "0.1111111111"},
        {"2", -3, "0.125"},
        {"-2", -3, "-0.125"},
        {"-2", 3, "-8"},
        {"4", -1, "0.25"},
        {"0", 5, "0"},
        {"0", -1, "error"},
        {"7", 0, "1"},
        {"0.5", 64, "overflow"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(Outcome([&] { return BcdPower(Dec(testCase.base), testCase.exponent); }),
                  testCase.expected)
            << testCase.base << " ^ " << testCase.exponent;
    }
    // 0.5^63 has exactly 63 decimals, the most that fit, and must match the stepwise loop.
    ExpectSameAsSteps("0.5", 63);
}

// Magnitude 1 alternates at any exponent; quotients that vanish or stop changing stay put.
TEST(BcdPower, LongRunsThatSettle) {
    const std::int32_t most = 2147483647;
    const std::int32_t least = -2147483647 - 1;
    // These exponents are far past what the stepwise loop could run, so the expected texts are
    // worked out by hand.
    EXPECT_EQ(Text(BcdPower(Dec("1"), most)), "1");
    EXPECT_EQ(Text(BcdPower(Dec("-1.000"), most)), "-1");
    // The least int32 exponent is even, so -1 gives 1; 2147483647 is odd, so its negation gives
    // -1.
    EXPECT_EQ(Text(BcdPower(Dec("-1"), least)), "1");
    EXPECT_EQ(Text(BcdPower(Dec("-1"), -most)), "-1");
    // 1/2^n is cut to 0 once it falls below 10^-10, and 0 then stays 0, so a huge negative
    // exponent yields 0 rather than an overflow.
    EXPECT_EQ(Text(BcdPower(Dec("2"), least)), "0");
    // The base exceeds 1 by 10^-11, too little to show in 10 decimals, so each cut division lowers
    // a quotient near 1 by exactly one unit of 10^-10; 2147483648 steps take 1 down to
    // 0.7852516352.
    EXPECT_EQ(Text(BcdPower(Dec("1.00000000001"), least)), "0.7852516352"); // 1 - n * 10^-10
    // After the first cut the quotient is exactly 1, which every later step leaves unchanged.
    EXPECT_EQ(Text(BcdPower(Dec("0.99999999999"), -most)), "1");            // 1/x cuts back to 1
    // Growth must still overflow: 0.5^-2147483648 is 2^2147483648.
    EXPECT_EQ(Outcome([&] { return BcdPower(Dec("1.5"), most); }), "overflow");
    EXPECT_EQ(Outcome([&] { return BcdPower(Dec("0.5"), least); }), "overflow");
}

// Quotients that grow or shrink by a constant step over long stretches.
TEST(BcdPower, LongStretchesKeepTheExactResult) {
    // 1/0.9999999999 = 1.0000000001; every further step adds 0.0000000001 until 2.
    EXPECT_EQ(Text(BcdPower(Dec("0.9999999999"), -2147483647)), "1.2147483647");
    // The exponent is odd, so the negative base gives the same digits with a minus sign.
    EXPECT_EQ(Text(BcdPower(Dec("-0.9999999999"), -2147483647)), "-1.2147483647");
    // The first quotient is cut to 1 - 10^-10 and each later one loses one more unit, 2147483647
    // in all: 1 - 0.2147483647.
    EXPECT_EQ(Text(BcdPower(Dec("1.0000000001"), -2147483647)), "0.7852516353");
    // Against the definition, with exponents the plain loop can still run.
    for (const char* base :
         {"0.9999999999", "0.99999999", "0.9999999", "1.0000000001", "1.00000001", "1.0001",
          "0.999", "1.01", "0.9999999999999", "0.99999999990000000001", "1.00000000009999999999"}) {
        // Exponents up to -40000 keep SteppedPower short; bases with more decimals than a quotient
        // keeps show that the long stretches agree there too.
        for (std::int32_t exponent : {-1, -2, -50, -3000, -40000}) {
            ExpectSameAsSteps(base, exponent);
        }
    }
}

TEST(BcdPower, RandomBasesAgreeWithTheDefinition) {
    // A fixed seed makes every run draw the same bases and exponents.
    std::mt19937 random(99);
    auto digits = [&](int count) {
        std::string text;
        for (int index = 0; index < count; ++index) {
            text.push_back(
                static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random)));
        }
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        // Up to 12 leading zeros put the first random digit below the 10 decimals a quotient
        // keeps.
        const int zeros = std::uniform_int_distribution<int>(0, 12)(random);
        const bool below = std::uniform_int_distribution<int>(0, 1)(random) == 1;
        // 1 +- 10^-zeros * 0.ddd, with up to 40 more digits
        const std::string tail = std::string(static_cast<std::size_t>(zeros), '0') +
                                 digits(std::uniform_int_distribution<int>(1, 40)(random));
        // The base is 1 plus 0.tail, or its nines complement below 1: tail 0037 gives 1.0037 or
        // 0.9962.
        std::string base = (below ? "0." : "1.") + (below ? std::string(tail.size(), '9') : tail);
        if (below) {
            for (std::size_t index = 0; index < tail.size(); ++index) {
                // Offset 2 skips the "0." prefix; each tail digit d becomes 9 - d.
                base[2 + index] = static_cast<char>('0' + 9 - (tail[index] - '0'));
            }
        }
        if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
            base = "-" + base;
        }
        // Exponents are always negative, from -1 to -2500, so every round runs a chain of
        // quotients.
        const std::int32_t exponent = -std::uniform_int_distribution<std::int32_t>(1, 2500)(random);
        ExpectSameAsSteps(base, exponent);
        // The first mismatch ends the test, so one fault does not print up to 300 failures.
        if (HasFailure()) {
            return;
        }
    }
}

// The quotient passes 54 integer digits and keeps fewer decimals until it overflows.
TEST(BcdPower, QuotientsBeyondFiftyFourIntegerDigits) {
    // The third base's exponent uses integer division, which truncates toward zero: -190/20 gives
    // -9 and -213/20 gives -10.
    for (std::int32_t exponent : {-180, -190, -200, -209, -210, -211, -212, -213}) {
        ExpectSameAsSteps("0.5", exponent);
        ExpectSameAsSteps("0.9", exponent * 6);
        ExpectSameAsSteps("0.0000003", exponent / 20);
    }
}

TEST(BcdPower, SpendsTheBudgetGiven) {
    TBcdPowerBudget budget(1000);
    // The same budget object serves every call and is drawn down by them, as Remaining shows.
    EXPECT_EQ(Text(BcdPower(Dec("2"), -40, budget)), "0"); // a few rounds
    EXPECT_LT(budget.Remaining(), 1000);
    // With part of the budget spent, a positive exponent still completes, here 2^212 with its 64
    // digits.
    EXPECT_EQ(Text(BcdPower(Dec("2"), 212, budget)).size(), 64U); // positive powers are bounded
    TBcdPowerBudget small(50);
    // 0.99^-1000 needs more rounds than 50 allow, so the call throws EBcdException.
    EXPECT_THROW(BcdPower(Dec("0.99"), -1000, small), EBcdException);
}

TEST(BcdPower, GivesUpOnlyAfterManyRounds) {
    // Changes at every step and would settle only after far more steps than any budget.
    EXPECT_EQ(Outcome([&] { return BcdPower(Dec("0.999999"), -2147483647); }), "error");
    EXPECT_THROW(
        {
            try {
                // The inner handler turns an overflow into a failure, so only an EBcdException
                // that is not an overflow satisfies EXPECT_THROW.
                BcdPower(Dec("0.999999"), -2147483647);
            } catch (const EBcdOverflowException&) {
                FAIL() << "the budget is no overflow";
            }
        },
        EBcdException);
}

} // namespace
} // namespace kalvio
