// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>
#endif

namespace {

namespace fs = std::filesystem;

struct TProcessResult {
    int Status;
    std::string Out;
    std::string Err;
};

// Text mode: the program ends its lines the platform's way (CR LF on Windows).
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path PathFromUtf8(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

// A folder of its own for each test process.
fs::path TemporaryFolder(const std::string& purpose) {
#ifdef _WIN32
    const int process = _getpid();
#else
    const int process = getpid();
#endif
    return fs::temp_directory_path() / ("kalvio-cli-" + purpose + "-" + std::to_string(process));
}

#ifdef _WIN32
// cmd.exe keeps what is inside double quotes together (the arguments here hold none).
std::string Quoted(const std::string& text) {
    return '"' + text + '"';
}

// Through the wide entry, so that UTF-8 arguments reach the program unchanged.
int RunCommand(const std::string& command) {
    const std::string whole = '"' + command + '"'; // cmd.exe takes off the outer quotes
    const int size = MultiByteToWideChar(CP_UTF8, 0, whole.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, whole.c_str(), -1, wide.data(), size);
    return _wsystem(wide.c_str());
}
#else
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

int RunCommand(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

// Runs the built program through the shell with `input` on its standard input.
TProcessResult RunProgram(const std::vector<std::string>& arguments,
                          const std::string& input = {}) {
    const fs::path folder = TemporaryFolder("process");
    fs::create_directories(folder);
    { std::ofstream(folder / "in", std::ios::binary) << input; }
    std::string command = Quoted(KALVIO_CLI_PATH);
    for (const std::string& argument : arguments) {
        command += " " + Quoted(argument);
    }
    command += " < " + Quoted(Utf8(folder / "in")) + " > " + Quoted(Utf8(folder / "out")) + " 2> " +
               Quoted(Utf8(folder / "err"));
    TProcessResult result{RunCommand(command), ReadText(folder / "out"), ReadText(folder / "err")};
    fs::remove_all(folder);
    return result;
}

#ifndef _WIN32
// Runs the program on a pseudo-terminal that does not echo, types `input` and then the end of
// input, and returns what the program wrote to the terminal.
std::string RunOnTerminal(std::vector<std::string> arguments, const std::string& input) {
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    // Echo goes off before the program starts, so that only its own output comes back.
    termios settings{};
    tcgetattr(slave, &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(slave, TCSANOW, &settings);
    arguments.insert(arguments.begin(), KALVIO_CLI_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(master);
        login_tty(slave);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(slave);
    const std::string typed = input + static_cast<char>(settings.c_cc[VEOF]);
    EXPECT_EQ(write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    std::string output;
    pollfd readable{master, POLLIN, 0};
    char buffer[4096];
    while (poll(&readable, 1, 10'000) > 0) {
        const ssize_t count = read(master, buffer, sizeof buffer);
        if (count <= 0) {
            break; // the program has ended and closed the terminal
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return output;
}

#endif

TEST(CliProcess, AnswersArgumentsAndStandardInput) {
    const TProcessResult arguments = RunProgram({"2+3*4", "*2", "--", "-5"});
    EXPECT_EQ(arguments.Status, 0);
    EXPECT_EQ(arguments.Out, "14\n28\n23\n");
    const TProcessResult lines = RunProgram({"--bcd"}, "1/3\nANS*3\n\n");
    EXPECT_EQ(lines.Status, 0);
    EXPECT_EQ(lines.Out, "0.3333333333\n0.9999999999\n2.9999999997\n");
    // A Ctrl-Z byte is a character like any other, not the end of the input; CR LF ends a line.
    EXPECT_EQ(RunProgram({}, "1+1\r\n\x1a\r\n2*3\n").Out, "2\nSyntax error\n6\n");
}

TEST(CliProcess, UsageErrorExitsWithTwo) {
    const TProcessResult result = RunProgram({"--bcd-digits", "99", "1"});
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_NE(result.Err.find("--bcd-digits"), std::string::npos);
}

// Japanese arguments and a Japanese folder name arrive intact, and the settings file comes out
// byte for byte the same on every platform.
TEST(CliProcess, SettingsRoundTrip) {
    const fs::path folder = TemporaryFolder("settings");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string settings = Utf8(folder / PathFromUtf8("設定") / "Kalvio.ini");
    EXPECT_EQ(RunProgram({"--settings", settings, "@RAD", "W = 2", "変数 = ２"}).Status, 0);
    EXPECT_EQ(RunProgram({"--settings", settings, "W*π/W", "cos ANS", "変数*３"}).Out,
              "3.141592654\n-1\n6\n");
    EXPECT_TRUE(fs::is_regular_file(PathFromUtf8(settings)));
    EXPECT_EQ(ReadBytes(PathFromUtf8(settings)),
              ReadBytes(fs::path(KALVIO_TEST_FIXTURES) / "round_trip.ini"));
    fs::remove_all(folder);
}

#ifdef _WIN32
TEST(CliProcess, LinesEndTheWindowsWay) {
    const fs::path folder = TemporaryFolder("line-ends");
    fs::create_directories(folder);
    const std::string command =
        Quoted(KALVIO_CLI_PATH) + " 1+1 2*3 > " + Quoted(Utf8(folder / "out"));
    EXPECT_EQ(RunCommand(command), 0);
    EXPECT_EQ(ReadBytes(folder / "out"), "2\r\n6\r\n");
    fs::remove_all(folder);
}
#else
TEST(CliProcess, ReadAndWriteFailuresExitWithOne) {
    const std::string program = std::string("'") + KALVIO_CLI_PATH + "'";
    for (const std::string& command :
         {program + " 1+1 > /dev/full", program + " --help > /dev/full", program + " < /"}) {
        const int raw = std::system((command + " 2> /dev/null").c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << command;
    }
}

TEST(CliProcess, AClosedPipeIsAWriteFailureAndTheSettingsAreStillSaved) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalvio-cli-pipe-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string settings = (folder / "Kalvio.ini").string();
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]); // the reader is gone before the first answer
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execl(KALVIO_CLI_PATH, KALVIO_CLI_PATH, "--settings", settings.c_str(), "A = 5",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(ends[1]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(RunProgram({"--settings", settings, "A"}).Out, "5\n");
    std::filesystem::remove_all(folder);
}

TEST(CliProcess, ThePromptOnATerminalShowsControlCharactersVisibly) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("kalvio-cli-terminal-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path settings = folder / "Kalvio.ini";
    // A stored expression that would retitle the terminal and clear it.
    std::ofstream(settings, std::ios::binary)
        << "[Expression]\r\nHistory=1\r\nText=1+\x1b]0;owned\x07\x1b[2J\r\n";
    const std::string output =
        RunOnTerminal({"--keep-failed-text", "--settings", settings.string()}, "\x1b[31m\n");
    EXPECT_EQ(output, "1+^[]0;owned^G^[[2JSyntax error\r\n1+^[]0;owned^G^[[2J^[[31m\r\n");
    std::filesystem::remove_all(folder);
}

#endif

} // namespace
