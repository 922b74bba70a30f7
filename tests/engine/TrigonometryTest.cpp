// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/Trigonometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace kalvio {
namespace {

struct THardArgument {
    double X;
    double Sin;
    double Cos;
    double Tan;
};

// Arguments near multiples of pi/2 and far out, where a reduction by a short pi goes wrong.
// The values are the doubles nearest to the true ones (bc -l at 420 digits; mpmath for 1E22's
// tangent and 2.5's sine): every platform must give exactly these.
constexpr THardArgument kHardArguments[] = {
    // clang-format off
    {0x1.7d784p+26, 0x1.dcffca623a20bp-1, -0x1.741b388a8c029p-2, -0x1.4829e83f49589p+1}, // 1E8
    {-0x1.7d784p+26, -0x1.dcffca623a20bp-1, -0x1.741b388a8c029p-2, 0x1.4829e83f49589p+1}, // -1E8
    {0x1.7d784p+27, -0x1.5aab353597ee7p-1, -0x1.78c8383217d88p-1, 0x1.d71469931b379p-1}, // 2E8, the calculator's largest
    {0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1, 0x1.0be2cef01c8f4p-1, -0x1.a0f79c1b6b257p+0}, // 1E22
    {0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8, -0x1.fffe62ecfab75p-1, -0x1.4530cfe729484p-8}, // the largest double
    {0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0, -0x1.14ae72e6ba22fp-61, -0x1.d9ba9a7975636p+60}, // the double nearest to a multiple of pi/2
    {0x1.921fb54442d18p+50, -0x1.1a2922caa21e7p-4, 0x1.fec8a2abc43d5p-1, -0x1.1ad522cf85f9dp-4}, // pi * 2^49
    {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1, 0x1.fffffffffffffp-1}, // pi/4
    {0x1.921fb54442d18p+0, 0x1.0000000000000p+0, 0x1.1a62633145c07p-54, 0x1.d02967c31cdb5p+53}, // pi/2
    {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53, -0x1.0000000000000p+0, -0x1.1a62633145c07p-53}, // pi
    {0x1.2d97c7f3321d2p+2, -0x1.0000000000000p+0, -0x1.a79394c9e8a0ap-53, 0x1.3570efd768923p+52}, // 3 pi/2
    {0x1.63p+8, -0x1.f9bd0307d1de3p-16, -0x1.fffffffc18e4cp-1, 0x1.f9bd030bacc16p-16}, // 355, near 113 pi
    {0x1.6p+4, -0x1.220a29f6eb9f4p-7, -0x1.fffadd8d4acdap-1, 0x1.220d129b73ef8p-7}, // 22, near 7 pi
    {0x1.5f2p+9, -0x1.fd3b3b11b5bcap-1, 0x1.a96325c65e0c4p-4, -0x1.32752eb3a66d5p+3}, // 702
    {0x1.4p+1, 0x1.326af0dcfcab1p-1, -0x1.9a2f7ef858b7dp-1, -0x1.7e79b4e00bb15p-1}, // 2.5
    {0x1.e1094d643f784p-28, 0x1.e1094d643f784p-28, 0x1.0000000000000p+0, 0x1.e1094d643f784p-28}, // 7E-9
    // clang-format on
};

TEST(Trigonometry, HardArgumentsGiveTheSameDigitsEverywhere) {
    for (const THardArgument& hard : kHardArguments) {
        EXPECT_EQ(Sine(hard.X), hard.Sin) << std::hexfloat << hard.X;
        EXPECT_EQ(Cosine(hard.X), hard.Cos) << std::hexfloat << hard.X;
        EXPECT_EQ(Tangent(hard.X), hard.Tan) << std::hexfloat << hard.X;
    }
}

// The nearest double (bc -l: l(x + sqrt(x^2 + 1))); glibc's is one unit below at 1E9.
TEST(Trigonometry, ArcSinHGivesTheSameDigitsEverywhere) {
    struct TCase {
        double X;
        double Expected;
    };
    constexpr TCase cases[] = {
        {1, 0x1.c34366179d427p-1},
        {0.5, 0x1.ecc2caec5160ap-2},
        {3, 0x1.d185b507edc0ep+0},
        {1E9, 0x1.56a9a0b23d188p+4},
        {-1E9, -0x1.56a9a0b23d188p+4},
        {123456789012, 0x1.a3b784a2c90a1p+4},
        {1E-300, 1E-300},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(ArcSinH(test.X), test.Expected) << test.X;
    }
    EXPECT_TRUE(std::signbit(ArcSinH(-0.0)));
    EXPECT_EQ(ArcSinH(-INFINITY), -INFINITY);
}

TEST(Trigonometry, SignsZerosAndNonFiniteArguments) {
    EXPECT_TRUE(std::signbit(Sine(-0.0)));
    EXPECT_TRUE(std::signbit(Tangent(-0.0)));
    EXPECT_EQ(Cosine(-0.0), 1);
    EXPECT_EQ(Sine(-1E-300), -1E-300);
    for (double x : {INFINITY, -INFINITY, NAN}) {
        EXPECT_TRUE(std::isnan(Sine(x)));
        EXPECT_TRUE(std::isnan(Cosine(x)));
        EXPECT_TRUE(std::isnan(Tangent(x)));
    }
}

#ifndef _WIN32
// glibc's functions are within half a unit nearly everywhere: ours stay within one of them over
// the calculator's range and far beyond.
TEST(Trigonometry, WithinOneUnitOfTheGnuLibrary) {
    const auto withinOneUnit = [](double ours, double reference) {
        return ours == reference || std::nextafter(ours, reference) == reference;
    };
    std::mt19937_64 source(19);
    std::uniform_real_distribution<double> calculatorRange(-2E8, 2E8);
    std::uniform_real_distribution<double> exponents(-30, 1000);
    for (int i = 0; i < 20000; ++i) {
        const double x = i % 2 == 0 ? calculatorRange(source)
                                    : std::ldexp(calculatorRange(source) / 2E8,
                                                 static_cast<int>(exponents(source)));
        ASSERT_TRUE(withinOneUnit(Sine(x), std::sin(x))) << std::hexfloat << x;
        ASSERT_TRUE(withinOneUnit(Cosine(x), std::cos(x))) << std::hexfloat << x;
        ASSERT_TRUE(withinOneUnit(Tangent(x), std::tan(x))) << std::hexfloat << x;
    }
}
#endif

} // namespace
} // namespace kalvio
