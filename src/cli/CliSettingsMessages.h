// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/SettingsReadReport.h"

#include <filesystem>
#include <string>

namespace kalvio {

// The lines kalvio-cli writes on standard error about its settings file, each ending in a line
// break: what could not be read at start and where the file was kept, and that a write-protected
// file kept this run's changes out.
std::string ReadReportText(const TSettingsReadReport& report);
std::string NotSavedText(const std::filesystem::path& file);

} // namespace kalvio
