// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/AppData.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace kalvio;

// Each digit of i is ASCII, so appending the char sequence widens one unit for one unit, for
// example prefix u"VAR" and i 12 give u"VAR12".
std::u16string Numbered(std::u16string_view prefix, int i) {
    std::u16string text(prefix);
    const std::string digits = std::to_string(i);
    text.append(digits.begin(), digits.end());
    return text;
}

// A settings file with 1,000 history entries and 1,000 variables in a fresh folder.
class TLargeSettingsFile {
public:
    TLargeSettingsFile() {
        std::random_device source;
        // The number from random_device in the folder name makes it unlikely that two overlapping
        // runs write into the same folder and then remove it under each other.
        FFolder = fs::temp_directory_path() / ("kalvio-bench-" + std::to_string(source()));
        fs::create_directories(FFolder);
        TCalculatorSettings data;
        data.IsHistoryRecord = true;
        data.HistoryCount = 1000;
        TExpressionHistoryList history(1000);
        TVariableDictionary variables;
        for (int i = 0; i < 1000; ++i) {
            const double value = (i + 1) / 7.0;
            history[i].ExpressionText = Numbered(u"(1+2)*sin(30)/", i + 1);
            history[i].Value = value;
            history[i].Ans = value * 3;
            history[i].BcdValue = DoubleToBcd(value);
            history[i].BcdAns = DoubleToBcd(value * 3);
            // Variable names run from VAR0 to VAR999, while history divisors run from 1 to 1000.
            // Every variable carries a non-ASCII comment, so the file holds text beyond ASCII.
            variables.AddOrSetValue(Numbered(u"VAR", i), value, DoubleToBcd(value), true,
                                    u"コメント");
        }
        // The saved-expression list is written empty, so only the history and variables are large.
        std::vector<std::u16string> records;
        TAppData().Write(FileName(), data, {&history, &variables, &records});
    }
    // The destructor removes the whole folder, so a copy's destruction would delete the file that
    // the original still points at.
    TLargeSettingsFile(const TLargeSettingsFile&) = delete;
    TLargeSettingsFile& operator=(const TLargeSettingsFile&) = delete;
    ~TLargeSettingsFile() {
        // The error_code overload reports a failed removal here instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(FFolder, ignored);
    }
    fs::path FileName() const { return FFolder / "Kalvio.ini"; }

private:
    fs::path FFolder;
};

void BM_SettingsReadAndWrite(benchmark::State& state) {
    // The file is written here, before the timed loop, so building it is not measured.
    const TLargeSettingsFile file;
    TExpressionHistoryList history;
    TVariableDictionary variables;
    std::vector<std::u16string> records;
    // The same three lists go to every Read and Write, so each Write saves what the Read just
    // before it filled.
    const TAppDataLists lists{&history, &variables, &records};
    for (auto _ : state) {
        // A fresh TAppData and settings each round, so nothing but the lists and the file carries
        // over between rounds.
        TAppData data;
        TCalculatorSettings settings;
        data.Read(file.FileName(), settings, lists);
        data.Write(file.FileName(), settings, lists);
    }
    // Counted after the loop, from what the last round left in the lists.
    state.counters["entries"] = static_cast<double>(history.size() + variables.Count());
}
BENCHMARK(BM_SettingsReadAndWrite)->Unit(benchmark::kMillisecond);

void BM_SettingsRead(benchmark::State& state) {
    const TLargeSettingsFile file;
    TExpressionHistoryList history;
    TVariableDictionary variables;
    std::vector<std::u16string> records;
    for (auto _ : state) {
        TCalculatorSettings settings;
        // Only reads, so the file is never rewritten, and every round reads it as the constructor
        // left it.
        TAppData().Read(file.FileName(), settings, {&history, &variables, &records});
    }
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMillisecond);

} // namespace
