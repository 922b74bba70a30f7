// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the adversarial input suite and times every input.
//
// Expressions (expressions.txt): each case is typed into a fresh calculator, in double and in
// decimal mode, after its setup inputs, and Enter is timed. Settings files (settings/*.ini and
// three generated 100 MB files): each is read and written by the settings object, which is
// timed, then read again; nothing readable may be lost, and a damaged file must survive as the
// backup. The calculator's own start and end (RestoreState, SaveState) are timed as well. A
// settings file's budget grows by SettingsMsPerMegabyte.
//
// Exit status 1 when an input fails a check, throws, or takes longer than the budget.
#include "calculator/CalculatorSession.h"
#include "engine/Bcd.h"
#include "engine/DoubleText.h"
#include "state/AppData.h"
#include "state/IniFile.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace kalvio {
namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

// Defaults that ParseOptions can override; Repeat stays at least 1, so Measure always records a
// time for Median to pick from.
struct TOptions {
    fs::path InputFolder = KALVIO_ADVERSARIAL_DIR;
    // Budget for each input's median time; Report adds the result's ExtraMs before comparing.
    double BudgetMs = 50;
    int Repeat = 3;
    bool IsHugeFiles = true;
};

// A settings file is read whatever its size, so its budget grows with it: reading and writing
// back the generated 100 MB history (2.5 million short entries) takes some seconds.
constexpr double SettingsMsPerMegabyte = 100;

// One line of the report: a non-empty Failure counts against the exit status whatever the time,
// and Milliseconds is the median of the runs made.
struct TResult {
    std::string Name;
    double Milliseconds = 0;
    std::string Failure; // empty when every check passed
    double ExtraMs = 0;  // allowed beyond the budget
};

// Scales the allowance with the input size in decimal megabytes: 100,000,000 bytes / 1e6 * 100
// gives 10,000 ms extra, and a 2,000-byte file gets 0.2 ms.
TResult WithSizeAllowance(TResult result, std::size_t bytes) {
    result.ExtraMs = static_cast<double>(bytes) / 1e6 * SettingsMsPerMegabyte;
    return result;
}

// UTF-8 as written by the generator, where a surrogate may also stand alone in its three-byte
// form; anything else that is malformed becomes U+FFFD.
std::u16string DecodeInput(std::string_view bytes) {
    std::u16string text;
    std::size_t index = 0;
    while (index < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[index]);
        // The lead byte alone picks the length: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four; leads 0x80 to 0xBF get a length here but are rejected just below.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A lone continuation byte, or a sequence running past the end of the line, costs one
        // U+FFFD and moves on by a single byte, so decoding resumes at the next byte.
        if (lead >= 0x80 && (lead < 0xC0 || index + length > bytes.size())) {
            text.push_back(u'\uFFFD');
            ++index;
            continue;
        }
        // 0x7F >> length keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four; for C3 A9, (0xC3 & 0x1F) << 6 | 0x29 gives 0xE9.
        char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (int part = 1; part < length; ++part) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(bytes[index + part]) & 0x3F);
        }
        // Code points beyond U+FFFF become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (codePoint >= 0x10000) {
            codePoint -= 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            // A three-byte surrogate such as ED A0 80 lands here as 0xD800 and is kept as a lone
            // unit.
            text.push_back(static_cast<char16_t>(codePoint));
        }
        index += static_cast<std::size_t>(length);
    }
    return text;
}

// Starts with one empty part, so n tabs always give n + 1 parts: "5\tANS*2" gives {"5", "ANS*2"}
// and "a\t" gives {"a", ""}.
std::vector<std::u16string> SplitAtTabs(const std::u16string& line) {
    std::vector<std::u16string> parts(1);
    for (const char16_t unit : line) {
        if (unit == u'\t') {
            parts.emplace_back();
        } else {
            parts.back().push_back(unit);
        }
    }
    return parts;
}

