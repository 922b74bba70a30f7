// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/SettingsPath.h"

#include <cstdlib>
#include <string>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> NonEmptyVariable(const TEnvironmentLookup& environment,
                                         std::string_view name) {
    std::optional<fs::path> value = environment(name);
    // A variable that is set but empty is treated as unset, so "HOME=" does not yield a relative
    // ".config".
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::filesystem::path> ProcessEnvironment(std::string_view name) {
#ifdef _WIN32
    // The wide form keeps user names outside the ANSI code page intact.
    const std::wstring wideName(name.begin(), name.end());
    const wchar_t* value = _wgetenv(wideName.c_str());
#else
    // getenv needs a null-terminated name, and a string_view need not end in one.
    const char* value = std::getenv(std::string(name).c_str());
#endif
    if (!value) {
        return std::nullopt;
    }
    return fs::path(value);
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    // The path is built through u8string, so the bytes are decoded as UTF-8 on every platform.
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::filesystem::path UserConfigFolder(const TEnvironmentLookup& environment) {
#ifdef _WIN32
    if (std::optional<fs::path> appData = NonEmptyVariable(environment, "APPDATA")) {
        return *appData;
    }
#else
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and is ignored.
    std::optional<fs::path> configHome = NonEmptyVariable(environment, "XDG_CONFIG_HOME");
    if (configHome && configHome->is_absolute()) {
        return *configHome;
    }
    if (std::optional<fs::path> home = NonEmptyVariable(environment, "HOME")) {
        // This is reached when XDG_CONFIG_HOME is unset, empty or relative.
        return *home / ".config";
    }
#endif
    // On Windows this is reached when APPDATA is unset or empty; elsewhere, when HOME is too.
    throw ESettingsPathError("No folder for the settings file: the user's home is not set");
}

std::filesystem::path DefaultSettingsPath(const TEnvironmentLookup& environment) {
    return UserConfigFolder(environment) / "Orvelle" / "Kalvio" / "Kalvio.ini";
}

std::filesystem::path SettingsPath(const std::optional<std::filesystem::path>& overrideFile,
                                   const TEnvironmentLookup& environment) {
    // An override is used as given and the environment is not consulted, so this branch never
    // throws.
    return overrideFile ? *overrideFile : DefaultSettingsPath(environment);
}

} // namespace kalvio
