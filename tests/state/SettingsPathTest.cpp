// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/SettingsPath.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace kalvio {
namespace {

namespace fs = std::filesystem;

// Builds a lookup over a fixed map so the tests never read the real process environment. A missing
// name gives nullopt, but a name set to an empty value gives an empty path, so tests can tell an
// unset variable from an empty one.
TEnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](std::string_view name) -> std::optional<fs::path> {
        const auto found = variables.find(std::string(name));
        if (found == variables.end()) {
            return std::nullopt;
        }
        return fs::path(found->second);
    };
}

#ifdef _WIN32
TEST(SettingsPath, FollowsTheApplicationDataFolder) {
    // The path is APPDATA with the program's fixed subfolders and file name appended.
    EXPECT_EQ(DefaultSettingsPath(Environment({{"APPDATA", "C:\\Users\\u\\AppData\\Roaming"}})),
              fs::path("C:\\Users\\u\\AppData\\Roaming\\Orvelle\\Kalvio\\Kalvio.ini"));
    // Without APPDATA there is no default, whatever HOME says.
    for (const auto& variables : {std::map<std::string, std::string>{{"APPDATA", ""}},
                                  std::map<std::string, std::string>{{"HOME", "C:\\h"}}}) {
        // An empty APPDATA and a missing APPDATA both throw, even when HOME is set, so HOME is
        // never used as a fallback here.
        EXPECT_THROW(DefaultSettingsPath(Environment(variables)), ESettingsPathError);
    }
}

TEST(SettingsPath, ReadsTheProcessEnvironmentInUtf16) {
    // _wputenv sets the variable through the wide API and returns 0 on success. ProcessEnvironment
    // must read it back as UTF-16 for the non-ASCII folder name to come through unchanged.
    ASSERT_EQ(_wputenv(L"KALVIO_TEST_FOLDER=C:\\設定"), 0);
    EXPECT_EQ(ProcessEnvironment("KALVIO_TEST_FOLDER"), fs::path(L"C:\\設定"));
    // A variable that is not set gives nullopt rather than an empty path.
    EXPECT_EQ(ProcessEnvironment("KALVIO_TEST_UNSET"), std::nullopt);
}
#else
TEST(SettingsPath, FollowsTheXdgConfigurationFolder) {
    struct TCase {
        std::map<std::string, std::string> Variables;
        fs::path Expected;
    };
    // XDG_CONFIG_HOME is used only when it is set, non-empty and absolute. If it is missing, empty
    // or relative (the last three cases), the path falls back to HOME/.config.
    const TCase cases[] = {
        {{{"XDG_CONFIG_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/Orvelle/Kalvio/Kalvio.ini"},
        {{{"HOME", "/home/u"}}, "/home/u/.config/Orvelle/Kalvio/Kalvio.ini"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}},
         "/home/u/.config/Orvelle/Kalvio/Kalvio.ini"},
        {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/u"}},
         "/home/u/.config/Orvelle/Kalvio/Kalvio.ini"},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(DefaultSettingsPath(Environment(test.Variables)), test.Expected);
    }
}

TEST(SettingsPath, WithoutAHomeThereIsNoDefault) {
    EXPECT_THROW(DefaultSettingsPath(Environment({})), ESettingsPathError);
    // An empty HOME counts as missing, just like an unset one.
    EXPECT_THROW(DefaultSettingsPath(Environment({{"HOME", ""}})), ESettingsPathError);
}
#endif

TEST(SettingsPath, Utf8TextNamesTheSameFileEverywhere) {
    EXPECT_EQ(PathFromUtf8("\xE8\xA8\xAD\xE5\xAE\x9A/a.ini"), fs::path(u"設定/a.ini"));
}

TEST(SettingsPath, AGivenFileOverridesTheDefault) {
    // A file that is given is returned unchanged, even with an empty environment where the default
    // would throw.
    EXPECT_EQ(SettingsPath(fs::path("my.ini"), Environment({})), fs::path("my.ini"));
    // With no file given the default is built. Both HOME and APPDATA are set so that the same
    // check passes on either platform.
    EXPECT_EQ(
        SettingsPath(std::nullopt, Environment({{"HOME", "/h"}, {"APPDATA", "/h"}})).filename(),
        "Kalvio.ini");
}

} // namespace
} // namespace kalvio
