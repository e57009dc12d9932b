/*
 * Drives the engine for a test: it starts the process on the given devices, advances it step by
 * step, feeds it touches and reads back the drawn frame. Time passes only through Step, which the
 * touch and wait helpers use too.
 */
#include "support/stage.h"

#include "engine/assets/asset_store.h"
#include "engine/scene/template.h"

namespace deepworks::test {

std::string AssetDir() { return ASSET_DIR; }

Stage::Stage() {
  TakeProblems();
  Restart();
}

Stage::~Stage() {
  // Ending the process first lets problems logged during its shutdown count against the test as
  // well.
  process_.reset();
  ObserveLog(nullptr);
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

void Stage::Restart(const Devices& others) {
  process_.emplace(others, EngineOptions{.asset_roots = {overlay_.Path(), AssetDir()},
                                         .scenes = {"Scene/Start", "Scene/Game"}});
}

Node& Stage::Build(std::string_view xml) {
  // The counter gives each call a template file of its own, Fixture1, then Fixture2.
  const std::string name = fmt::format("Fixture{}", ++fixtures_);
  WriteAsset(fmt::format("templates/items/{}.xml", name), xml);
  const auto fixture = TheEngine().Assets().Load<Template>("Prefab/Game/UI/Item/" + name);
  if (!fixture) throw std::runtime_error(TakeProblems().back());
  return fixture->Instantiate(Root());
}

void Stage::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    devices.clock.AdvanceStep();
    TheEngine().Step();
  }
}

void Stage::Wait(double seconds) { Step(static_cast<int>(Seconds(seconds).count)); }

void Stage::Finger(TouchAction action, Vec2 point, int finger) {
  TheEngine().Touch(finger, action, Apply(TheEngine().View().ToPixels(), point));
  Step();
}

void Stage::Tap(const Node& node) {
  // Measured once, so the release lands where the press did even if the node moves in between.
  const Vec2 middle = node.WorldRect().Center();
  Finger(TouchAction::kDown, middle);
  Finger(TouchAction::kUp, middle);
}

const std::vector<DrawCommand>& Stage::Draw() {
  TheEngine().Draw();
  return devices.graphics.frame;
}

}  // namespace deepworks::test
