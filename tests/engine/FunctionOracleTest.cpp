// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/FunctionOracle.h"

#include "engine/FunctionArguments.h"
#include "engine/ShownDigitsCases.h"

#include <gtest/gtest.h>

namespace kalvio::testing {
namespace {

// The table of hard cases is itself the true value rounded, as MPFR says.
TEST(FunctionOracle, HardCaseTableHoldsTheTrueDigits) {
    for (const TShownCase& shownCase : ShownCases) {
        TOracleValue truth;
        ComputeOracle(shownCase.Call, truth);
        EXPECT_TRUE(IsShownRight(std::string(shownCase.Shown10), truth, 10))
            << CallText(shownCase.Call) << " true " << OracleText(truth);
        EXPECT_TRUE(IsShownRight(std::string(shownCase.Shown15), truth, 15))
            << CallText(shownCase.Call) << " true " << OracleText(truth);
    }
}

// Every function in every angle unit where it matters, on a fixed-seed sample: every shown value
// is the true value rounded, at 15 digits also what the nearest double shows where that double
// itself lies on the other side of a half.
TEST(FunctionOracle, SweepShowsTheTrueDigits) {
    constexpr int callsPerFunction = 400;
    for (const TFunction function : AllFunctions) {
        for (const TAngleType angle : {atDeg, atRad, atGrad}) {
            if (angle != atDeg && !UsesAngle(function)) {
                continue;
            }
            TArgumentSource source(20261214 + static_cast<std::uint64_t>(function) * 7 +
                                   static_cast<std::uint64_t>(angle));
            for (int i = 0; i < callsPerFunction; ++i) {
                const TFunctionCall call = source.Call(function, angle);
                const std::optional<double> value = EvaluateCall(call);
                TOracleValue truth;
                ComputeOracle(call, truth);
                for (const int digits : {10, 15}) {
                    EXPECT_TRUE(IsShownRight(ShownText(value, digits), truth, digits))
                        << CallText(call) << " shows " << ShownText(value, digits) << ", true "
                        << OracleText(truth);
                }
            }
        }
    }
}

} // namespace
} // namespace kalvio::testing
