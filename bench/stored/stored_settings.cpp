// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a settings file with the given numbers of variables, history entries and saved
// expressions (see StoredSettings.h). Usage: stored_settings FILE VARIABLES HISTORY RECORDS
#include "StoredSettings.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: stored_settings FILE VARIABLES HISTORY RECORDS\n", stderr);
        return 2;
    }
    const auto count = [&](int i) { return std::strtoull(argv[i], nullptr, 10); };
    return kalvio::bench::WriteStoredSettings(argv[1], count(2), count(3), count(4)) ? 0 : 1;
}
