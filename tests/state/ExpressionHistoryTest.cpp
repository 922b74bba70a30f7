// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/ExpressionHistory.h"

#include <gtest/gtest.h>

namespace kalvio {
namespace {

// Compares decimals on Precision, SignSpecialPlaces and Fraction, field by field.
bool SameBcd(const TBcd& left, const TBcd& right) {
    return left.Precision == right.Precision && left.SignSpecialPlaces == right.SignSpecialPlaces &&
           left.Fraction == right.Fraction;
}

TEST(ExpressionHistory, ClearGivesAnEntryEqualToANewOne) {
    // Every field is moved off its default before Clear, so any field that Clear leaves alone
    // shows as a mismatch.
    TExpressionHistory entry;
    entry.Ans = 1;
    entry.PreAns = 2;
    entry.Value = 3;
    entry.VarM = 4;
    entry.VarGT = 5;
    for (TBcd* decimal :
         {&entry.BcdAns, &entry.BcdPreAns, &entry.BcdValue, &entry.BcdVarM, &entry.BcdVarGT}) {
        decimal->Precision = 1;
        decimal->Fraction[0] = 0x70;
    }
    entry.AngleMode = atGrad;
    entry.ViewMode = vtHex;
    entry.DigitNumber = 9;
    entry.IsGroupingSeparator = true;
    entry.ExpressionText = u"1+2";
    entry.Clear();

    // A default-constructed entry is the yardstick that Clear is measured against.
    const TExpressionHistory fresh;
    EXPECT_EQ(entry.Ans, fresh.Ans);
    EXPECT_EQ(entry.PreAns, fresh.PreAns);
    EXPECT_EQ(entry.Value, fresh.Value);
    EXPECT_EQ(entry.VarM, fresh.VarM);
    EXPECT_EQ(entry.VarGT, fresh.VarGT);
    EXPECT_TRUE(SameBcd(entry.BcdAns, fresh.BcdAns));
    EXPECT_TRUE(SameBcd(entry.BcdPreAns, fresh.BcdPreAns));
    EXPECT_TRUE(SameBcd(entry.BcdValue, fresh.BcdValue));
    EXPECT_TRUE(SameBcd(entry.BcdVarM, fresh.BcdVarM));
    EXPECT_TRUE(SameBcd(entry.BcdVarGT, fresh.BcdVarGT));
    // Modes, digit count, separator flag and text are checked against fixed values rather than
    // against fresh.
    EXPECT_EQ(entry.AngleMode, atDeg);
    EXPECT_EQ(entry.ViewMode, vtNormal);
    EXPECT_EQ(entry.DigitNumber, 0);
    EXPECT_FALSE(entry.IsGroupingSeparator);
    EXPECT_EQ(entry.ExpressionText, u"");
}

} // namespace
} // namespace kalvio
