#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks that every C++ file is formatted and every source file carries
# its licence line, and that both checks look at the same files without git (cheap, so first),
# then configures (with the tests and benchmarks, also in a build folder that scripts/run.sh
# configured without them), builds and runs every test, then builds the core, kalvio-cli and their
# tests for Windows and runs them under wine, then repeats the tests under the sanitizers
# (scripts/sanitizers.sh).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/format.sh --check
./scripts/spdx.sh --check
./scripts/check-without-git.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default
cmake --preset windows
cmake --build --preset windows -j "$(nproc)"
ctest --preset windows
./scripts/sanitizers.sh
