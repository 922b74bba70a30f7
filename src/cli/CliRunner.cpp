// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliRunner.h"

#include "calculator/CalculatorSession.h"
#include "cli/CliSettingsMessages.h"
#include "cli/InputDriver.h"
#include "cli/LineReader.h"
#include "cli/VisibleText.h"
#include "engine/Utf8Text.h"
#include "state/SettingsPath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace kalvio {
namespace {

constexpr std::size_t OutputChunkSize = 1 << 16;
// No UTF-8 character takes more than three bytes per UTF-16 unit, so a line of more bytes than
// this cannot fit into the field.
constexpr std::size_t LineByteLimit = 3 * static_cast<std::size_t>(TExpressionField::MaxLength);

// Why the last read or write failed.
std::string ErrnoText() {
    return errno != 0 ? std::strerror(errno) : "input/output error";
}

// Always false, for the caller to return.
bool ReportWriteFailure(std::ostream& err) {
    err << "kalvio-cli: cannot write standard output: " << ErrnoText() << '\n';
    return false;
}

// The field as a prompt: its selected part (a finished result) in reverse video.
std::string Prompt(const TMemoryExpressionField& field) {
    const std::u16string text = field.Text();
    const auto start = static_cast<std::size_t>(field.SelectionStart());
    const auto length = static_cast<std::size_t>(field.SelectionLength());
    const std::u16string_view view = text;
    std::string prompt = VisibleText(view.substr(0, start));
    if (length > 0) {
        prompt += "\x1b[7m" + VisibleText(view.substr(start, length)) + "\x1b[0m";
    }
    prompt += VisibleText(view.substr(start + length));
    return prompt;
}

// Collects the answers and writes them in large pieces, or line by line for a terminal. Every
// write reports whether the output still works; errno then tells why it failed.
class TAnswerWriter {
public:
    TAnswerWriter(std::ostream& out, bool isLineFlushed)
        : FOut(out), FIsLineFlushed(isLineFlushed) {}

    bool WriteLine(std::u16string_view answer) {
        const std::span<char> room = Room(MaxUtf8Size(answer.size()) + 1);
        const std::size_t size = WriteUtf8(answer, room);
        room[size] = '\n';
        FLength += size + 1;
        return FIsLineFlushed || FLength >= OutputChunkSize ? Flush() : true;
    }
    bool WritePrompt(std::string_view prompt) {
        std::ranges::copy(prompt, Room(prompt.size()).begin());
        FLength += prompt.size();
        return Flush();
    }
    bool Flush() {
        errno = 0;
        FOut.write(FBuffer.data(), static_cast<std::streamsize>(FLength));
        FLength = 0;
        FOut.flush();
        return static_cast<bool>(FOut);
    }

private:
    // Room for `size` bytes after those held; the buffer grows only for a piece beyond its size.
    std::span<char> Room(std::size_t size) {
        if (FBuffer.size() - FLength < size) {
            FBuffer.resize(FLength + size);
        }
        return std::span<char>(FBuffer).subspan(FLength, size);
    }

