// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/CalculatorExpression.h"
#include "engine/ExpressionTextConvert.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kalvio;

// Typical typed expressions of 20 to 40 characters.
const std::u16string_view TypicalExpressions[] = {
    u"12345.678*(9-3.5)/2+100",        u"sin(30)+cos(60)*tan(45)-1",
    u"ans*1.08+preans-m/gt",           u"rate*principal+1000 mod 7",
    u"sqrt(2)^2+log(100)+ln(2.71828)", u"hex(ff)+bin(1010)*2-abs(-5)",
    u"roundoff(123.456,2)+floor(2.5)", u"\u221A9\u00B2+8 DIV 3+50%-2\u03C0",
    u"-(3.5e-5*-2)^2+10!/3!",          u"arctan(1)*4-arcsin(0.5)+cosh 1",
    u"(1+0.05/12)^(12*30)*250000",     u"-sin(45)^2+2(3+4)(5-1)/7",
};

TVariableDictionary MakeDictionary() {
    // Holds RATE, PRINCIPAL, single letters valued by position (C is 3), and a 1000-character
    // name.
    TVariableDictionary dictionary;
    dictionary.AddOrSetValue(u"RATE", 0.05, TBcd{});
    dictionary.AddOrSetValue(u"PRINCIPAL", 250000, TBcd{});
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        // E, M, X and Y are left out of the letter variables.
        if (letter != u'E' && letter != u'M' && letter != u'X' && letter != u'Y') {
            dictionary.AddOrSetValue(std::u16string(1, letter), letter - u'A' + 1.0, TBcd{});
        }
    }
    // The variable that the long_name worst case multiplies.
    dictionary.AddOrSetValue(std::u16string(1000, u'N'), 2, TBcd{});
    return dictionary;
}

// One evaluation over the registers the typical expressions read. Failures are part of the work
// measured.
double EvaluateKeys(const TExpressionKeyList& keys, const TVariableDictionary& dictionary) {
    // Every call builds a fresh expression with the same register values, so one evaluation cannot
    // affect the next.
    TCalculatorExpression expression;
    expression.SetVariableDictionary(dictionary);
    expression.SetLastValue(1.5);
    expression.SetPreLastValue(0.5);
    expression.SetVarM(3);
    expression.SetVarGT(4);
    expression.SetKeyList(keys);
    try {
        return expression.Calc();
    } catch (const std::exception&) {
        // Evaluation failures return -2 and conversion failures -1, so both kinds of failure stay
        // in the timing.
        return -2;
    }
}

// What one Enter costs: convert, normalise, evaluate.
double ConvertAndEvaluate(std::u16string_view text, const TVariableDictionary& dictionary) {
    TExpressionTextConvert converter(dictionary);
    if (!converter.Convert(text)) {
        return -1;
    }
    return EvaluateKeys(converter.KeyList(), dictionary);
}

void BM_TypicalExpression(benchmark::State& state) {
    const TVariableDictionary dictionary = MakeDictionary();
    // One benchmark per expression, selected by its index in TypicalExpressions.
    const std::u16string_view text = TypicalExpressions[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertAndEvaluate(text, dictionary));
    }
    // The label keeps the first 24 units, each narrowed to a char.
    state.SetLabel(std::string(text.begin(), text.end()).substr(0, 24));
}
BENCHMARK(BM_TypicalExpression)->DenseRange(0, std::size(TypicalExpressions) - 1);

// The double engine alone on the typical expressions: the key lists are converted once, each
// iteration loads the registers and evaluates all of them.
void BM_EvaluateTypical(benchmark::State& state) {
    // Conversion happens once, before the loop; texts that fail to convert are dropped, so the
    // item count covers only key lists that are evaluated.
    const TVariableDictionary dictionary = MakeDictionary();
    std::vector<TExpressionKeyList> keyLists;
    for (const std::u16string_view text : TypicalExpressions) {
        TExpressionTextConvert converter(dictionary);
        if (converter.Convert(text)) {
            keyLists.push_back(converter.TakeKeyList());
        }
    }
    for (auto _ : state) {
        for (const TExpressionKeyList& keys : keyLists) {
            benchmark::DoNotOptimize(EvaluateKeys(keys, dictionary));
        }
    }
    // Items are evaluations: iterations times the number of key lists kept.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keyLists.size()));
}
// On a shared machine the fastest of several repetitions is the steadiest figure.
BENCHMARK(BM_EvaluateTypical)->ComputeStatistics("min", [](const std::vector<double>& times) {
    // Adds the minimum across repetitions as a statistic next to the default ones.
    return *std::min_element(times.begin(), times.end());
});

// Texts of up to 1024 characters built to be slow.
std::u16string RepeatText(std::u16string_view unit, std::u16string_view tail = u"1",
                          std::u16string_view head = u"") {
    // Adds whole units while head, units and tail still fit in 1024: with unit "1+" and tail "1"
    // that is 511 units, so the text is 1,023 characters.
    std::u16string text(head);
    while (text.size() + unit.size() + tail.size() <= 1024) {
        text += unit;
    }
    return text + std::u16string(tail);
}

// Fifteen cases, in the order BM_WorstCase indexes them; 255 matched parentheses come to 511
// characters, while the 1,023 opening ones are never closed.
std::vector<std::pair<const char*, std::u16string>> WorstCases() {
    return {
        {"deep_parentheses", std::u16string(255, u'(') + u"1" + std::u16string(255, u')')},
        {"too_deep_parentheses", std::u16string(1023, u'(') + u"1"},
        {"nested_functions", RepeatText(u"abs(")},
        {"unary_minus_chain", RepeatText(u"-")},
        {"unary_minus_parentheses", RepeatText(u"-(")},
        {"alternating_signs", RepeatText(u"1-+")},
        {"sum_chain", RepeatText(u"1+")},
        {"implicit_products", RepeatText(u"\u03C0")},
        {"thousand_digit_number", RepeatText(u"9", u"")},
        {"long_name", std::u16string(1000, u'N') + u"*2"},
        {"many_variables", RepeatText(u"A+B*")},
        {"exact_sines", RepeatText(u"sin 180+")},
        {"wide_integer_division", RepeatText(u" DIV 3", u"", u"1E308")},
        {"hex_digits", u"HEX(" + std::u16string(1010, u'0') + u"1)"},
        {"exponent_signs", RepeatText(u"1E-1E+")},
    };
}

void BM_WorstCase(benchmark::State& state) {
    const TVariableDictionary dictionary = MakeDictionary();
    const auto cases = WorstCases();
    // The list is built once outside the loop; state.range(0) picks one case.
    const auto& [name, text] = cases[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertAndEvaluate(text, dictionary));
    }
    state.SetLabel(name);
}
// The range 0 to 14 is written out by hand, so it must change along with the number of entries in
// WorstCases.
BENCHMARK(BM_WorstCase)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);

} // namespace
