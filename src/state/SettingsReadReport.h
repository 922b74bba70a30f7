// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kalvio {

// What reading the settings file could not take from it, for the user to be told: the window
// shows it in a message box at start, the command line on standard error.
struct TSettingsReadReport {
    // A value that is there but cannot be read; its default is used instead.
    struct TUnreadValue {
        std::u16string Section;
        std::u16string Key;
        std::u16string Text; // as stored
    };
    // At most this many values are listed; UnreadValueCount counts them all.
    static constexpr std::size_t MaxListedValues = 10;

    std::filesystem::path File;
    // The file exists but could not be read at all (the system's reason); every setting then
    // takes its default and the file is not replaced unless it was kept as a backup.
    std::string FileProblem;
    // Lines that are not settings, or bytes that are not UTF-8: they are not written back.
    bool HasDamagedLines = false;
    std::vector<TUnreadValue> UnreadValues;
    std::size_t UnreadValueCount = 0;
    // Where the file was kept before anything replaces it; empty when no backup was needed.
    std::filesystem::path Backup;
    // Why no backup could be kept, when one was needed.
    std::string BackupProblem;

    bool IsEmpty() const {
        return FileProblem.empty() && !HasDamagedLines && UnreadValueCount == 0;
    }
};

} // namespace kalvio
