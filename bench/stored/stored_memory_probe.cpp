// SPDX-License-Identifier: GPL-3.0-or-later

// What one stored variable and one history entry take in the calculator, beyond their texts (two
// bytes a UTF-16 unit): the heap in use after N assignments of new variables, and after N
// recorded calculations that read a variable each, against the heap before.
// Usage: stored_memory_probe [N]
#include "calculator/CalculatorSession.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>

namespace {

using namespace kalvio;

std::size_t HeapInUse() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

std::u16string Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// Runs `make(i)` N times through Enter; the bytes per input beyond `units(i)` UTF-16 units kept.
template <typename TMake, typename TUnits>
double BytesBeyondText(TCalculatorSession& session, std::size_t count, TMake make, TUnits units) {
    const std::size_t before = HeapInUse();
    std::size_t textUnits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        session.Enter(make(i));
        textUnits += units(i);
    }
    const std::size_t after = HeapInUse();
    return (static_cast<double>(after - before) - 2.0 * static_cast<double>(textUnits)) /
           static_cast<double>(count);
}

} // namespace

int main(int argc, char** argv) {
    const std::size_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000;
    {
        // A short history, so that only the variables grow.
        TCalculatorSession session;
        const double perVariable = BytesBeyondText(
            session, count, [](std::size_t i) { return Text("V" + std::to_string(i) + "=2"); },
            [](std::size_t i) { return std::to_string(i).size() + 1; });
        std::printf("variable       %8zu stored: %6.0f bytes each beyond the name\n", count,
                    perVariable);
    }
    {
        TCalculatorSession session;
        session.Calculator.Settings().HistoryCount = static_cast<std::int32_t>(count);
        session.Calculator.ApplyHistoryLimit();
        session.Enter(u"R=7");
        const double perEntry = BytesBeyondText(
            session, count,
            [](std::size_t i) { return Text("(1+2)*sin(30)/" + std::to_string(i + 1) + "*R"); },
            [](std::size_t i) { return 16 + std::to_string(i + 1).size(); });
        std::printf("history entry  %8zu stored: %6.0f bytes each beyond the text\n", count,
                    perEntry);
    }
    return 0;
}
