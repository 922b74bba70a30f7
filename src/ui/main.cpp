// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ProgramEntry.h"

// Passes the command line to RunProgram and returns its result as the exit status.
int main(int argc, char* argv[]) {
    return kalvio::RunProgram(argc, argv);
}
