// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace kalvio {

// The program's arguments as UTF-8. Windows hands `argv` over in the ANSI code page, which loses
// every character outside it, so there they are read from the UTF-16 command line instead.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard input is read as bytes: Windows' text mode would end it at the first Ctrl-Z byte
// (the line reader takes care of CR LF itself).
void ReadInputAsBytes();

// Whether a standard stream (0 input, 1 output) is a terminal or console.
bool IsTerminal(int stream);

// While it lives, a Windows console reads and writes UTF-8 and understands the prompt's
// escape sequences; the console's own settings come back afterwards. Nothing elsewhere.
class TConsoleSetup {
public:
    TConsoleSetup();
    ~TConsoleSetup();
    TConsoleSetup(const TConsoleSetup&) = delete;
    TConsoleSetup& operator=(const TConsoleSetup&) = delete;

private:
    unsigned FInputCodePage = 0;
    unsigned FOutputCodePage = 0;
    unsigned long FOutputMode = 0;
    bool FIsOutputModeSet = false;
};

} // namespace kalvio
