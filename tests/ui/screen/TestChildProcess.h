// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvio {

// In a forked child, before exec: the child ends with the test even when the test aborts, and
// writes nowhere the test runner reads (a leftover holding the runner's output open would make a
// crash look like a hang). Only async-signal-safe calls.
inline void DetachTestChild(pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) {
        _exit(1);
    }
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere >= 0) {
        dup2(nowhere, STDIN_FILENO);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
}

// Ends a child the test started, if any, and waits for it.
inline void EndTestChild(pid_t pid) {
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace kalvio
