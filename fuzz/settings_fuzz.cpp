// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as the settings file: Read, Write, Read again. Reading never fails on content,
// everything the first Read understood comes back from the written file (doubles to their 15
// stored digits), a file that could not be understood is kept byte for byte as the backup, and a
// second Write changes nothing. The INI layer alone must reach the same fixed point in memory.
#include "FuzzSupport.h"
#include "engine/Bcd.h"
#include "engine/DoubleText.h"
#include "state/AppData.h"
#include "state/IniFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// One folder per process, removed at exit; in memory where the system offers it.
class TScratchFolder {
public:
    // Uses /dev/shm when it is a directory, else the system temp folder, and adds the process id
    // to the name so that fuzz processes running side by side never write to the same files;
    // create_directories does not fail when the folder is already there.
    TScratchFolder() {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        FPath = base / ("kalvio-settings-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(FPath);
    }
    // Copying is deleted so that a single object owns the folder, and only its destructor removes
    // it.
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
    // The error_code overload keeps a failed removal at process exit from throwing out of a
    // destructor.
    ~TScratchFolder() {
        std::error_code ignored;
        fs::remove_all(FPath, ignored);
    }
    const fs::path& Path() const { return FPath; }

private:
    fs::path FPath;
};

// A file that cannot be opened reads as an empty string, with no error. A missing backup therefore
// compares as "" against the expected bytes.
std::string ReadBytes(const fs::path& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the file is complete before the
// next Read opens it. trunc makes a short input fully replace a longer one left by the previous
// run.
void WriteBytes(const fs::path& fileName, std::string_view bytes) {
    std::ofstream(fileName, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What survives a write: the 15 significant digits a double is stored with.
std::u16string Stored(double value) {
    // Comparing these texts instead of the doubles treats values that differ only beyond the 15th
    // digit as equal, since a written and reread double may change there.
    return FloatToGeneralText(value, 15);
}

// Decimals count as equal when they print alike, even if their internal fields differ.
bool SameBcd(const TBcd& left, const TBcd& right) {
    return BcdToStr(left) == BcdToStr(right);
}

// One complete load target. Lists() hands out pointers to this object's own members, so its result
// is valid only while this TLoaded lives.
struct TLoaded {
    TAppData File;
    TCalculatorSettings C;
    TWindowSettings W;
    TExpressionHistoryList History;
    TVariableDictionary Variables;
    std::vector<std::u16string> Records;

    TAppDataLists Lists() { return {&History, &Variables, &Records, &W}; }
};

// The lengths are required to match first, so the indexed loop never reads past the end of second.
void RequireSameHistory(const TExpressionHistoryList& first, const TExpressionHistoryList& second) {
    FuzzRequire(first.size() == second.size(), "the history keeps its length");
    for (std::size_t i = 0; i < first.size(); ++i) {
        const TExpressionHistory& a = first[i];
        const TExpressionHistory& b = second[i];
        FuzzRequire(a.ExpressionText == b.ExpressionText, "a history text survives");
        FuzzRequire(Stored(a.Value) == Stored(b.Value) && Stored(a.Ans) == Stored(b.Ans) &&
                        Stored(a.PreAns) == Stored(b.PreAns) && Stored(a.VarM) == Stored(b.VarM),
                    "history doubles survive");
        FuzzRequire(SameBcd(a.BcdValue, b.BcdValue) && SameBcd(a.BcdAns, b.BcdAns) &&
                        SameBcd(a.BcdPreAns, b.BcdPreAns) && SameBcd(a.BcdVarM, b.BcdVarM),
                    "history decimals survive");
        FuzzRequire(a.AngleMode == b.AngleMode && a.ViewMode == b.ViewMode,
                    "history modes survive");
    }
}

// Each dictionary is asked for its own index of the name, and that index is used for its value
// lookups. Status is looked up by name.
void RequireSameVariables(const TVariableDictionary& first, const TVariableDictionary& second) {
    FuzzRequire(first.NameList() == second.NameList(), "the variable names survive in order");
    for (const std::u16string& name : first.NameList()) {
        const std::int32_t a = first.GetNumberItems(name);
        const std::int32_t b = second.GetNumberItems(name);
        FuzzRequire(Stored(first.GetValueItems(a)) == Stored(second.GetValueItems(b)),
                    "a variable's double survives");
        FuzzRequire(SameBcd(first.GetBcdValueItems(a), second.GetBcdValueItems(b)),
                    "a variable's decimal survives");
        FuzzRequire(first.GetStatusItems(name).IsOverwrite ==
                            second.GetStatusItems(name).IsOverwrite &&
                        first.GetStatusItems(name).Comment == second.GetStatusItems(name).Comment,
                    "a variable's status survives");
    }
}

// Covers the window and calculator settings the first Read filled. Integers, flags and texts must
// match exactly, doubles through Stored and decimals through SameBcd.
void RequireSameData(const TLoaded& a, const TLoaded& b) {
    FuzzRequire(a.W.Left == b.W.Left && a.W.Top == b.W.Top && a.W.Width == b.W.Width &&
                    a.W.Height == b.W.Height,
                "the window geometry survives");
    FuzzRequire(a.C.InputExpressionText == b.C.InputExpressionText &&
                    a.C.CustomBtnTitle == b.C.CustomBtnTitle &&
                    a.C.CustomBtnExpression == b.C.CustomBtnExpression,
                "the texts survive");
    FuzzRequire(
        a.C.IsHistoryRecord == b.C.IsHistoryRecord && a.C.HistoryCount == b.C.HistoryCount &&
            a.C.IsVariableRecord == b.C.IsVariableRecord &&
            a.C.IsRealTimeCalc == b.C.IsRealTimeCalc && a.C.IsBigDecimal == b.C.IsBigDecimal &&
            a.C.SignificantDigits == b.C.SignificantDigits &&
            a.C.BcdSignificantDigits == b.C.BcdSignificantDigits,
        "the settings survive");
    FuzzRequire(Stored(a.C.VarM) == Stored(b.C.VarM) && Stored(a.C.Ans) == Stored(b.C.Ans) &&
                    Stored(a.C.PreAns) == Stored(b.C.PreAns),
                "the registers survive");
    FuzzRequire(SameBcd(a.C.BcdVarM, b.C.BcdVarM) && SameBcd(a.C.BcdAns, b.C.BcdAns) &&
                    SameBcd(a.C.BcdPreAns, b.C.BcdPreAns),
                "the decimal registers survive");
    FuzzRequire(a.C.IsCalc == b.C.IsCalc && a.C.ViewMode == b.C.ViewMode &&
                    a.C.RoundDecimal == b.C.RoundDecimal && a.C.Eng == b.C.Eng &&
                    a.C.AngleMode == b.C.AngleMode && a.W.IsTopMost == b.W.IsTopMost &&
                    a.W.Transparency == b.W.Transparency &&
                    a.W.TransparencyValue == b.W.TransparencyValue &&
                    a.C.IsDigitGroupingSeparator == b.C.IsDigitGroupingSeparator,
                "the modes survive");
    FuzzRequire(a.W.IsVariablePanel == b.W.IsVariablePanel &&
                    a.W.IsFunctionPanel == b.W.IsFunctionPanel &&
                    a.W.IsNumberPanel == b.W.IsNumberPanel,
                "the keypads survive");
    FuzzRequire(a.W.HistoryList.IsOpen == b.W.HistoryList.IsOpen &&
                    a.W.HistoryList.Left == b.W.HistoryList.Left &&
                    a.W.HistoryList.Top == b.W.HistoryList.Top &&
                    a.W.HistoryList.Width == b.W.HistoryList.Width &&
                    a.W.HistoryList.Height == b.W.HistoryList.Height &&
                    a.W.VariableList.IsOpen == b.W.VariableList.IsOpen &&
                    a.W.VariableList.Left == b.W.VariableList.Left &&
                    a.W.VariableList.Top == b.W.VariableList.Top &&
                    a.W.VariableList.Width == b.W.VariableList.Width &&
                    a.W.VariableList.Height == b.W.VariableList.Height &&
                    a.W.ExpressionList.IsOpen == b.W.ExpressionList.IsOpen &&
                    a.W.ExpressionList.Left == b.W.ExpressionList.Left &&
                    a.W.ExpressionList.Top == b.W.ExpressionList.Top &&
                    a.W.ExpressionList.Width == b.W.ExpressionList.Width &&
                    a.W.ExpressionList.Height == b.W.ExpressionList.Height &&
                    a.W.WindowScaleNumber == b.W.WindowScaleNumber,
                "the panel windows survive");
}

// Checks the fixed point in memory. The first parse and save may change arbitrary bytes, but the
// saved form must parse without damage and save to itself unchanged.
void CheckIniRoundTrip(std::string_view bytes) {
    const std::string once = TIniFile::Parse(bytes).ToBytes();
    const TIniFile reparsed = TIniFile::Parse(once);
    FuzzRequire(!reparsed.IsDamaged(), "a saved INI file is never damaged");
    FuzzRequire(reparsed.ToBytes() == once, "saving a saved INI file changes nothing");
}

// Read, Write, read the written file again, compare, then Write once more. The order matters
// because each step checks the file left by the one before it.
void CheckSettingsRoundTrip(const fs::path& folder, std::string_view bytes) {
    const fs::path fileName = folder / "Kalvio.ini";
    fs::path backup = fileName;
    backup += ".bak";
    std::error_code ignored;
    // Removes a backup left by the previous input first, so that any backup checked below can only
    // come from this input's Read or Write.
    fs::remove(backup, ignored);
    WriteBytes(fileName, bytes);

    TLoaded first;
    first.File.Read(fileName, first.C, first.Lists());
    first.File.Write(fileName, first.C, first.Lists());
    const std::string written = ReadBytes(fileName);
    // Damage is judged by parsing the original bytes again. The backup is only checked when those
    // bytes were damaged.
    if (TIniFile::Parse(bytes).IsDamaged()) {
        FuzzRequire(ReadBytes(backup) == bytes, "a damaged file is kept as the backup");
    }

    // A fresh TLoaded starts from defaults, so nothing from the first read can leak into the
    // comparison.
    TLoaded second;
    second.File.Read(fileName, second.C, second.Lists());
    RequireSameData(first, second);
    RequireSameHistory(first.History, second.History);
    RequireSameVariables(first.Variables, second.Variables);
    FuzzRequire(first.Records == second.Records, "the saved expressions survive");

    // Together with the equal data above, identical bytes after this second Write show that Read
    // and Write have reached a fixed point.
    second.File.Write(fileName, second.C, second.Lists());
    FuzzRequire(ReadBytes(fileName) == written, "a second write changes nothing");
}

} // namespace
} // namespace kalvio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvio;
    // A static object, so the folder is made once per process and removed by its destructor at
    // exit.
    static const TScratchFolder folder;
    // Gives the size explicitly, so zero bytes inside the input are kept, and no copy is made.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckIniRoundTrip(bytes);
    CheckSettingsRoundTrip(folder.Path(), bytes);
    return 0;
}
