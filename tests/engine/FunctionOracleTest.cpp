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

// Every function in every angle unit where it matters, on a fixed-seed sample: at 10 digits
// every shown value is the true value rounded. At 15 digits a value may also be off where the
// nearest double itself rounds the other way, and in a rare case of the sine, cosine and tangent
// kernels, which are within a unit in the last place.
TEST(FunctionOracle, SweepShowsTheTrueDigits) {
    constexpr int callsPerFunction = 400;
    for (const TFunction function : AllFunctions) {
        for (const TAngleType angle : {atDeg, atRad, atGrad}) {
            if (angle != atDeg && !UsesAngle(function)) {
                continue;
            }
            TArgumentSource source(20261214 + static_cast<std::uint64_t>(function) * 7 +
                                   static_cast<std::uint64_t>(angle));
            int wrong15 = 0;
            for (int i = 0; i < callsPerFunction; ++i) {
                const TFunctionCall call = source.Call(function, angle);
                const std::optional<double> value = EvaluateCall(call);
                TOracleValue truth;
                ComputeOracle(call, truth);
                EXPECT_TRUE(IsShownRight(ShownText(value, 10), truth, 10))
                    << CallText(call) << " shows " << ShownText(value, 10) << ", true "
                    << OracleText(truth);
                wrong15 += IsShownRight(ShownText(value, 15), truth, 15) ? 0 : 1;
            }
            EXPECT_LE(wrong15, 1) << FunctionName(function) << " " << AngleName(angle);
        }
    }
}

} // namespace
} // namespace kalvio::testing
