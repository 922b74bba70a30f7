// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/VariableDictionary.h"
#include "state/CalculatorSettings.h"
#include "state/ExpressionHistoryList.h"
#include "state/SettingsReadReport.h"
#include "state/WindowSettings.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kalvio {

// How a write ended when it did not fail.
enum class TWriteResult {
    Written,
    // The file may not be written (read-only, or the user lacks the right): it is left as it
    // is, and the changes of this run are not saved.
    WriteProtected,
};

// The stores saved with the settings, and the window's settings. They belong to the calculator
// and the window; the settings file only fills and saves them in place. A null one is neither
// emptied, loaded nor saved (kalvio-cli carries the window's settings through; a calculator
// without a window leaves its keys as they are).
struct TAppDataLists {
    TExpressionHistoryList* ExpressionHistorys = nullptr;
    TVariableDictionary* VariableDictionary = nullptr;
    std::vector<std::u16string>* ExpressionRecord = nullptr; // the saved expressions
    TWindowSettings* Window = nullptr;
};

// The settings file: everything the calculator and its window remember between runs. Which keys
// it holds, in which order, with which defaults and ranges, is the schema's (SettingsSchema.h).
//
// A missing file gives what a first start has, so a calculator run without a settings file starts
// from the same state. The values are passed to each call rather than kept, so no pointer
// outlives its owner. Reading never stops part-way: a value that cannot be read takes its
// default, and a stored count never reads more entries than the file holds.
class TAppData {
public:
    // Loads the file into the settings and the given stores; a missing file gives every default.
    // Never stops part-way: what cannot be read takes its default and is reported, and a file
    // with anything unreadable in it is first kept as a numbered backup (KeepBackup). A file
    // that exists but cannot be read at all changes nothing.
    TSettingsReadReport Read(const std::filesystem::path& fileName, TCalculatorSettings& settings,
                             const TAppDataLists& lists);
    // Stores the settings and the given stores into the file, keeping whatever else it holds.
    // Creates the folder; replaces the file atomically. A damaged file is replaced only once a
    // backup holds it; a write-protected one is not replaced at all. Raises EIniFileError (with
    // the system's reason) when the file cannot be read or written.
    TWriteResult Write(const std::filesystem::path& fileName, const TCalculatorSettings& settings,
                       const TAppDataLists& lists);
    // The reset: deletes the file, then every setting takes its default and the stores are
    // emptied.
    void Clear(const std::filesystem::path& fileName, TCalculatorSettings& settings,
               const TAppDataLists& lists);

private:
    // The file whose present content a backup already holds: it may be replaced.
    std::filesystem::path FBackedUpFile;
};

} // namespace kalvio
