// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window's benchmarks: a Qt application on the offscreen platform, so that they
// run without a display, around Google Benchmark's own main.

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
