// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliSettingsMessages.h"

#include "engine/Utf8Text.h"

namespace kalvio {
namespace {

constexpr std::string_view Prefix = "kalvio-cli: ";

std::string Quoted(const std::filesystem::path& file) {
    // u8string yields the path as UTF-8 in char8_t units, which are copied byte for byte into a
    // plain std::string.
    const std::u8string text = file.u8string();
    return "'" + std::string(text.begin(), text.end()) + "'";
}

} // namespace

std::string ReadReportText(const TSettingsReadReport& report) {
    // An empty report gives an empty string, so the caller can write the result unconditionally.
    // FileProblem picks between the whole-file and partial wording.
    if (report.IsEmpty()) {
        return {};
    }
    std::string text(Prefix);
    text += "settings file " + Quoted(report.File);
    if (!report.FileProblem.empty()) {
        text += " cannot be read (" + report.FileProblem + "); every setting takes its default\n";
    } else {
        text += ": some of it cannot be read\n";
    }
    if (report.HasDamagedLines) {
        text += std::string(Prefix) + "  lines that are not settings, or text that is not UTF-8\n";
    }
    for (const TSettingsReadReport::TUnreadValue& value : report.UnreadValues) {
        text += std::string(Prefix) + "  [" + Utf16ToUtf8(value.Section) + "] " +
                Utf16ToUtf8(value.Key) + "=" + Utf16ToUtf8(value.Text) +
                ": not readable, its default is used\n";
    }
    // Only some unread values are listed, and the rest are summed up. For example, a count of 12
    // with 5 listed adds "and 7 more values".
    if (report.UnreadValueCount > report.UnreadValues.size()) {
        text += std::string(Prefix) + "  and " +
                std::to_string(report.UnreadValueCount - report.UnreadValues.size()) +
                " more values\n";
    }
    // A kept backup is named first. The backup problem is reported only when no backup path is
    // set.
    if (!report.Backup.empty()) {
        text +=
            std::string(Prefix) + "the file as it was is kept as " + Quoted(report.Backup) + "\n";
    } else if (!report.BackupProblem.empty()) {
        text += std::string(Prefix) + "no backup could be kept (" + report.BackupProblem +
                "); the file will not be replaced\n";
    }
    return text;
}

std::string NotSavedText(const std::filesystem::path& file) {
    return std::string(Prefix) + "settings file " + Quoted(file) +
           " is read-only: the changes of this run were not saved\n";
}

} // namespace kalvio
