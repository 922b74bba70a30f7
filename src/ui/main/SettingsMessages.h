// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/SettingsReadReport.h"

#include <QString>
#include <exception>
#include <filesystem>

namespace kalvio {

// The window's messages about the settings file: what could not be read at start and where the
// file was kept, a save at exit that failed (with the system's reason), and a write-protected
// file that kept this run's changes out.
QString ReadReportMessage(const TSettingsReadReport& report);
QString SaveFailedMessage(const std::filesystem::path& file, const QString& reason);
QString NotSavedMessage(const std::filesystem::path& file);

// Why a file operation failed, in Japanese: what could not be done to which file, then the
// system's reason as the C library says it in Japanese, or its own words in brackets where it
// has no Japanese for them.
QString FileErrorText(const std::exception& error);

} // namespace kalvio
