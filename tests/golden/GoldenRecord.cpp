// SPDX-License-Identifier: GPL-3.0-or-later

// The golden record: what both engines and the calculator answer for every input of the fuzz
// corpora, the adversarial suite and the engine and calculator tests. Code that only moves must
// leave it unchanged; a meant change of behaviour rewrites it (see README.md beside this file).
#include "../../fuzz/FuzzSupport.h"
#include "cli/CliOptions.h"
#include "cli/CliRunner.h"
#include "engine/BcdCalculatorExpression.h"
#include "engine/CalculatorExpression.h"
#include "engine/EngineErrors.h"
#include "engine/ExpressionTextConvert.h"
#include "engine/Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// One recorded input: where it came from, its UTF-16 text, and, for expression seeds, the two
// modes read from the seed's first byte.
struct TInput {
    std::string Source;
    std::u16string Text;
    bool IsRawKeyList = false; // the text's units are the keys themselves
    // Inputs that do not come from expression seeds keep degrees and typed text.
    TAngleType Angle = atDeg;
};

// Returns the whole file as bytes; a file that cannot be opened gives an empty string, because the
// failed stream yields no characters.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The paths are sorted so the record lists seeds in the same order whatever order the directory
// gives; directory_iterator throws when the folder is missing.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// An expression_fuzz seed read as the fuzz target reads it: modes, a register set, five display
// bytes, then the text.
TInput ExpressionSeed(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    TFuzzInput input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // In the modes byte, bit 0x40 chooses a raw key list and modes % 3 chooses the angle type.
    const std::uint8_t modes = input.TakeByte();
    // Skips six bytes, the register-set byte and the five display bytes, which the record does not
    // use.
    for (int i = 0; i < 6; ++i) {
        input.TakeByte();
    }
    // The text is limited to MaxTextLength + 8 UTF-16 units, the same limit the fuzz target reads
    // with.
    TInput seed{"expression_fuzz/" + path.filename().string(),
                input.TakeText16(TExpressionTextConvert::MaxTextLength + 8), (modes & 0x40) != 0,
                static_cast<TAngleType>(modes % 3)};
    return seed;
}

// The printable runs of any other seed (typed texts, operands, settings lines).
void AddPrintableRuns(const fs::path& path, const std::string& label, std::vector<TInput>& inputs) {
    const std::string bytes = ReadFile(path);
    std::string run;
    // The loop runs one step past the end with byte 0, so a run that reaches the end of the file
    // is still added.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        const auto byte = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
        // Every byte from 0x20 up except 0x7F counts as printable, so the bytes of a multi-byte
        // UTF-8 character stay in one run and are decoded together.
        if (byte >= 0x20 && byte != 0x7F) {
            run.push_back(static_cast<char>(byte));
        } else if (!run.empty()) {
            inputs.push_back({label, Utf8ToUtf16(run)});
            run.clear();
        }
    }
}

// Each non-empty line becomes an input labelled with its 1-based line number; empty lines are
// skipped but still count toward the number.
void AddLines(const fs::path& path, const std::string& label, std::vector<TInput>& inputs) {
    std::istringstream lines(ReadFile(path));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty()) {
            inputs.push_back({label + ":" + std::to_string(number), Utf8ToUtf16(line)});
        }
    }
}

std::vector<TInput> CollectInputs(const fs::path& sourceDir) {
    std::vector<TInput> inputs;
    const fs::path corpora = sourceDir / "fuzz" / "corpus";
    for (const fs::path& seed : FilesIn(corpora / "expression_fuzz")) {
        inputs.push_back(ExpressionSeed(seed));
    }
    for (const char* target : {"bcd_fuzz", "controller_fuzz", "settings_fuzz"}) {
        for (const fs::path& seed : FilesIn(corpora / target)) {
            AddPrintableRuns(seed, std::string(target) + "/" + seed.filename().string(), inputs);
        }
    }
    AddLines(sourceDir / "bench" / "adversarial" / "expressions.txt", "adversarial", inputs);
    AddLines(sourceDir / "tests" / "golden" / "test_inputs.txt", "tests", inputs);
    // Each distinct input once, under its first source.
    std::set<std::pair<std::u16string, int>> seen;
    // An input counts as a duplicate when both text and kind match: kind is the angle for typed
    // text and 3 plus the angle for raw keys, so one text can be recorded once per kind.
    std::erase_if(inputs, [&seen](const TInput& input) {
        const int kind = input.IsRawKeyList ? 3 + input.Angle : input.Angle;
        return !seen.emplace(input.Text, kind).second;
    });
    return inputs;
}

