// The fade through black, above everything, that covers a reload or a change of screens.
#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "framework/prelude.h"

namespace deepworks {

class LoadMask : public Component {
 public:
  // Fades to black, runs the call-back there, and fades back.
  static void Load(std::function<void()> callBack);

  // The same, to load a scene. The old one is torn down by then, so no other fade replaces this.
  static void LoadScene(int number);
  // Starts again from transparent. A call-back that has not run yet is dropped.
  void Play(std::function<void()> callBack);
  // Runs the pending call-back, if there is one.
  void OnTweenFinish();

  static inline Handle<LoadMask> instance;

 private:
  // The fade has no attributes; this only keeps the engine's hook from being hidden.
  void Load(NodeProperties&) override {}
  void OnCreate() override;
  void OnFrame() override;

  void SetAlpha(float alpha);

  Image* picMask_ = nullptr;
  std::function<void()> callBack_;
  bool isPlay_ = false;
  // In the darkening half.
  bool isAdd_ = false;
  bool leavesScene_ = false;
  float alpha_ = 1;
};

}  // namespace deepworks
