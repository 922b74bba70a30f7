// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TestChildProcess.h"
#include "XvfbServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvio {

// The openbox window manager on an X server of a test, with its default configuration. It is
// ready when it has run its start-up command, which leaves a file behind; it ends with the test.
class TOpenboxSession {
public:
    explicit TOpenboxSession(const std::string& display) {
        if (display.empty() || !FFolder.isValid()) {
            return;
        }
        const std::string ready = FFolder.filePath(QStringLiteral("ready")).toStdString();
        const std::string startup = "touch " + ready;
        const std::string home = FFolder.path().toStdString();
        const pid_t parent = getpid();
        FPid = fork();
        if (FPid == 0) {
            RunOpenbox(display, home, startup, parent);
        }
        if (FPid < 0) {
            FPid = 0;
            return;
        }
        // Before the application exists, so a plain wait: at most ten seconds.
        const QString readyFile = QString::fromStdString(ready);
        for (int wait = 0; wait < 500 && !FIsReady && !HasEnded(); ++wait) {
            FIsReady = QFile::exists(readyFile);
            usleep(20000);
        }
    }
    TOpenboxSession(const TOpenboxSession&) = delete;
    TOpenboxSession& operator=(const TOpenboxSession&) = delete;
    ~TOpenboxSession() { EndTestChild(FPid); }

    bool IsReady() const { return FIsReady; }

private:
    // In the child: only async-signal-safe calls until exec, apart from building the arguments.
    [[noreturn]] static void RunOpenbox(const std::string& display, const std::string& home,
                                        const std::string& startup, pid_t parent) {
        DetachTestChild(parent);
        setenv("DISPLAY", display.c_str(), 1);
        // Its caches and sessions go to the test's folder, not the user's.
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CACHE_HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        const char* arguments[] = {"openbox", "--sm-disable", "--startup", startup.c_str(),
                                   nullptr};
        execvp(arguments[0], const_cast<char* const*>(arguments));
        _exit(127);
    }

    bool HasEnded() {
        if (FPid > 0 && waitpid(FPid, nullptr, WNOHANG) == FPid) {
            FPid = 0;
        }
        return FPid == 0;
    }

    QTemporaryDir FFolder;
    pid_t FPid = 0;
    bool FIsReady = false;
};

// An X server of a test's own with openbox on it, made the display of the application the test
// starts. Start() names what is missing, for the test to skip, or nothing once both run.
class TOpenboxDisplay {
public:
    explicit TOpenboxDisplay(const std::string& screenSize) : FServer(screenSize) {}

    std::optional<std::string> Start() {
        if (FServer.Display().empty()) {
            return "Xvfb is not available";
        }
        FWindowManager.emplace(FServer.Display());
        if (!FWindowManager->IsReady()) {
            return "openbox is not available";
        }
        setenv("DISPLAY", FServer.Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return std::nullopt;
    }

private:
    TXvfbServer FServer;
    std::optional<TOpenboxSession> FWindowManager;
};

} // namespace kalvio
