// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliRunner.h"
#include "cli/PlatformStartup.h"

#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that goes away is a write failure like any other: reported, and the settings are
    // still saved, instead of the program being killed on the spot.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::ios::sync_with_stdio(false);
    kalvio::ReadInputAsBytes();
    const kalvio::TConsoleSetup console;
    const std::vector<std::string> owned = kalvio::Utf8Arguments(argc, argv);
    const std::vector<std::string_view> arguments(owned.begin(), owned.end());
    return kalvio::CliMain(arguments, std::cin, std::cout, std::cerr, kalvio::IsTerminal(0),
                           kalvio::IsTerminal(1));
}
