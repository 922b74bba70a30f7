// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/CliOptions.h"

#include <iosfwd>
#include <string_view>
#include <vector>

namespace kalvio {

// Types each input (each expression of the options, or else each line of `in`) into the
// calculator's expression field as a keyboard would, presses Enter and writes one line per Enter:
// what the result display shows. After a failed input the field is emptied unless the options
// keep failed text. The options' modes and digits are not saved into the settings file. Returns
// the exit status: 0, or 1 when the settings file could not be read or written or reading `in`
// or writing `out` failed (with a message on `err`; the settings are saved all the same).
int RunCli(const TCliOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

// The whole program behind main: parses the arguments (a usage error gives status 2 and one line
// on `err`), then --help, --version or RunCli.
int CliMain(const std::vector<std::string_view>& arguments, std::istream& in, std::ostream& out,
            std::ostream& err, bool isInputTerminal, bool isOutputTerminal);

} // namespace kalvio