// Lines of up to 48 bytes are kept whole; a 1,000-byte line shows its first 40 bytes followed by
// "... (1000 bytes)".
std::string Abbreviated(const std::string& line) {
    return line.size() <= 48
               ? line
               : line.substr(0, 40) + "... (" + std::to_string(line.size()) + " bytes)";
}

// Takes the upper middle when the count is even ({1, 2, 3, 4} gives 3); the vector must not be
// empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double MillisecondsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Runs `timed` Repeat times and keeps the median; a thrown exception is a failure.
TResult Measure(const std::string& name, int repeat,
                const std::function<std::string(double&)>& timed) {
    // Repeats stop at the first failure, so a failing input's time is the median of the runs up to
    // and including the failing one.
    TResult result{name, 0, {}, 0};
    std::vector<double> times;
    for (int run = 0; run < repeat && result.Failure.empty(); ++run) {
        double milliseconds = 0;
        try {
            result.Failure = timed(milliseconds);
        } catch (const std::exception& error) {
            result.Failure = std::string("threw: ") + error.what();
        }
        // A run that threw still adds whatever time it had stored before throwing, which is 0 if
        // it threw before the clock was read.
        times.push_back(milliseconds);
    }
    result.Milliseconds = Median(times);
    return result;
}

// If expressions.txt cannot be opened, the first getline fails and no expression results are
// produced.
std::vector<TResult> RunExpressions(const TOptions& options) {
    std::ifstream in(options.InputFolder / "expressions.txt", std::ios::binary);
    std::vector<TResult> results;
    std::string line;
    while (std::getline(in, line)) {
        // Empty lines and lines starting with '#' are skipped as comments.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::vector<std::u16string> parts = SplitAtTabs(DecodeInput(line));
        // Each case runs twice, double mode first; the padded prefixes keep the names aligned in
        // the report.
        for (const bool isBigDecimal : {false, true}) {
            const std::string name = (isBigDecimal ? "bcd    " : "double ") + Abbreviated(line);
            // The lambda captures parts and isBigDecimal by reference; this works because Measure
            // calls it before returning.
            results.push_back(Measure(name, options.Repeat, [&](double& milliseconds) {
                // A new session for every run, so values left by an earlier run or case cannot
                // change this one.
                TCalculatorSession session;
                if (isBigDecimal) {
                    session.Calculator.BigDecimalActionExecute();
                }
                // Every part but the last is entered untimed as setup; SplitAtTabs always returns
                // at least one part, so parts.back() exists.
                for (std::size_t setup = 0; setup + 1 < parts.size(); ++setup) {
                    session.Enter(parts[setup]);
                }
                const TClock::time_point start = TClock::now();
                const std::u16string shown = session.Enter(parts.back());
                milliseconds = MillisecondsSince(start);
                // The only check on an expression is that Enter showed something.
                return shown.empty() ? std::string("nothing shown") : std::string();
            }));
        }
    }
    return results;
}

