// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliRunner.h"

#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kalvio {
namespace {

// One example of the user guide: a row of a table headed "Input | Shows" ("入力 | 表示" in
// Japanese). Each code span of the input is typed and entered in turn, a span beginning with
// "--" being an option of kalvio-cli with its value; the row shows what the display shows after
// the last one.
struct TGuideExample {
    std::vector<std::string> Arguments;
    std::string Shows;
    int Line = 0;

    bool operator==(const TGuideExample& other) const {
        return Arguments == other.Arguments && Shows == other.Shows;
    }
};

void PrintTo(const TGuideExample& example, std::ostream* out) {
    *out << "line " << example.Line << ":";
    for (const std::string& argument : example.Arguments) {
        *out << " `" << argument << "`";
    }
    *out << " shows " << example.Shows;
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// The cells of a table row "| a | b |".
std::vector<std::string> Cells(std::string_view row) {
    std::vector<std::string> cells;
    row.remove_prefix(1);
    for (auto bar = row.find('|'); bar != std::string_view::npos; bar = row.find('|')) {
        cells.push_back(Trimmed(row.substr(0, bar)));
        row.remove_prefix(bar + 1);
    }
    return cells;
}

// The arguments of an input cell: each code span, an option ("--digits 3") split at its blank.
std::vector<std::string> Arguments(std::string_view cell) {
    std::vector<std::string> arguments;
    for (auto open = cell.find('`'); open != std::string_view::npos; open = cell.find('`')) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view span = cell.substr(open + 1, close - open - 1);
        const auto blank = span.find(' ');
        if (span.starts_with("--") && blank != std::string_view::npos) {
            arguments.emplace_back(span.substr(0, blank));
            arguments.emplace_back(span.substr(blank + 1));
        } else {
            arguments.emplace_back(span);
        }
        cell.remove_prefix(close + 1);
    }
    return arguments;
}

bool IsExampleHeader(const std::vector<std::string>& cells) {
    return cells.size() >= 2 && ((cells[0] == "Input" && cells[1] == "Shows") ||
                                 (cells[0] == "入力" && cells[1] == "表示"));
}

std::vector<TGuideExample> GuideExamples(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    std::vector<TGuideExample> examples;
    bool isInExampleTable = false;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        if (!line.starts_with('|')) {
            isInExampleTable = false;
            continue;
        }
        const std::vector<std::string> cells = Cells(line);
        if (IsExampleHeader(cells)) {
            isInExampleTable = true;
        } else if (isInExampleTable && !cells.empty() && !cells[0].starts_with("---")) {
            examples.push_back({Arguments(cells[0]), cells.size() > 1 ? cells[1] : "", lineNumber});
        }
    }
    return examples;
}

// What the display shows after the example's last input, or the whole output when it failed.
std::string LastShown(const TGuideExample& example) {
    std::vector<std::string_view> arguments(example.Arguments.begin(), example.Arguments.end());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    if (CliMain(arguments, in, out, err, false, false) != 0) {
        return out.str() + err.str();
    }
    std::string text = out.str();
    if (text.ends_with('\n')) {
        text.pop_back();
    }
    return text.substr(text.rfind('\n') + 1);
}

const char* const Guides[] = {KALVIO_GUIDE_DIR "/guide.en.md", KALVIO_GUIDE_DIR "/guide.ja.md"};

TEST(GuideExamples, EveryExampleShowsWhatTheGuideSays) {
    for (const char* guide : Guides) {
        const std::vector<TGuideExample> examples = GuideExamples(guide);
        EXPECT_GE(examples.size(), 50u) << guide;
        for (const TGuideExample& example : examples) {
            EXPECT_FALSE(example.Arguments.empty()) << guide << ":" << example.Line;
            EXPECT_EQ(LastShown(example), example.Shows) << guide << ":" << example.Line;
        }
    }
}

// The two guides teach the same examples in the same order, so neither drifts on its own.
TEST(GuideExamples, BothGuidesGiveTheSameExamples) {
    EXPECT_EQ(GuideExamples(Guides[0]), GuideExamples(Guides[1]));
}

} // namespace
} // namespace kalvio
