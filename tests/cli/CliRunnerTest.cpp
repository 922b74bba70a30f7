// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliRunner.h"

#include "calculator/ExpressionField.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kalvio {
namespace {

struct TCliResult {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs the whole command line in this process on string streams, so status and output are checked
// without starting a program.
TCliResult RunInProcess(std::vector<std::string_view> arguments, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = CliMain(arguments, in, out, err, false, false);
    return {status, out.str(), err.str()};
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A device that fails every write, and every read after giving `readable`, as a directory on
// standard input, a broken disk or a full one on standard output do.
class TFailingBuffer : public std::streambuf {
public:
    explicit TFailingBuffer(int error, std::string readable = {})
        : FError(error), FReadable(std::move(readable)) {}

protected:
    // Returning eof from overflow and 0 from xsputn makes an ostream write fail and set badbit;
    // errno carries the error that the program reports.
    int_type overflow(int_type) override {
        errno = FError;
        return traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize) override {
        errno = FError;
        return 0;
    }
    // The first underflow hands out FReadable whole; after that eback is no longer null, so the
    // next read throws, and with nothing readable the first read throws. errno is set after the
    // exception is built, so nothing else runs between setting it and the throw.
    int_type underflow() override {
        if (!FReadable.empty() && eback() == nullptr) {
            setg(FReadable.data(), FReadable.data(), FReadable.data() + FReadable.size());
            return traits_type::to_int_type(*gptr());
        }
        const std::runtime_error failure("read failed");
        errno = FError;
        throw failure;
    }

private:
    int FError;
    std::string FReadable;
};

// A settings file in a fresh folder, removed afterwards.
class CliSettingsFile : public ::testing::Test {
protected:
    // The folder name holds the process id and the test name, so parallel runs and tests get
    // separate folders; RemoveFolder first clears whatever an interrupted run left.
    void SetUp() override {
        Folder = std::filesystem::temp_directory_path() /
                 ("kalvio-cli-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        RemoveFolder();
        std::filesystem::create_directories(Folder);
        Path = (Folder / "Kalvio.ini").string();
    }
    void TearDown() override { RemoveFolder(); }
    // Windows removes no read-only file, so each one is made writable first.
    void RemoveFolder() const {
        // With the error_code, the iterator yields nothing for a folder that does not exist yet
        // instead of throwing.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(Folder, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(Folder);
    }

    std::filesystem::path Folder;
    std::string Path;
};

TEST(CliRunner, ArgumentsAreTypedOneAfterAnother) {
    // A first operator continues from the result; an empty input is Enter on the same text.
    const TCliResult result = RunInProcess({"1+2", "*4", "5", "ANS+PREANS", "-3", ""});
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, "3\n12\n5\n17\n14\n11\n");
    EXPECT_EQ(result.Err, "");
}

TEST(CliRunner, StandardInputLinesWithRegistersVariablesAndErrors) {
    // CR LF ends a line like LF. The blank line repeats π*R^2; GT sums 2, 3 and two 28.27433388
    // into 61.54866776; the blank line after 1/0 is a Syntax error, "+1" continues from ANS, and
    // M*MCOUNT = 4.00 means MCOUNT reads 1.
    const TCliResult result = RunInProcess({}, "2\r\n"
                                               "R = 3\n"
                                               "π*R^2\n"
                                               "\n"
                                               "GT\n"
                                               "1/0\n"
                                               "\n"
                                               "+1\n"
                                               "@FIX2\n"
                                               "M = 4\n"
                                               "M*MCOUNT\n");
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.Out, "2\n3\n28.27433388\n28.27433388\n61.54866776\nInfinity error\n"
                          "Syntax error\n62.54866776\n62.55\n4.00\n4.00\n");
}

TEST(CliRunner, AFailedInputDoesNotSpoilTheNextOnes) {
    // The next input starts from an empty field; a first operator still continues from ANS, and
    // a CALC question is the calculator's text, not failed text.
    EXPECT_EQ(RunInProcess({}, "5\n1/0\n2+2\n1/\n*3\n(\n\n@X\n7\n").Out,
              "5\nInfinity error\n4\nSyntax error\n12\nSyntax error\nSyntax error\n"
              "Mode Error\n7\n");
    // "@CALC:2*R^2" shows 0 and asks for R; the two failures leave the question in place, so 3
    // answers it with 2 × 3² = 18.
    for (const std::string_view keep : {"--bcd", "--keep-failed-text"}) {
        EXPECT_EQ(RunInProcess({keep}, "@CALC:2*R^2\n(\n\n3\n").Out,
                  "0\nSyntax error\nSyntax error\n18\n");
    }
}

TEST(CliRunner, KeepFailedTextReplaysTheWindow) {
    // With the failed text kept, "2" completes "1/" to 1/2 = 0.5, the empty input retries 1/0, and
    // "+1" continues from 0.5 because failures set no answer, giving 1.5.
    EXPECT_EQ(RunInProcess({"--keep-failed-text", "1/", "2", "1/0", "", "+1"}).Out,
              "Syntax error\n0.5\nInfinity error\nInfinity error\n1.5\n");
}

TEST(CliRunner, CalcModeQuestionsTakeTheTypedAnswers) {
    const TCliResult result =
        RunInProcess({}, "@CALC:2*R^2\n3\nignored while the result is shown\n-1\n");
    EXPECT_EQ(result.Out, "0\n18\n18\n2\n");
}

TEST(CliRunner, OptionsSetModesAndDigits) {
    EXPECT_EQ(RunInProcess({"--bcd", "1/3*3", "0.1+0.2"}).Out, "0.9999999999\n0.3\n");
    EXPECT_EQ(RunInProcess({"1/3*3"}).Out, "1\n");
    EXPECT_EQ(RunInProcess({"--angle", "rad", "sin(π/2)"}).Out, "1\n");
    EXPECT_EQ(RunInProcess({"--angle=grad", "cos 200"}).Out, "-1\n");
    // --digits sets the binary precision, so 2/3 shows as 0.6667; --bcd-digits sets the BCD one,
    // where 30 digits still show ten and 4 digits turn 123456 into 1.235E5.
    EXPECT_EQ(RunInProcess({"--digits", "4", "2/3"}).Out, "0.6667\n");
    EXPECT_EQ(RunInProcess({"--bcd", "--bcd-digits", "30", "2/3"}).Out, "0.6666666666\n");
    EXPECT_EQ(RunInProcess({"--bcd", "--bcd-digits", "4", "123456"}).Out, "1.235E5\n");
}

TEST(CliRunner, Utf8InAndOut) {
    // Full-width ５, ＊, １ and ． read as their ASCII forms; lowercase @dms stays in force, so 10
    // shows as 10°0′0″ and 1.5 as 1°30′0″.
    const TCliResult result = RunInProcess({}, "変数 = ５\n変数＊２\n@dms\n１．５\n");
    EXPECT_EQ(result.Out, "5\n10\n10°0′0″\n1°30′0″\n");
}

TEST(CliRunner, WhatAnInputMethodTypesReadsAsItsAsciiTwin) {
    // U+2212 MINUS SIGN is the input method's "-"; its full-width operators continue from ANS.
    EXPECT_EQ(RunInProcess({"８−３", "＋５", "−１", "×２", "÷４"}).Out, "5\n10\n9\n18\n4.5\n");
}

TEST(CliRunner, ALineBeyondTheFieldIsASyntaxError) {
    constexpr auto capacity = static_cast<std::size_t>(TExpressionField::MaxLength);
    // A typed command without effect fills the field exactly; three-byte characters fill it in
    // fewer units than bytes.
    const std::string fits = "@" + std::string(capacity - 1, 'X');
    std::string wide = "@";
    for (std::size_t i = 1; i < capacity; ++i) {
        wide += "あ";
    }
    // One character past capacity, ASCII or "あ", gives Syntax error, as does a 5,000,000-digit
    // line, and "2+3" after them still answers 5; the command that fits shows 0, with no entry
    // made yet.
    const std::string input = fits + "\n" + fits + "X\n" + wide + "\n" + wide + "あ\n" +
                              std::string(5'000'000, '1') + "\n2+3\n";
    EXPECT_EQ(RunInProcess({}, input).Out, "0\nSyntax error\n0\nSyntax error\nSyntax error\n5\n");
    const std::string argument(capacity + 1, '1');
    EXPECT_EQ(RunInProcess({argument, "2"}).Out, "Syntax error\n2\n");
}

TEST(CliRunner, AByteOrderMarkStartsOnlyTheInput) {
    // The last line needs no line end.
    EXPECT_EQ(RunInProcess({}, "\xEF\xBB\xBF"
                               "1+1\r\n\xEF\xBB\xBF"
                               "2\n3")
                  .Out,
              "2\nSyntax error\n3\n");
}

TEST(CliRunner, ThePromptShowsControlCharactersVisibly) {
    TCliOptions options;
    options.IsInteractive = true;
    options.IsKeepFailedText = true;
    std::istringstream in("1+1\n\x1b]0;title\x07\t\x7f\xC2\x9B"
                          "2J1+\n");
    std::ostringstream out;
    std::ostringstream err;
    // With IsInteractive the field is written back before each read: after 1+1 it shows the
    // selected 1+1, and with IsKeepFailedText the failed line returns with ESC, BEL, tab, DEL and
    // U+009B written as ^[, ^G, ^I, ^? and ^[[.
    EXPECT_EQ(RunCli(options, in, out, err), 0);
    // The selected result in reverse video is the only escape sequence written.
    EXPECT_EQ(out.str(), "2\n\x1b[7m1+1\x1b[0mSyntax error\n^[]0;title^G^I^?^[[2J1+\n");
}

TEST(CliRunner, UsageErrorsQuoteArgumentsVisibly) {
    // ESC and BEL in a bad value or option name are written as ^[ and ^G inside the quotes, so the
    // message holds no raw control character.
    EXPECT_EQ(RunInProcess({"--angle", "\x1b[2J"}).Err,
              "kalvio-cli: invalid value '^[[2J' for --angle (expected deg, rad or grad) "
              "(see kalvio-cli --help)\n");
    EXPECT_EQ(RunInProcess({"--\x1b]0;x\x07"}).Err,
              "kalvio-cli: unknown option '--^[]0;x^G' (see kalvio-cli --help)\n");
}

TEST(CliRunner, UsageErrorsGiveStatusTwoAndOneLine) {
    for (const auto& arguments : std::vector<std::vector<std::string_view>>{
             {"--nope"}, {"--digits", "20"}, {"--angle", "x", "1"}, {"--settings"}}) {
        // Even with "1\n" on standard input nothing is answered, and the message's only newline
        // must be its last character.
        const TCliResult result = RunInProcess(arguments, "1\n");
        EXPECT_EQ(result.Status, 2);
        EXPECT_EQ(result.Out, "");
        ASSERT_FALSE(result.Err.empty());
        EXPECT_EQ(result.Err.find('\n'), result.Err.size() - 1);
    }
}

TEST(CliRunner, HelpAndVersion) {
    const TCliResult help = RunInProcess({"--help"});
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("Usage: kalvio-cli"), std::string::npos);
    const TCliResult version = RunInProcess({"--version"});
    EXPECT_EQ(version.Out, "kalvio-cli " KALVIO_TEST_VERSION "\n");
}

TEST(CliRunner, HelpAndVersionReportAFailedWrite) {
    // One buffer serves both options; each ends with status 1 and a message that names standard
    // output.
    TFailingBuffer full(ENOSPC);
    for (const std::string_view option : {"--help", "--version"}) {
        std::istringstream in;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(CliMain({option}, in, out, err, false, false), 1) << option;
        EXPECT_EQ(err.str(), "kalvio-cli: cannot write standard output: No space left on device\n");
    }
}

TEST_F(CliSettingsFile, StateSurvivesBetweenRuns) {
    // @RAD shows 0 with no entry yet; the second run shows A*3 as 1.00 in Fix2 and sin(π/6) as
    // 0.5, which needs radians, so the mode, the digits, A and M were all saved.
    EXPECT_EQ(RunInProcess({"--settings", Path, "@RAD", "A = 1/3", "@FIX2", "M = 7"}).Out,
              "0\n0.3333333333\n0.33\n7.00\n");
    ASSERT_TRUE(std::filesystem::exists(Path));
    // The angle unit, the variable, the memory and the display mode with its digits come back.
    EXPECT_EQ(RunInProcess({"--settings", Path, "A*3", "M", "@NORM", "sin(π/6)"}).Out,
              "1.00\n7.00\n7\n0.5\n");
}

// A restart changes no shown digit: the same inputs show the same texts right after the values
// were made and after a restart in between, in both arithmetics at 10 and at 15 digits.
TEST_F(CliSettingsFile, ARestartChangesNoShownDigit) {
    // made builds values that are hard to round (1/3, -2/3E-7, 1E300/7, 1/7, 2.675 in Fix2, a
    // grouped 1234567.125) and ends in normal display; shown reads them back under several display
    // modes.
    const std::vector<std::string_view> made = {
        "A = 1/3", "B = -2/3*1E-7", "C = 1E300/7", "M = 1/7", "@FIX2", "2.675",
        "@,",      "1234567.125",   "@",           "0.1+0.2", "2/3"};
    const std::vector<std::string_view> shown = {
        "A*3",   "A", "B",     "C", "M*7",    "M", "PREANS", "ANS",
        "@FIX9", "A", "@SCI9", "B", "@ENG-3", "C", "@",      "ANS+PREANS"};
    for (const bool isDecimal : {false, true}) {
        for (const char* digits : {"10", "15"}) {
            std::vector<std::string_view> options = {"--settings", Path,           "--digits",
                                                     digits,       "--bcd-digits", digits};
            if (isDecimal) {
                options.push_back("--bcd");
            }
            // Rewriting the settings file before each run makes the one-run and the two-run paths
            // start alike.
            const auto run = [&](const std::vector<std::string_view>& inputs) {
                std::ofstream(Path, std::ios::binary)
                    << "[Expression]\r\nHistory=1\r\n[Variable]\r\nRecord=1\r\n";
                auto arguments = options;
                arguments.insert(arguments.end(), inputs.begin(), inputs.end());
                return RunInProcess(arguments).Out;
            };
            auto inOneRun = made;
            inOneRun.insert(inOneRun.end(), shown.begin(), shown.end());
            const std::string before = run(inOneRun);
            // This run saves what made built; the next run reads it without rewriting the file,
            // and its lines must match the end of before, which also holds made's answers.
            run(made);
            auto arguments = options;
            arguments.insert(arguments.end(), shown.begin(), shown.end());
            const std::string after = RunInProcess(arguments).Out;
            ASSERT_GT(before.size(), after.size());
            EXPECT_EQ(before.substr(before.size() - after.size()), after)
                << isDecimal << " at " << digits;
            if (!isDecimal) {
                EXPECT_TRUE(after.starts_with("1\n")) << after;
            }
        }
    }
}

TEST_F(CliSettingsFile, OptionsApplyToThisRunOnly) {
    const std::vector<std::string_view> options = {"--settings",   Path, "--bcd",   "--digits", "4",
                                                   "--bcd-digits", "5",  "--angle", "rad"};
    auto arguments = options;
    arguments.push_back("2/3");
    // With --bcd, 5 BCD digits show 2/3 as 0.66667; the next run without options shows ten digits
    // and sin 30 = 0.5 in degrees, so neither the digits nor the angle were saved.
    EXPECT_EQ(RunInProcess(arguments).Out, "0.66667\n");
    EXPECT_EQ(RunInProcess({"--settings", Path, "2/3", "sin 30"}).Out, "0.6666666667\n0.5\n");
    // What a typed command changes is saved, whatever the options said.
    arguments = options;
    arguments.push_back("@GRAD");
    RunInProcess(arguments);
    EXPECT_EQ(RunInProcess({"--settings", Path, "cos 200", "1/3"}).Out, "-1\n0.3333333333\n");
}

TEST_F(CliSettingsFile, ReadAndWriteFailuresAreReportedAndTheSettingsStillSaved) {
    TFailingBuffer full(ENOSPC);
    TFailingBuffer brokenDisk(EIO, "B = 6\n");
    {
        std::istringstream in;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(CliMain({"--settings", Path, "A = 5"}, in, out, err, false, false), 1);
        EXPECT_EQ(err.str(), "kalvio-cli: cannot write standard output: No space left on device\n");
    }
    {
        // The lines read before the failure are answered.
        std::istream in(&brokenDisk);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(CliMain({"--settings", Path}, in, out, err, false, false), 1);
        EXPECT_EQ(out.str(), "6\n");
        EXPECT_EQ(err.str(), "kalvio-cli: cannot read standard input: Input/output error\n");
    }
    // A from the failed write and B from the failed read were both saved: 5 × 6 = 30.
    EXPECT_EQ(RunInProcess({"--settings", Path, "A*B"}).Out, "30\n");
}

TEST_F(CliSettingsFile, TheStoredHistoryLimitHolds) {
    { std::ofstream(Path, std::ios::binary) << "[Expression]\r\nHistory=1\r\nCount=2\r\n"; }
    EXPECT_EQ(RunInProcess({"--settings", Path, "1", "2", "3"}).Status, 0);
    const std::string text = ReadFile(Path);
    EXPECT_NE(text.find("RecordCount=2"), std::string::npos);
    EXPECT_NE(text.find("Expression=3"), std::string::npos);
    EXPECT_EQ(text.find("Expression=1"), std::string::npos);
}

TEST_F(CliSettingsFile, WithoutTheOptionNothingIsReadOrWritten) {
    RunInProcess({"--settings", Path, "--digits", "3", "A = 2"});
    const std::string before = ReadFile(Path);
    // Without --settings, the A saved earlier is unknown, so it gives Syntax error, and 1/3 shows
    // ten digits; the file stays byte for byte the same.
    EXPECT_EQ(RunInProcess({"1/3", "A"}).Out, "0.3333333333\nSyntax error\n");
    EXPECT_EQ(ReadFile(Path), before);
}

TEST_F(CliSettingsFile, AnUnwritableSettingsFileFailsWithStatusOne) {
    const std::string path = (Folder / "is-a-folder").string();
    std::filesystem::create_directories(path);
    // A folder at the settings path cannot be written as a file, so the run ends with status 1 and
    // a message that mentions settings.
    const TCliResult result = RunInProcess({"--settings", path, "1"});
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Err.find("settings"), std::string::npos);
}

