// SPDX-License-Identifier: GPL-3.0-or-later

// One step on a settings file with many history entries, in a process of its own so that its
// peak memory is its own: "write FILE COUNT" writes COUNT entries, "read FILE" reads them back.
// Prints the step's time, the entries, the text they hold and the peak resident memory before
// and after the step.
#include "state/AppData.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace kalvio;

rusage Usage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// The resident memory now, after what the step freed has gone back.
long ResidentKiB() {
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm != nullptr) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Processor time, which a busy machine disturbs less than the time on the clock.
double ProcessorSeconds(const rusage& usage) {
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// Entries like a working session's: a short expression, values with all their digits.
TExpressionHistoryList MakeHistory(std::size_t count) {
    TExpressionHistoryList history(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double value = static_cast<double>(i + 1) / 7.0;
        const std::string text = "(1+2)*sin(30)/" + std::to_string(i + 1);
        history[i].ExpressionText.assign(text.begin(), text.end());
        history[i].Value = value;
        history[i].Ans = value * 3;
        history[i].BcdValue = DoubleToBcd(value);
        history[i].BcdAns = DoubleToBcd(value * 3);
    }
    return history;
}

std::size_t TextUnits(const TExpressionHistoryList& history) {
    std::size_t units = 0;
    for (const TExpressionHistory& entry : history) {
        units += entry.ExpressionText.size();
    }
    return units;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view step = argc > 2 ? argv[1] : "";
    if (!(step == "write" && argc == 4) && !(step == "read" && argc == 3)) {
        std::fputs("usage: history_file_probe write FILE COUNT | read FILE\n", stderr);
        return 2;
    }
    const std::filesystem::path file = argv[2];
    TExpressionHistoryList history;
    TAppData data;
    TCalculatorSettings settings;
    settings.IsHistoryRecord = true;
    if (step == "write") {
        history = MakeHistory(std::strtoull(argv[3], nullptr, 10));
        settings.HistoryCount = static_cast<std::int32_t>(history.size());
    }
    const long residentBefore = ResidentKiB();
    const rusage before = Usage();
    const auto start = std::chrono::steady_clock::now();
    if (step == "write") {
        data.Write(file, settings, {&history, nullptr, nullptr});
    } else {
        data.Read(file, settings, {&history, nullptr, nullptr});
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const rusage after = Usage();
    std::printf("%s entries %zu text-units %zu seconds %.3f peak-before-kib %ld peak-kib %ld "
                "cpu-seconds %.3f held-kib %ld entry-bytes %zu\n",
                argv[1], history.size(), TextUnits(history), elapsed.count(), before.ru_maxrss,
                after.ru_maxrss, ProcessorSeconds(after) - ProcessorSeconds(before),
                ResidentKiB() - residentBefore, sizeof(TExpressionHistory));
    return 0;
}
