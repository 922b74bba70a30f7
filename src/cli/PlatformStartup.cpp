// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/PlatformStartup.h"

#ifdef _WIN32
// shellapi.h needs windows.h first.
// clang-format off
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
// clang-format on
#else
#include <unistd.h>
#endif

namespace kalvio {

#ifdef _WIN32

namespace {

// Measures first: with a length of -1 the size counts the terminating zero, so 1 means an empty
// text and 0 a failed conversion, both answered as an empty string; the second call fills exactly
// that many bytes.
std::string Utf8FromWide(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back(); // the terminating zero
    return bytes;
}

} // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    // The parsed command line starts with the program name, so the loop below starts at 1, just as
    // the fallback skips argv[0]; with argc 0 the fallback gives no arguments.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) {
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(Utf8FromWide(wide[i]));
    }
    // The strings are copied out before the array from CommandLineToArgvW is freed.
    LocalFree(wide);
    return arguments;
}

void ReadInputAsBytes() {
    _setmode(_fileno(stdin), _O_BINARY);
}

bool IsTerminal(int stream) {
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(stream == 0 ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
    // _isatty alone also holds for other character devices; a successful GetConsoleMode narrows it
    // to a console.
    return _isatty(stream) != 0 && GetConsoleMode(handle, &mode) != 0;
}

TConsoleSetup::TConsoleSetup() {
    // A code page is saved only when it is changed, so a zero left here tells the destructor to
    // leave it alone.
    if (IsTerminal(0)) {
        FInputCodePage = GetConsoleCP();
        SetConsoleCP(CP_UTF8);
    }
    if (IsTerminal(1)) {
        FOutputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        DWORD mode = 0;
        // The old mode is kept only when the new one was accepted, so the destructor restores only
        // what was changed.
        if (GetConsoleMode(output, &mode) &&
            SetConsoleMode(output, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING)) {
            FOutputMode = mode;
            FIsOutputModeSet = true;
        }
    }
}

TConsoleSetup::~TConsoleSetup() {
    if (FInputCodePage != 0) {
        SetConsoleCP(FInputCodePage);
    }
    if (FOutputCodePage != 0) {
        SetConsoleOutputCP(FOutputCodePage);
    }
    if (FIsOutputModeSet) {
        SetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), FOutputMode);
    }
}

#else

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void ReadInputAsBytes() {}

bool IsTerminal(int stream) {
    // isatty answers 1 for a terminal.
    return isatty(stream) == 1;
}

TConsoleSetup::TConsoleSetup() = default;
TConsoleSetup::~TConsoleSetup() = default;

#endif

} // namespace kalvio
