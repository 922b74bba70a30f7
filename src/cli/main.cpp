// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliRunner.h"

#include <csignal>
#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    // A reader that goes away is a write failure like any other: reported, and the settings are
    // still saved, instead of the program being killed on the spot.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return kalvio::CliMain(arguments, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1,
                           isatty(STDOUT_FILENO) == 1);
}
