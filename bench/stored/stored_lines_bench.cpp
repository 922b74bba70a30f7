// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's cost per entered line, as kalvio-cli types it, with N variables, N history
// entries (the history kept up to N) and N/10 saved expressions read from a settings file: new
// assignments, assignments to stored variables, plain expressions and expressions that read a
// stored variable. Without start-up and exit, which run.py measures on kalvio-cli itself.
#include "StoredSettings.h"
#include "calculator/CalculatorSession.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>

namespace {

using namespace kalvio;

struct TStoredSession {
    std::filesystem::path File;
    std::unique_ptr<TCalculatorSession> Session = std::make_unique<TCalculatorSession>();

    explicit TStoredSession(std::size_t count) {
        static const std::filesystem::path folder = [] {
            auto path = std::filesystem::temp_directory_path() / "kalvio-stored-lines-bench";
            std::filesystem::create_directories(path);
            return path;
        }();
        File = folder / ("Kalvio" + std::to_string(count) + ".ini");
        if (!std::filesystem::exists(File)) {
            bench::WriteStoredSettings(File, count, count, count / 10);
        }
        Session->Calculator.SetSettingsFile(File);
        Session->Calculator.Start();
        // Something to change and read when nothing is stored.
        if (count == 0) {
            Session->Enter(u"V0=1");
        }
    }
};

std::size_t Stored(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

template <typename TLine> void EnterLines(benchmark::State& state, TLine line) {
    TStoredSession stored(Stored(state));
    const std::size_t variables = std::max<std::size_t>(Stored(state), 1);
    std::size_t i = 0;
    for (auto _ : state) {
        ++i;
        benchmark::DoNotOptimize(stored.Session->Enter(bench::AsciiText(line(i, variables))));
    }
}

void BM_NewVariable(benchmark::State& state) {
    EnterLines(state, [](std::size_t i, std::size_t) {
        return "W" + std::to_string(i) + "=" + std::to_string(i);
    });
}

void BM_ChangedVariable(benchmark::State& state) {
    EnterLines(state, [](std::size_t i, std::size_t variables) {
        return "V" + std::to_string(i % variables) + "=" + std::to_string(i);
    });
}

void BM_PlainExpression(benchmark::State& state) {
    EnterLines(state, [](std::size_t i, std::size_t) {
        return std::to_string(i) + "*2+sin(" + std::to_string(i) + ")";
    });
}

void BM_ExpressionReadingAVariable(benchmark::State& state) {
    EnterLines(state, [](std::size_t i, std::size_t variables) {
        return "V" + std::to_string(i % variables) + "*2+" + std::to_string(i);
    });
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(20000);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_NewVariable)->Apply(Sizes);
BENCHMARK(BM_ChangedVariable)->Apply(Sizes);
BENCHMARK(BM_PlainExpression)->Apply(Sizes);
BENCHMARK(BM_ExpressionReadingAVariable)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