// Reads the whole file; a file that cannot be opened reads as empty, so a missing backup never
// equals non-empty input.
std::string ReadBytes(const fs::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file is on disk before the clock starts, as a settings file is at start-up: otherwise the
// settings' own flush to disk would wait for these bytes too.
void WriteBytes(const fs::path& fileName, std::string_view bytes) {
    // The temporary stream is closed at the end of this statement, before ::sync, so the written
    // bytes are handed to the system before the flush.
    std::ofstream(fileName, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ::sync();
}

// Everything the settings object reads, doubles to the 15 digits they are stored with.
class TFingerprint {
public:
    // Values without their own overload are written through the stream, one per line, so bools
    // appear as 1 or 0.
    template <typename T> TFingerprint& operator<<(const T& value) {
        FText << value << '\n';
        return *this;
    }
    TFingerprint& operator<<(double value) { return *this << FloatToGeneralText(value, 15); }
    TFingerprint& operator<<(const TBcd& value) { return *this << BcdToStr(value); }
    // Writes each UTF-16 unit as its number, so lone surrogates and control characters take part
    // in the comparison unchanged.
    TFingerprint& operator<<(const std::u16string& text) {
        for (const char16_t unit : text) {
            FText << static_cast<unsigned>(unit) << ' ';
        }
        FText << '\n';
        return *this;
    }
    std::string Text() const { return FText.str(); }

private:
    std::ostringstream FText;
};

// One complete read of a settings file: Lists() hands File pointers into this object's members, so
// they stay valid only as long as the object lives.
struct TLoadedSettings {
    TAppData File;
    TCalculatorSettings C;
    TWindowSettings W;
    TExpressionHistoryList History;
    TVariableDictionary Variables;
    std::vector<std::u16string> Records;

    TAppDataLists Lists() { return {&History, &Variables, &Records, &W}; }

    // Writes every listed field in a fixed order, so two reads match exactly when these values do;
    // a field not listed here is not compared.
    std::string Fingerprint() const {
        TFingerprint print;
        const TLoadedSettings& d = *this;
        print << d.W.Left << d.W.Top << d.W.Width << d.W.Height << d.C.InputExpressionText
              << d.C.IsHistoryRecord << d.C.HistoryCount << d.C.IsVariableRecord
              << d.C.IsRealTimeCalc << d.C.IsBigDecimal << d.C.SignificantDigits
              << d.C.BcdSignificantDigits << d.C.VarM << d.C.Ans << d.C.PreAns << d.C.BcdVarM
              << d.C.BcdAns << d.C.BcdPreAns << d.C.IsCalc << int(d.C.ViewMode) << d.C.RoundDecimal
              << d.C.Eng << int(d.C.AngleMode) << d.W.IsTopMost << d.W.Transparency
              << d.W.TransparencyValue << d.C.IsDigitGroupingSeparator << d.C.CustomBtnTitle
              << d.C.CustomBtnExpression << d.W.IsVariablePanel << d.W.IsFunctionPanel
              << d.W.IsNumberPanel << d.W.HistoryList.IsOpen << d.W.HistoryList.Left
              << d.W.HistoryList.Top << d.W.HistoryList.Width << d.W.HistoryList.Height
              << d.W.VariableList.IsOpen << d.W.VariableList.Left << d.W.VariableList.Top
              << d.W.VariableList.Width << d.W.VariableList.Height << d.W.ExpressionList.IsOpen
              << d.W.ExpressionList.Left << d.W.ExpressionList.Top << d.W.ExpressionList.Width
              << d.W.ExpressionList.Height << d.W.WindowScaleNumber;
        for (const TExpressionHistory& entry : History) {
            print << entry.ExpressionText << entry.Value << entry.Ans << entry.PreAns << entry.VarM
                  << entry.BcdValue << entry.BcdAns << entry.BcdPreAns << entry.BcdVarM
                  << int(entry.AngleMode) << int(entry.ViewMode);
        }
        // Variables are visited in NameList order, and each value is looked up through the number
        // found for its name.
        for (const std::u16string& name : Variables.NameList()) {
            const std::int32_t number = Variables.GetNumberItems(name);
            const TVariableStatus& status = Variables.GetStatusItems(name);
            print << name << Variables.GetValueItems(number) << Variables.GetBcdValueItems(number)
                  << status.IsOverwrite << status.Comment;
        }
        for (const std::u16string& record : Records) {
            print << record;
        }
        return print.Text();
    }
};

// A settings file to feed the runner: a display name and its raw bytes.
struct TSettingsInput {
    std::string Name;
    std::string Bytes;
};

// Sorted by file name because directory_iterator gives no fixed order, which keeps the sequence of
// runs the same each time.
std::vector<TSettingsInput> CommittedSettingsFiles(const TOptions& options) {
    std::vector<TSettingsInput> inputs;
    for (const auto& entry : fs::directory_iterator(options.InputFolder / "settings")) {
        inputs.push_back({entry.path().filename().string(), ReadBytes(entry.path())});
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const TSettingsInput& a, const TSettingsInput& b) { return a.Name < b.Name; });
    return inputs;
}

// Decimal megabytes, matching the / 1e6 in WithSizeAllowance.
constexpr std::size_t HugeSize = 100 * 1000 * 1000;

// A history far longer than any limit, each entry backed by its section.
std::string ManyEntriesFile() {
    // The header asks for the largest 32-bit record count, far more than the sections that follow.
    std::string bytes = "\xEF\xBB\xBF[Expression]\r\nHistory=1\r\nRecordCount=2147483647\r\n\r\n";
    // Whole sections are appended until the size reaches HugeSize, so the file ends at most one
    // section past it; index 7 adds "[Expression7]", Expression=7*2, Value=7 and BcdValue=7.
    for (std::size_t index = 0; bytes.size() < HugeSize; ++index) {
        const std::string number = std::to_string(index);
        bytes += "[Expression" + number + "]\r\nExpression=" + number + "*2\r\nValue=" + number +
                 "\r\nBcdValue=" + number + "\r\n\r\n";
    }
    return bytes;
}

std::string OneLineFile() {
    std::string bytes = "\xEF\xBB\xBF[Expression]\r\nText=";
    // Pads with '1' to exactly HugeSize bytes, so a single value takes up almost the whole file.
    bytes.append(HugeSize - bytes.size(), '1');
    return bytes;
}

std::string GarbageFile() {
    // A fixed seed makes every run produce the same bytes; each byte is the low 8 bits of one
    // generator output.
    std::mt19937 random(20240611);
    std::string bytes(HugeSize, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

// Read and Write timed; then the written file must give back what was read, and a damaged file
// must be kept byte for byte as the backup.
TResult RunSettingsFile(const TOptions& options, const fs::path& folder,
                        const TSettingsInput& input) {
    const fs::path fileName = folder / "Kalvio.ini";
    fs::path backup = fileName;
    backup += ".bak";
    // Written once ahead of the runs so the parser can decide whether the input counts as damaged;
    // only then is the backup checked.
    WriteBytes(fileName, input.Bytes);
    const bool isDamaged = TIniFile::LoadFromFile(fileName).IsDamaged();
    return Measure("settings " + input.Name, options.Repeat, [&](double& milliseconds) {
        std::error_code ignored;
        // Removed before every run so a backup left by an earlier run or an earlier input cannot
        // satisfy the check.
        fs::remove(backup, ignored);
        // Rewritten each run because the previous run's Write replaced the file.
        WriteBytes(fileName, input.Bytes);
        TLoadedSettings first;
        // Only the first Read and Write are timed; the reread and the comparisons are not.
        const TClock::time_point start = TClock::now();
        first.File.Read(fileName, first.C, first.Lists());
        first.File.Write(fileName, first.C, first.Lists());
        milliseconds = MillisecondsSince(start);
        TLoadedSettings second;
        second.File.Read(fileName, second.C, second.Lists());
        // A second read of what was written must fingerprint the same as the first read, so any
        // value read but not written back shows up here.
        if (first.Fingerprint() != second.Fingerprint()) {
            return std::string("lost data that was read");
        }
        // For a damaged input, the .bak file must hold the original bytes unchanged.
        if (isDamaged && ReadBytes(backup) != input.Bytes) {
            return std::string("no exact backup of the damaged file");
        }
        return std::string();
    });
}

// The calculator's start (read and apply the file) and end (write it).
TResult RunCalculatorStart(const TOptions& options, const fs::path& folder,
                           const TSettingsInput& input) {
    const fs::path fileName = folder / "Kalvio.ini";
    fs::path backup = fileName;
    backup += ".bak";
    // Apart from exceptions, which Measure turns into failures, this run checks nothing; it only
    // measures time.
    return Measure("start and end with " + input.Name, options.Repeat, [&](double& milliseconds) {
        std::error_code ignored;
        fs::remove(backup, ignored);
        WriteBytes(fileName, input.Bytes);
        TCalculatorSession session;
        // The file is set before RestoreState so the session reads this input and SaveState writes
        // back to the same path.
        session.Calculator.SetSettingsFile(fileName);
        const TClock::time_point start = TClock::now();
        session.Calculator.RestoreState();
        session.Calculator.SaveState();
        milliseconds = MillisecondsSince(start);
        return std::string();
    });
}

std::vector<TResult> RunSettings(const TOptions& options) {
    // The process id keeps concurrent runs from sharing a folder.
    const fs::path folder =
        fs::temp_directory_path() / ("kalvio-adversarial-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<TSettingsInput> inputs = CommittedSettingsFiles(options);
    // The three generated inputs, about 300 MB together, stay in memory until the runs end.
    if (options.IsHugeFiles) {
        inputs.push_back({"generated 100 MB history", ManyEntriesFile()});
        inputs.push_back({"generated 100 MB line", OneLineFile()});
        inputs.push_back({"generated 100 MB random bytes", GarbageFile()});
    }
    std::vector<TResult> results;
    // Each input yields two results, a settings round trip and a calculator start and end, both
    // given the size allowance.
    for (const TSettingsInput& input : inputs) {
        results.push_back(
            WithSizeAllowance(RunSettingsFile(options, folder, input), input.Bytes.size()));
        results.push_back(
            WithSizeAllowance(RunCalculatorStart(options, folder, input), input.Bytes.size()));
    }
    // Errors during clean-up are ignored, so they cannot change the results or the exit status.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return results;
}

// An unknown argument, or an option with no value after it, prints the usage and returns false.
bool ParseOptions(int argc, char** argv, TOptions& options) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--no-huge-files") {
            options.IsHugeFiles = false;
        } else if (argument == "--budget-ms" && index + 1 < argc) {
            options.BudgetMs = std::stod(argv[++index]);
        } else if (argument == "--repeat" && index + 1 < argc) {
            // Clamped so that "--repeat 0" still runs once.
            options.Repeat = std::max(1, std::stoi(argv[++index]));
        } else if (argument == "--inputs" && index + 1 < argc) {
            options.InputFolder = argv[++index];
        } else {
            std::cerr << "usage: adversarial_runner [--inputs FOLDER] [--budget-ms MS] "
                         "[--repeat N] [--no-huge-files]\n";
            return false;
        }
    }
    return true;
}

// Sorted slowest first, which gives the top-ten list its order.
int Report(const TOptions& options, std::vector<TResult> results) {
    std::sort(results.begin(), results.end(),
              [](const TResult& a, const TResult& b) { return a.Milliseconds > b.Milliseconds; });
    int failures = 0;
    for (const TResult& result : results) {
        if (!result.Failure.empty()) {
            ++failures;
            std::printf("FAILED  %s: %s\n", result.Name.c_str(), result.Failure.c_str());
        } else if (result.Milliseconds > options.BudgetMs + result.ExtraMs) {
            ++failures;
            std::printf("SLOW    %9.3f ms  %s\n", result.Milliseconds, result.Name.c_str());
        }
    }
    std::printf("Slowest inputs (median of %d runs):\n", options.Repeat);
    // Prints the top ten whether or not they passed.
    for (std::size_t index = 0; index < std::min<std::size_t>(10, results.size()); ++index) {
        std::printf("  %9.3f ms  %s\n", results[index].Milliseconds, results[index].Name.c_str());
    }
    // The printed budget leaves out each input's size allowance.
    std::printf("%zu inputs, %d over the %.0f ms budget or failed\n", results.size(), failures,
                options.BudgetMs);
    return failures == 0 ? 0 : 1;
}

} // namespace
} // namespace kalvio

// Exit 2 for bad arguments, 1 when any input failed or was slow, 0 otherwise; expressions run
// before settings, and the combined list is sorted in Report.
int main(int argc, char** argv) {
    using namespace kalvio;
    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        return 2;
    }
    std::vector<TResult> results = RunExpressions(options);
    std::vector<TResult> settings = RunSettings(options);
    results.insert(results.end(), settings.begin(), settings.end());
    return Report(options, std::move(results));
}
