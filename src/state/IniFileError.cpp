// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/IniFileError.h"

#include <string>

namespace kalvio {
namespace {

// Builds the message as the action, a blank, the path, then ": " and the reason when one is given.
// Example: action "Cannot read", file cfg.ini and no reason give "Cannot read cfg.ini".
std::string ErrorMessage(std::string_view action, const std::filesystem::path& fileName,
                         std::string_view reason) {
    // u8string gives the path as UTF-8 on every platform; its char8_t units are appended as plain
    // chars.
    const std::u8string path = fileName.u8string();
    std::string message(action);
    message += ' ';
    message.append(path.begin(), path.end());
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    return message;
}

} // namespace

EIniFileError::EIniFileError(std::string_view action, const std::filesystem::path& fileName,
                             std::string_view reason)
    : std::runtime_error(ErrorMessage(action, fileName, reason)), FAction(action), FFile(fileName),
      FReason(reason) {}

EIniFileError::EIniFileError(std::string_view action, const std::filesystem::path& fileName,
                             std::error_code code)
    : EIniFileError(action, fileName, code.message()) {
    // FCode is set only here, so an error made with a text reason keeps an empty code.
    FCode = code;
}

} // namespace kalvio
