// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/ShownDigitsCases.h"

#include <gtest/gtest.h>

namespace kalvio::testing {
namespace {

// The named hard cases show their true digits on every platform (this runs under wine too,
// without the oracle that checks the table itself).
TEST(ShownDigits, HardCasesShowTheTrueDigits) {
    for (const TShownCase& shownCase : ShownCases) {
        const std::optional<double> value = EvaluateCall(shownCase.Call);
        EXPECT_EQ(ShownText(value, 10), shownCase.Shown10) << CallText(shownCase.Call);
        EXPECT_EQ(ShownText(value, 15), shownCase.Shown15) << CallText(shownCase.Call);
    }
}

} // namespace
} // namespace kalvio::testing
