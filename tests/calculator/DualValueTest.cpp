// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/DualValue.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

// 1E63 still gets a decimal form, but magnitudes from 1E64 up, or as small as 1.5E-70, do not. For
// those the double is kept and the decimal part left zero.
TEST(DualValue, DoublesWithoutADecimalFormAreMarked) {
    EXPECT_TRUE(TDualValue::FromDouble(1E63).IsBcdValid);
    for (double value : {1E64, -1E64, 1E300, 1.5E-70}) {
        const TDualValue dual = TDualValue::FromDouble(value);
        EXPECT_FALSE(dual.IsBcdValid) << value;
        EXPECT_EQ(dual.Value, value);
        EXPECT_TRUE(BcdIsZero(dual.BcdValue)); // the stand-in a settings file keeps
        // A zero decimal stored beside a nonzero double reads back as having no decimal form,
        // while zero beside a zero decimal stays valid.
        EXPECT_FALSE(TDualValue::FromStored(value, dual.BcdValue).IsBcdValid);
    }
    EXPECT_TRUE(TDualValue::FromStored(0, TBcd{}).IsBcdValid);
    EXPECT_TRUE(TDualValue::FromStored(2, StrToBcd(u"2")).IsBcdValid);
}

TEST(DualValue, SumsKeepBothFormsAndPropagateInvalidity) {
    const TDualValue third = TDualValue::FromBcd(StrToBcd(u"0.3333333333"));
    const TDualValue sum = AddDual(third, TDualValue::FromDouble(1));
    EXPECT_EQ(BcdToStr(sum.BcdValue), u"1.3333333333");
    EXPECT_DOUBLE_EQ(sum.Value, 1.3333333333);
    // One operand without a decimal form makes the sum lack one too.
    EXPECT_FALSE(AddDual(sum, TDualValue::FromDouble(1E70)).IsBcdValid);
    const TDualValue nines = TDualValue::FromBcd(StrToBcd(std::u16string(64, u'9')));
    EXPECT_FALSE(AddDual(nines, nines).IsBcdValid); // the decimal sum overflows
    EXPECT_EQ(BcdToStr(SubtractDual(sum, third).BcdValue), u"1");
}

} // namespace
} // namespace kalvio
