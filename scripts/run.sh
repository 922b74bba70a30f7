#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the window needs, configures and builds it, then starts the calculator with the
# given arguments (for example --settings FILE).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --window
# A first configuration leaves out the tests and benchmarks, whose packages the window does not
# need; a build folder already configured (by the test command, say) keeps its own.
if [ ! -f build/CMakeCache.txt ]; then
    cmake --preset default -DKALVIO_BUILD_TESTS=OFF -DKALVIO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build --preset default --target kalvio -j "$(nproc)"
exec ./build/kalvio "$@"
