// The benchmarks' main: Google Benchmark's, once the log filter is installed. Unless QUORBIN_LOG
// says otherwise only warnings and errors are logged, so that the figures are not lost among the
// debug lines that the program writes on every paste or capture.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "util/log.hpp"

int main(int argc, char** argv) {
  ::setenv("QUORBIN_LOG", "warn", 0);
  quorbin::log::init_from_environment();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
