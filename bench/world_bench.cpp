// What a frame costs when nothing happens in it.

#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

void StepStillScene(benchmark::State& state) {
  World world;
  // Each row adds two nodes, the button and its caption, so the argument 5000 gives 2500 rows.
  for (int row = 0; row < state.range() / 2; ++row) {
    Node& button = world.Root().AddChild("Row");
    button.Add<Image>();
    button.Add<Button>();
    button.AddChild("Caption").Add<Label>().SetText("Caption");
  }
  // The tree is built before timing starts, but the first timed frame is also the new nodes'
  // first.
  for (auto _ : state) {
    world.BeginFrame();
    world.RunFrame();
  }
}
BENCHMARK(StepStillScene)->ArgName("nodes")->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
