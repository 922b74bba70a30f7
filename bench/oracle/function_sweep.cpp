// SPDX-License-Identifier: GPL-3.0-or-later

// The large sweep of the double engine's functions against MPFR: per function and angle unit,
// how many of N arguments (fixed seed) show a wrong value at 10 and at 15 digits.
//
//   build/bench/oracle/function_sweep [N] [--list] [FUNCTION...]
//
// N defaults to 100000; --list prints the first wrong calls of each function; FUNCTION names
// (sin, x^y, ...) limit the sweep to those.

#include "engine/FunctionArguments.h"
#include "engine/FunctionOracle.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

using namespace kalvio;
using namespace kalvio::testing;

int main(int argc, char** argv) {
    int count = 100000;
    bool list = false;
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--list") {
            list = true;
        } else if (argument.find_first_not_of("0123456789") == std::string::npos) {
            count = std::atoi(argv[i]);
        } else {
            only.insert(argument);
        }
    }
    std::printf("%-10s %-5s %8s %9s %9s\n", "function", "unit", "calls", "wrong@10", "wrong@15");
    long totalWrong10 = 0;
    long totalWrong15 = 0;
    for (const TFunction function : AllFunctions) {
        if (!only.empty() && only.count(FunctionName(function)) == 0) {
            continue;
        }
        for (const TAngleType angle : {atDeg, atRad, atGrad}) {
            if (angle != atDeg && !UsesAngle(function)) {
                continue;
            }
            TArgumentSource source(20261214 + static_cast<std::uint64_t>(function) * 7 +
                                   static_cast<std::uint64_t>(angle));
            long wrong10 = 0;
            long wrong15 = 0;
            int listed = 0;
            for (int i = 0; i < count; ++i) {
                const TFunctionCall call = source.Call(function, angle);
                const std::optional<double> value = EvaluateCall(call);
                TOracleValue truth;
                ComputeOracle(call, truth);
                const std::string shown10 = ShownText(value, 10);
                const std::string shown15 = ShownText(value, 15);
                const bool right10 = IsShownRight(shown10, truth, 10);
                const bool right15 = IsShownRight(shown15, truth, 15);
                wrong10 += right10 ? 0 : 1;
                wrong15 += right15 ? 0 : 1;
                if (list && (!right10 || !right15) && listed < 5) {
                    ++listed;
                    std::printf("    %s shows %s / %s, true %s\n", CallText(call).c_str(),
                                shown10.c_str(), shown15.c_str(), OracleText(truth).c_str());
                }
            }
            totalWrong10 += wrong10;
            totalWrong15 += wrong15;
            std::printf("%-10s %-5s %8d %9ld %9ld\n", FunctionName(function).c_str(),
                        AngleName(angle).c_str(), count, wrong10, wrong15);
            std::fflush(stdout);
        }
    }
    std::printf("%-10s %-5s %8s %9ld %9ld\n", "all", "", "", totalWrong10, totalWrong15);
    return 0;
}
