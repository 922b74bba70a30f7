// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <optional>

namespace kalvio {

// The application of a screen test, made once the fixture's X display runs (and again for each
// start that needs a fresh one); its arguments live as long as it does.
class TScreenApplication {
public:
    TScreenApplication() = default;
    TScreenApplication(const TScreenApplication&) = delete;
    TScreenApplication& operator=(const TScreenApplication&) = delete;

    void Start() { FApplication.emplace(FArgumentCount, FArguments); }
    void Stop() { FApplication.reset(); }

private:
    int FArgumentCount = 1;
    char FName[23] = "kalvio_ui_screen_tests";
    char* FArguments[2] = {FName, nullptr};
    std::optional<QApplication> FApplication;
};

} // namespace kalvio