    std::ostream& FOut;
    bool FIsLineFlushed;
    // The answers not yet written are its first FLength bytes.
    std::string FBuffer = std::string(2 * OutputChunkSize, '\0');
    std::size_t FLength = 0;
};

// Answers every input; false after a read or write failure, which it reports on `err`.
bool RunInputs(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
               TCalculatorSession& session, TInputDriver& driver) {
    const auto writeFailed = [&err] { return ReportWriteFailure(err); };
    TAnswerWriter writer(out, options.IsLineFlushed || options.IsInteractive);
    if (!options.Expressions.empty()) {
        for (const std::string& expression : options.Expressions) {
            if (!writer.WriteLine(driver.Enter(expression, expression.size() > LineByteLimit))) {
                return writeFailed();
            }
        }
        return writer.Flush() || writeFailed();
    }
    TLineReader reader(in, LineByteLimit);
    while (true) {
        if (options.IsInteractive && !writer.WritePrompt(Prompt(session.Field))) {
            return writeFailed();
        }
        std::string_view line;
        const TLineReader::TStatus status = reader.Next(line);
        if (status == TLineReader::lsReadFailed) {
            const std::string reason = ErrnoText();
            // The answers so far still go out.
            if (!writer.Flush()) {
                ReportWriteFailure(err);
            }
            err << "kalvio-cli: cannot read standard input: " << reason << '\n';
            return false;
        }
        if (status == TLineReader::lsEnd) {
            break;
        }
        if (!writer.WriteLine(driver.Enter(line, status == TLineReader::lsTooLong))) {
            return writeFailed();
        }
    }
    return (options.IsInteractive ? writer.WritePrompt("\n") : writer.Flush()) || writeFailed();
}

// Reads the settings file the options name into the calculator; false when it could not be read
// at all. A file read only in part still serves, named with its backup on `err`, and sets
// `status` to 1.
bool LoadSettings(const TCliOptions& options, TCalculatorSession& session, TWindowSettings& window,
                  std::ostream& err, int& status) {
    try {
        session.Calculator.SetSettingsFile(PathFromUtf8(*options.SettingsFile));
        const TSettingsReadReport report = session.Calculator.Start(&window);
        err << ReadReportText(report);
        if (!report.FileProblem.empty()) {
            return false;
        }
        if (!report.IsEmpty()) {
            status = 1;
        }
        session.Events.IsTopMost = window.IsTopMost;
        return true;
    } catch (const std::exception& error) {
        err << "kalvio-cli: cannot read settings file '" << VisibleText(*options.SettingsFile)
            << "': " << error.what() << '\n';
        return false;
    }
}

// Writes the calculator's state into the settings file; false after a message on `err`.
bool SaveSettings(const TCliOptions& options, TCalculatorSession& session, TWindowSettings& window,
                  std::ostream& err) {
    try {
        window.IsTopMost = session.Events.IsTopMost;
        if (session.Calculator.SaveState(&window) == TWriteResult::WriteProtected) {
            err << NotSavedText(PathFromUtf8(*options.SettingsFile));
        }
        return true;
    } catch (const std::exception& error) {
        err << "kalvio-cli: cannot write settings file '" << VisibleText(*options.SettingsFile)
            << "': " << error.what() << '\n';
        return false;
    }
}

// Writes `text` to `out`; status 1 with a message on `err` when that fails.
int Answer(std::string_view text, std::ostream& out, std::ostream& err) {
    errno = 0;
    out << text << std::flush;
    return out || ReportWriteFailure(err) ? 0 : 1;
}

} // namespace

int RunCli(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    TCalculatorSession session;
    // No window: its settings are carried through as read, but for stay-on-top (@TOPMOST).
    TWindowSettings window;
    // Nothing is shown between two Enters, so the real-time evaluation has nothing to do here.
    session.Field.OnChange = nullptr;
    int status = 0;
    if (options.SettingsFile && !LoadSettings(options, session, window, err, status)) {
        return 1;
    }
    TInputDriver driver(options, session);
    if (!RunInputs(options, in, out, err, session, driver)) {
        status = 1;
    }
    if (options.SettingsFile) {
        driver.RestoreStoredSettings();
        if (!SaveSettings(options, session, window, err)) {
            status = 1;
        }
    }
    return status;
}

int CliMain(const std::vector<std::string_view>& arguments, std::istream& in, std::ostream& out,
            std::ostream& err, bool isInputTerminal, bool isOutputTerminal) {
    TCliOptions options;
    std::string error;
    if (!ParseCliArguments(arguments, options, error)) {
        err << "kalvio-cli: " << error << " (see kalvio-cli --help)\n";
        return 2;
    }
    if (options.IsHelp) {
        return Answer(CliUsageText(), out, err);
    }
    if (options.IsVersion) {
        return Answer("kalvio-cli " KALVIO_VERSION_STRING "\n", out, err);
    }
    options.IsInteractive = isInputTerminal && isOutputTerminal && options.Expressions.empty();
    options.IsLineFlushed = isOutputTerminal;
    return RunCli(options, in, out, err);
}

} // namespace kalvio
