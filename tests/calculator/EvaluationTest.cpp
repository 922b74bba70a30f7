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

} // namespace
} // namespace kalvio
