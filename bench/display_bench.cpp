// SPDX-License-Identifier: GPL-3.0-or-later

#include "display/CalcResultViewer.h"

#include <benchmark/benchmark.h>

namespace {

using kalvio::TCalcResultViewer;

// The viewer is set up before the loop, so only ValueText is timed.
void RunValueText(benchmark::State& state, TCalcResultViewer& viewer) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(viewer.ValueText());
    }
}

// A double shown in a mode with a number of digits (the decimals of Fix, the digits of Sci).
void RunModeText(benchmark::State& state, kalvio::TResultViewType mode, int digits, double value) {
    // Sets the mode and digit count before the value, in the same order as every other setup here.
    TCalcResultViewer viewer;
    viewer.SetViewMode(mode);
    viewer.SetDigitNumber(digits);
    viewer.SetValue(value);
    RunValueText(state, viewer);
}

void BM_ValueTextNormal(benchmark::State& state) {
    TCalcResultViewer viewer;
    viewer.SetValue(1234.56789012345);
    RunValueText(state, viewer);
}
BENCHMARK(BM_ValueTextNormal);

void BM_ValueTextNormalGrouped(benchmark::State& state) {
    TCalcResultViewer viewer;
    viewer.SetIsGroupingSeparator(true);
    viewer.SetValue(1234567.891234);
    RunValueText(state, viewer);
}
BENCHMARK(BM_ValueTextNormalGrouped);

void BM_ValueTextFix(benchmark::State& state) {
    RunModeText(state, kalvio::vtFix, 4, 1234.56789012345);
}
BENCHMARK(BM_ValueTextFix);

void BM_ValueTextEng(benchmark::State& state) {
    TCalcResultViewer viewer;
    viewer.SetViewMode(kalvio::vtEng);
    viewer.SetEng(3);
    viewer.SetValue(1234.56789012345);
    RunValueText(state, viewer);
}
BENCHMARK(BM_ValueTextEng);

void BM_ValueTextDecimalNormal(benchmark::State& state) {
    TCalcResultViewer viewer;
    viewer.SetIsBigDecimal(true);
    // With 30 significant digits, the longer literal must be rounded for display.
    viewer.SetBcdSignificantDigits(30);
    const auto value = kalvio::StrToBcd(u"3.14159265358979323846264338327950288419716939937");
    viewer.SetBcdValue(value);
    // Both the BCD value and its double are set, as a decimal-mode result carries both.
    viewer.SetValue(kalvio::BcdToDouble(value));
    RunValueText(state, viewer);
}
BENCHMARK(BM_ValueTextDecimalNormal);

void BM_ValueTextFixTypedHalf(benchmark::State& state) {
    // 2.675 has no exact double, so two decimals lands right on the typed half.
    RunModeText(state, kalvio::vtFix, 2, 2.675);
}
BENCHMARK(BM_ValueTextFixTypedHalf);

void BM_ValueTextSci(benchmark::State& state) {
    RunModeText(state, kalvio::vtSci, 5, 0.000123456789);
}
BENCHMARK(BM_ValueTextSci);

void BM_ValueTextDecimalFix(benchmark::State& state) {
    TCalcResultViewer viewer;
    viewer.SetIsBigDecimal(true);
    viewer.SetViewMode(kalvio::vtFix);
    viewer.SetDigitNumber(2);
    // The same half case in decimal mode, where 1234.675 is held exactly.
    const auto value = kalvio::StrToBcd(u"1234.675");
    viewer.SetBcdValue(value);
    viewer.SetValue(kalvio::BcdToDouble(value));
    RunValueText(state, viewer);
}
BENCHMARK(BM_ValueTextDecimalFix);

} // namespace
