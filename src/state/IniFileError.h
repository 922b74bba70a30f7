// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace kalvio {

// A settings file that exists but cannot be read, or cannot be replaced.
class EIniFileError : public std::runtime_error {
public:
    // The message names the file, then the reason (the system's error text) if one is given.
    EIniFileError(std::string_view action, const std::filesystem::path& fileName,
                  std::string_view reason = {});
};

} // namespace kalvio
