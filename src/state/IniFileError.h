// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace kalvio {

// What failed on a settings file: the words begin the error's message.
namespace FileAction {
inline constexpr std::string_view Read = "Cannot read";
inline constexpr std::string_view Open = "Cannot open";
inline constexpr std::string_view Create = "Cannot create";
inline constexpr std::string_view CreateFolder = "Cannot create the folder";
inline constexpr std::string_view Write = "Cannot write";
inline constexpr std::string_view Replace = "Cannot replace";
inline constexpr std::string_view FollowLink = "Cannot follow the link";
inline constexpr std::string_view KeepBackup = "Cannot keep a backup of";
inline constexpr std::string_view Delete = "Cannot delete";
} // namespace FileAction

// A settings file that exists but cannot be read, or cannot be replaced.
class EIniFileError : public std::runtime_error {
public:
    // The message names the file, then the reason (the system's error text) if one is given.
    EIniFileError(std::string_view action, const std::filesystem::path& fileName,
                  std::string_view reason = {});
    // The system's error, kept so that a window can say it in the user's language.
    EIniFileError(std::string_view action, const std::filesystem::path& fileName,
                  std::error_code code);

    const std::string& Action() const { return FAction; }
    const std::filesystem::path& File() const { return FFile; }
    // The reason as the message gives it (may be empty).
    const std::string& Reason() const { return FReason; }
    // Empty where the reason is not the system's.
    const std::error_code& Code() const { return FCode; }

private:
    std::string FAction;
    std::filesystem::path FFile;
    std::string FReason;
    std::error_code FCode;
};

} // namespace kalvio
