// A test fixture with a running engine over fake devices and the real assets. A test fails if it
// ends with a recorded problem; one that expects problems takes them with TakeProblems.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "framework/process.h"
#include "support/fake_devices.h"
#include "support/temp_folder.h"

namespace deepworks::test {

// The asset folder of this build.
std::string AssetDir();

class Stage : public testing::Test {
 protected:
  Stage();
  ~Stage() override;

  Engine& TheEngine() { return process_->GetEngine(); }
  Node& Root() { return TheEngine().Root(); }

  // Ends the process and starts a new one. Only what was committed survives.
  void Restart() { Restart(devices.All()); }
  // The same on other devices, which must last until the next restart.
  void Restart(const Devices& others);

  // Puts a file in front of the real assets.
  void WriteAsset(std::string_view file, std::string_view content) {
    overlay_.Write(file, content);
  }
  // Makes a top-level copy of a template given as text, whose file is
  // templates/items/Fixture<n>.xml.
  Node& Build(std::string_view xml);

  // The wall clock moves with these.
  void Step(int frames = 1);
  void Wait(double seconds);

  // One event at a point of the canvas, and a frame.
  void Finger(TouchAction action, Vec2 point, int finger = 0);
  // Presses and releases in the middle of the node, on whatever is on top there.
  void Tap(const Node& node);

  // The commands of a frame drawn now, in pixels.
  const std::vector<DrawCommand>& Draw();

  FakeDevices devices;

 private:
  TempFolder overlay_;
  int fixtures_ = 0;
  std::optional<Process> process_;
};

}  // namespace deepworks::test