TEST_F(CliSettingsFile, WhatCannotBeReadIsNamedWithTheBackupAndTheRunGoesOn) {
    // "M=1,5" cannot be read as a value, yet the rest still loads, as A*3 = 6 shows; the status is
    // 1, and the message names the file, the bad line with its section and the quoted backup path.
    const std::string original = "[Variable]\nM=1,5\nCount=1\n[Variable0]\nName=A\nValue=2\n";
    std::ofstream(Path, std::ios::binary) << original;
    const TCliResult result = RunInProcess({"--settings", Path, "A*3"});
    EXPECT_EQ(result.Out, "6\n");
    EXPECT_EQ(result.Status, 1);
    EXPECT_NE(result.Err.find(Path), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find("[Variable] M=1,5"), std::string::npos) << result.Err;
    EXPECT_NE(result.Err.find(Path + ".bak'"), std::string::npos) << result.Err;
    std::ifstream backup(Path + ".bak", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), original);

    const TCliResult again = RunInProcess({"--settings", Path, "A"});
    EXPECT_EQ(again.Status, 0) << "the saved file reads whole";
    EXPECT_EQ(again.Err, "");
}

TEST_F(CliSettingsFile, AReadOnlyFileIsLeftAsItIsWithAWord) {
    const std::string original = "[Mode]\nView=0\n";
    std::ofstream(Path, std::ios::binary) << original;
    // Only owner read is left; the run changes the mode and a variable, still exits 0, says the
    // file is read-only and leaves its bytes as they were.
    std::filesystem::permissions(Path, std::filesystem::perms::owner_read);
    const TCliResult result = RunInProcess({"--settings", Path, "@HEX", "A = 1"});
    EXPECT_EQ(result.Status, 0);
    EXPECT_NE(result.Err.find("read-only"), std::string::npos) << result.Err;
    std::ifstream file(Path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), original);
}

} // namespace
} // namespace kalvio
