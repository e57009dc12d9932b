// Runs the benchmarks, with those that are made from the tour's table.

#include <benchmark/benchmark.h>

namespace bench {
void RegisterScreens();
}  // namespace bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  bench::RegisterScreens();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