// Printable ASCII and other characters as they are; control units and surrogates as \u{…};
// a long text by its start, its length and a hash.
std::string Shown(std::u16string_view text) {
    constexpr std::size_t Shortened = 60;
    std::string shown;
    // Only texts longer than 100 units are shortened, and those to their first 60; a text of
    // exactly 100 units is shown whole.
    const std::u16string_view start = text.substr(0, text.size() > 100 ? Shortened : text.size());
    for (const char16_t unit : start) {
        if (unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF) || unit == u'\\') {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(unit));
            shown += escaped;
        } else {
            // Surrogates never reach this point, so each unit passed to AppendUtf8 is a whole
            // character.
            AppendUtf8(shown, std::u16string_view(&unit, 1));
        }
    }
    if (start.size() < text.size()) {
        // A 32-bit hash of every unit (xor, then multiply, in the FNV-1a manner), so two long
        // texts with the same start still differ in the record by length or hash.
        std::uint32_t hash = 2166136261u;
        for (const char16_t unit : text) {
            hash = (hash ^ unit) * 16777619u;
        }
        char tail[64];
        std::snprintf(tail, sizeof tail, "... (%zu units, %08X)", text.size(), hash);
        shown += tail;
    }
    return shown;
}

std::string DoubleText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Indexes the table by the enum value, so the names must stay in the enum's order and the enum
// must not go past Math.
const char* ErrorName(TExpressionErrorNumber number) {
    static constexpr const char* Names[] = {"NotError", "Syntax", "Power",
                                            "Infinity", "Nan",    "Math"};
    return Names[number];
}

// Runs one evaluation and names its outcome: the value, or the error and where it arose.
template <typename TEvaluate> std::string Outcome(TEvaluate evaluate) {
    // Each engine exception becomes a fixed text that the record can compare; any other exception
    // leaves Outcome and ends the program, because nothing above catches it.
    try {
        return evaluate();
    } catch (const EExpressionError& error) {
        return std::string("error ") + ErrorName(error.ErrorNumber()) + " at " +
               std::to_string(error.ErrorIndex());
    } catch (const EBcdOverflowException&) {
        return "decimal overflow";
    } catch (const EBcdException&) {
        return "decimal error";
    } catch (const EIntegerDivisionError&) {
        return "integer division error";
    } catch (const EConvertError&) {
        return "convert error";
    } catch (const EVariableNotFound&) {
        return "variable not found";
    }
}

// The variables that every evaluation sees; ABC is given very different magnitudes in the double
// and decimal engines.
TVariableDictionary MakeDictionary() {
    TVariableDictionary dictionary;
    dictionary.AddOrSetValue(u"A", 2, StrToBcd(u"2"));
    dictionary.AddOrSetValue(u"R", 5, StrToBcd(u"5"));
    dictionary.AddOrSetValue(u"ABC", 1e300, StrToBcd(u"1E63"));
    dictionary.AddOrSetValue(u"\u5909\u6570", -0.5, StrToBcd(u"-0.5"));
    return dictionary;
}

std::string EngineLines(const TInput& input, const TVariableDictionary& dictionary) {
    TExpressionKeyList keys;
    if (input.IsRawKeyList) {
        for (const char16_t unit : input.Text) {
            // Each unit becomes a key modulo the key count plus one, so any 16-bit value maps to a
            // key from 0 up to ekExressionKeyEnd.
            keys.push_back(static_cast<TExpressionKey>(unit % (ekExressionKeyEnd + 1)));
        }
    } else {
        TExpressionTextConvert converter(dictionary);
        // A text that does not convert gives this single line, and neither engine runs.
        if (!converter.Convert(input.Text)) {
            return "  convert: fails at " + std::to_string(converter.ErrorIndex()) + "\n";
        }
        keys = converter.TakeKeyList();
    }
    std::string lines = "  double: " + Outcome([&] {
                            // Each input gets a fresh expression with the same fixed registers and
                            // variables, so its outcome depends only on the input and its angle.
                            TCalculatorExpression expression;
                            expression.SetAngleMode(input.Angle);
                            expression.SetLastValue(2.5);
                            expression.SetPreLastValue(-7);
                            expression.SetVarM(3);
                            expression.SetVarGT(1e20);
                            expression.SetVarX(0.125);
                            expression.SetVarY(-4);
                            expression.SetVarMCount(7);
                            expression.SetVarGTCount(-3);
                            expression.SetVariableDictionary(dictionary);
                            expression.SetKeyList(keys);
                            const double value = expression.Calc();
                            std::string text = DoubleText(value);
                            // X and Y are added only when the evaluation changed them from the
                            // values set above, so assignments to them show in the record.
                            if (expression.VarX() != 0.125 || expression.VarY() != -4) {
                                text += " X " + DoubleText(expression.VarX()) + " Y " +
                                        DoubleText(expression.VarY());
                            }
                            return text;
                        });
    lines += "\n  decimal: " + Outcome([&] {
                 TBcdCalculatorExpression expression;
                 expression.SetLastValue(StrToBcd(u"2.5"));
                 expression.SetPreLastValue(StrToBcd(u"-7"));
                 expression.SetVarM(StrToBcd(u"3"));
                 expression.SetVarGT(StrToBcd(u"1E20"));
                 expression.SetVarX(StrToBcd(u"0.125"));
                 expression.SetVarY(StrToBcd(u"-4"));
                 expression.SetVarMCount(7);
                 expression.SetVarGTCount(-3);
                 expression.SetVariableDictionary(dictionary);
                 expression.SetKeyList(keys);
                 return Utf16ToUtf8(BcdToStr(expression.Calc()));
             });
    return lines + "\n";
}

