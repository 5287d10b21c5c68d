// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the window's benchmarks: Google Benchmark under an offscreen QApplication, so the
// pages draw as they do in the window without a screen.

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
