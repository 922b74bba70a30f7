// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/Evaluation.h"

#include "engine/BaseExpression.h"
#include "engine/KeyNotation.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <typeinfo>

namespace kalvio {
namespace {

using testing::Keys;

// What an evaluation gave, comparable: the value's bits and X, Y, or the failure.
std::string Outcome(auto&& evaluate) {
    try {
        const TEvaluation evaluation = evaluate();
        const double values[] = {evaluation.Value.Value, evaluation.Registers.VarX,
                                 evaluation.Registers.VarY};
        std::string bits(sizeof(values) + sizeof(TBcd), '\0');
        std::memcpy(bits.data(), values, sizeof(values));
        std::memcpy(bits.data() + sizeof(values), &evaluation.Value.BcdValue, sizeof(TBcd));
        return "value " + bits;
    } catch (const EExpressionError& error) {
        return "error " + std::to_string(error.ErrorNumber()) + " at " +
               std::to_string(error.ErrorIndex());
    } catch (const std::exception& error) {
        return std::string("failure ") + typeid(error).name();
    }
}

// Evaluators kept from one Enter to the next start every evaluation as fresh ones would, also
// after a failure that left them in the middle of a list (an unknown variable, a division by
// zero, a decimal literal the decimal type refuses while the number before it was the current
// token) and across both arithmetics.
TEST(ReusedEvaluators, GiveWhatFreshOnesGive) {
    TVariableDictionary variables;
    variables.AddOrSetValue(u"A", 2.5, DoubleToBcd(2.5));
    TCalculatorRegisters registers;
    registers.Ans = TDualValue::FromDouble(7);
    TReusedEvaluators reused;
    const char* const lists[] = {
        "var ( 9 )",       "- )",         "var ( 0 ) * 2", "7 DIV 0", "- )",      "Pol 3 , 4 )",
        "ans + 1",         "( ( 2",       "2 )",           "1 E - 5", "- sin 30", "12 deg 30",
        "hex ( F )",       "var ( 9 ) +", "+ )",           "3 ! 2",   "2 ^ - 3",  "",
        "2 <-> 3 . 3 . 3", "-",
    };
    for (const bool isBigDecimal : {false, true}) {
        for (const char* list : lists) {
            const TExpressionKeyList keys = Keys(list);
            const std::string fresh =
                Outcome([&] { return Evaluate(keys, registers, atDeg, isBigDecimal, variables); });
            const std::string again = Outcome(
                [&] { return reused.Evaluate(keys, registers, atDeg, isBigDecimal, variables); });
            EXPECT_EQ(again, fresh) << list << (isBigDecimal ? " (decimal)" : " (double)");
        }
    }
}

bool IsSamePair(const TDualValue& a, const TDualValue& b) {
    return std::memcmp(&a.Value, &b.Value, sizeof(double)) == 0 &&
           std::memcmp(&a.BcdValue, &b.BcdValue, sizeof(TBcd)) == 0 && a.IsBcdValid == b.IsBcdValid;
}

// An evaluation hands the registers back as they came, pairs whose forms hold more than the
// other's conversion included, but for the X and Y of a double-mode Pol or Rec.
TEST(Evaluation, ChangesNoRegisterButTheCoordinates) {
    TCalculatorRegisters registers;
    registers.Ans =
        TDualValue::FromStored(1.2345678901234567E19, StrToBcd(u"12345678901234567890.5"));
    registers.PreAns = TDualValue::FromStored(1E70, TBcd{});
    registers.VarM = TDualValue::FromStored(-0.0, TBcd{});
    registers.VarGT = TDualValue::FromDouble(0.1);
    registers.VarX = 9;
    registers.VarY = -9;
    registers.BcdVarX = StrToBcd(u"0.25");
    registers.BcdVarY = StrToBcd(u"-0.25");
    registers.VarMCount = 5;
    registers.VarGTCount = -7;
    const TVariableDictionary variables;
    TReusedEvaluators evaluators;
    const struct {
        const char* List;
        bool IsBigDecimal;
        double X, Y;
    } cases[] = {
        {"ans + M + GT", false, 9, -9},
        {"ans + GT", true, 9, -9},
        {"Pol 3 , 4 )", false, 5, 53.13010235415598},
    };
    for (const auto& c : cases) {
        const TEvaluation evaluation =
            evaluators.Evaluate(Keys(c.List), registers, atDeg, c.IsBigDecimal, variables);
        const TCalculatorRegisters& state = evaluation.Registers;
        EXPECT_TRUE(IsSamePair(state.Ans, registers.Ans)) << c.List;
        EXPECT_TRUE(IsSamePair(state.PreAns, registers.PreAns)) << c.List;
        EXPECT_TRUE(IsSamePair(state.VarM, registers.VarM)) << c.List;
        EXPECT_TRUE(IsSamePair(state.VarGT, registers.VarGT)) << c.List;
        EXPECT_EQ(state.VarX, c.X) << c.List;
        EXPECT_DOUBLE_EQ(state.VarY, c.Y) << c.List;
        EXPECT_EQ(BcdToStr(state.BcdVarX), u"0.25") << c.List;
        EXPECT_EQ(BcdToStr(state.BcdVarY), u"-0.25") << c.List;
        EXPECT_EQ(state.VarMCount, 5) << c.List;
        EXPECT_EQ(state.VarGTCount, -7) << c.List;
    }
}

} // namespace
} // namespace kalvio