bool IsTypable(std::u16string_view text) {
    return std::none_of(text.begin(), text.end(), [](char16_t unit) {
        return unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF);
    });
}

// What kalvio-cli prints for the input after a few lines that give it variables and registers.
std::string CliLine(const TInput& input, bool isBigDecimal) {
    // Four lines run before the input: two assignments, then two plain numbers.
    static const std::vector<std::string> Preamble = {"A=2", "R=5", "7", "2.5"};
    TCliOptions options;
    options.IsBigDecimal = isBigDecimal;
    options.AngleMode = atDeg;
    options.Expressions = Preamble;
    options.Expressions.push_back(Utf16ToUtf8(input.Text));
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(options, in, out, err);
    std::string answers = out.str();
    std::size_t start = 0;
    // Drops one output line for each preamble line, leaving only the answers to the input itself.
    for (std::size_t line = 0; line < Preamble.size(); ++line) {
        start = answers.find('\n', start) + 1;
    }
    answers = answers.substr(start);
    if (answers.ends_with('\n')) {
        answers.pop_back();
    }
    // Several answer lines are joined with |, so each command-line outcome stays on one record
    // line.
    std::replace(answers.begin(), answers.end(), '\n', '|');
    // The status is added when the run returns non-zero or writes anything to the error stream.
    return answers +
           (status == 0 && err.str().empty() ? "" : " (status " + std::to_string(status) + ")");
}

// Each record starts with "# ", its source and any non-default modes; Compare splits the text at
// that mark.
std::string Record(const std::vector<TInput>& inputs) {
    const TVariableDictionary dictionary = MakeDictionary();
    std::string record;
    for (const TInput& input : inputs) {
        record += "# " + input.Source + (input.IsRawKeyList ? " (raw keys)" : "") +
                  (input.Angle == atDeg   ? ""
                   : input.Angle == atRad ? " (rad)"
                                          : " (grad)") +
                  "\n" + Shown(input.Text) + "\n" + EngineLines(input, dictionary);
        // Only typed texts without control units or surrogates are also run through the
        // command-line runner, once with doubles and once with decimals.
        if (!input.IsRawKeyList && IsTypable(input.Text)) {
            record +=
                "  cli: " + CliLine(input, false) + "\n  cli --bcd: " + CliLine(input, true) + "\n";
        }
    }
    return record;
}

// The records (from "# " to the next) that differ, at most a few.
int Compare(const std::string& expected, const std::string& actual) {
    // A record runs from its "# " up to just before the next "\n# "; the last one runs to the end
    // of the text.
    const auto split = [](const std::string& text) {
        std::vector<std::string> records;
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t next = text.find("\n# ", start);
            next = next == std::string::npos ? text.size() : next + 1;
            records.push_back(text.substr(start, next - start));
            start = next;
        }
        return records;
    };
    const std::vector<std::string> want = split(expected);
    const std::vector<std::string> got = split(actual);
    int shown = 0;
    // At most 10 differing records are printed, and a record missing on either side shows as
    // (none).
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 10; ++i) {
        const std::string w = i < want.size() ? want[i] : "(none)\n";
        const std::string g = i < got.size() ? got[i] : "(none)\n";
        if (w != g) {
            std::cout << "expected:\n" << w << "actual:\n" << g << '\n';
            ++shown;
        }
    }
    if (shown > 0 || want.size() != got.size()) {
        std::cout << "The golden record changed (" << want.size() << " records recorded, "
                  << got.size() << " now).\n";
        return 1;
    }
    std::cout << got.size() << " records unchanged.\n";
    return 0;
}

} // namespace
} // namespace kalvio

int main(int argc, char** argv) {
    using namespace kalvio;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Exactly two arguments are accepted; bad usage returns 2, which keeps it apart from a changed
    // record, which returns 1.
    if (arguments.size() != 2 || (arguments[0] != "--compare" && arguments[0] != "--write")) {
        std::cerr << "usage: golden_record --compare|--write RECORD\n";
        return 2;
    }
    // The inputs are read from the source tree under KALVIO_SOURCE_DIR, so the record needs the
    // corpora and test files at that root.
    const std::string record = Record(CollectInputs(KALVIO_SOURCE_DIR));
    const fs::path path(arguments[1]);
    if (arguments[0] == "--write") {
        // --write replaces the record without comparing and returns 0.
        std::ofstream(path, std::ios::binary) << record;
        return 0;
    }
    return Compare(ReadFile(path), record);
}
