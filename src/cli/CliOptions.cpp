// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliOptions.h"

#include "cli/VisibleText.h"
#include "state/SettingsSchema.h"

#include <charconv>
#include <cstddef>

namespace kalvio {
namespace {

std::string Quoted(std::string_view argument) {
    // Control characters in a user argument are shown visibly through VisibleText before quoting,
    // so an error message stays on one line.
    return "'" + VisibleText(argument) + "'";
}

bool ParseDigits(std::string_view text, TSettingRange range, int& value) {
    const char* end = text.data() + text.size();
    // from_chars must consume the whole text, and the value must lie in the range. For "12x" the
    // parse stops at 'x', so ptr differs from end and the call fails. An empty text or a number
    // that overflows int sets ec and fails too.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end && range.Contains(value);
}

// "2 to 15", "2-15": a digit range as the messages and the help give it.
std::string RangeText(TSettingRange range, std::string_view between) {
    return std::to_string(range.Least) + std::string(between) + std::to_string(range.Most);
}

bool ParseAngle(std::string_view text, TAngleType& angle) {
    // Only the exact lower-case words match, so "DEG" fails. On failure `angle` is left unchanged.
    if (text == "deg") {
        angle = atDeg;
    } else if (text == "rad") {
        angle = atRad;
    } else if (text == "grad") {
        angle = atGrad;
    } else {
        return false;
    }
    return true;
}

// Applies one option that takes a value; false with `error` set when the value is bad.
bool ApplyValueOption(std::string_view name, std::string_view value, TCliOptions& options,
                      std::string& error) {
    // The value is quoted once because any of the three error messages below may need it.
    const std::string quoted = Quoted(value);
    if (name == "--angle") {
        TAngleType angle{};
        if (!ParseAngle(value, angle)) {
            error = "invalid value " + quoted + " for --angle (expected deg, rad or grad)";
            return false;
        }
        options.AngleMode = angle;
    } else if (name == "--digits") {
        int digits = 0;
        if (!ParseDigits(value, SignificantDigitsRange, digits)) {
            error = "invalid value " + quoted + " for --digits (expected " +
                    RangeText(SignificantDigitsRange, " to ") + ")";
            return false;
        }
        options.SignificantDigits = digits;
    } else if (name == "--bcd-digits") {
        int digits = 0;
        if (!ParseDigits(value, BcdSignificantDigitsRange, digits)) {
            error = "invalid value " + quoted + " for --bcd-digits (expected " +
                    RangeText(BcdSignificantDigitsRange, " to ") + ")";
            return false;
        }
        options.BcdSignificantDigits = digits;
    } else {
        // This branch is reached only for "--settings", because the caller checks TakesValue
        // first. It rejects an empty value such as "--settings=".
        if (value.empty()) {
            error = "empty file name for --settings";
            return false;
        }
        options.SettingsFile = std::string(value);
    }
    return true;
}

bool TakesValue(std::string_view name) {
    return name == "--angle" || name == "--digits" || name == "--bcd-digits" ||
           name == "--settings";
}

} // namespace

bool ParseCliArguments(const std::vector<std::string_view>& arguments, TCliOptions& options,
                       std::string& error) {
    bool optionsEnded = false;
    // Arguments are sorted in order into options and expressions, and a later value option
    // overwrites an earlier one. On an error, whatever was parsed before it stays in `options`.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // "-h" is the only single-dash option. "-5+3" has '5' after its dash, "-" alone is shorter
        // than two characters, and everything after "--" counts as an expression.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' ||
            (argument[1] != '-' && argument != "-h")) {
            options.Expressions.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            // The "--" itself is not kept as an expression.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.IsHelp = true;
        } else if (argument == "--version") {
            options.IsVersion = true;
        } else if (argument == "--bcd") {
            options.IsBigDecimal = true;
        } else if (argument == "--keep-failed-text") {
            options.IsKeepFailedText = true;
        } else {
            // "--digits=5" splits into the name "--digits" and the value "5". With no '=', npos
            // makes the name the whole argument.
            const std::size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            if (!TakesValue(name)) {
                // A flag given a value, such as "--bcd=1", lands here because exact flag matches
                // were taken above, so it gets its own message.
                const bool isFlag = name == "--bcd" || name == "--keep-failed-text" ||
                                    name == "--help" || name == "--version";
                error = isFlag ? "option " + Quoted(name) + " takes no value"
                               : "unknown option " + Quoted(name);
                return false;
            }
            std::string_view value;
            if (equals != std::string_view::npos) {
                // A value after '=' is used even when empty: "--angle=" gives an empty value that
                // ParseAngle refuses.
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // Without '=', the next argument is taken as the value whatever it looks like. In
                // "--digits -h", "-h" becomes the value and is rejected as a number.
                value = arguments[++i];
            } else {
                error = "option " + Quoted(name) + " needs a value";
                return false;
            }
            if (!ApplyValueOption(name, value, options, error)) {
                return false;
            }
        }
    }
    return true;
}

std::string CliUsageText() {
    // The ranges come from RangeText with "-", so the help follows the schema's limits.
    return "Usage: kalvio-cli [OPTION]... [EXPR]...\n"
           "Evaluate each EXPR, or else each line of standard input, as the Kalvio calculator\n"
           "does when it is typed into its expression field and Enter is pressed; print one\n"
           "line per Enter: the result, an error word or \"Mode Error\".\n"
           "\n"
           "  --bcd               start in 64-digit decimal mode\n"
           "  --angle UNIT        angle unit: deg, rad or grad\n"
           "  --digits N          significant digits shown in double mode (" +
           RangeText(SignificantDigitsRange, "-") +
           ")\n"
           "  --bcd-digits N      significant digits shown in decimal mode (" +
           RangeText(BcdSignificantDigitsRange, "-") +
           ")\n"
           "  --settings FILE     read FILE at start and write it at exit as the settings file\n"
           "                      (without it no settings are read or written)\n"
           "  --keep-failed-text  after a failed input keep its text in the field for the next\n"
           "                      input to continue, as the window does\n"
           "  -h, --help          show this help and exit\n"
           "      --version       show the version and exit\n"
           "  --                  treat every following argument as an expression\n"
           "\n"
           "The options apply to this run only; they are not written into the settings file.\n"
           "After a failed input the next one starts from an empty field (a first operator\n"
           "still continues from ANS). A line longer than the field holds is a syntax error.\n"
           "An argument starting with a single '-' is an expression (kalvio-cli -5+3).\n"
           "Exit status: 0 after all inputs; 1 if the settings file, reading the input or\n"
           "writing the output fails; 2 for a usage error.\n";
}

} // namespace kalvio
