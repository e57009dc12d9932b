// The picture behind the expedition screen: the plane, the land that passes below it, and its
// drone.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/audio_source.h"
#include "framework/views/item_base.h"
#include "framework/widgets/order_in_view.h"

namespace deepworks {

class ExploreData;

// On the root of the screen.
class ExploreFlight : public ItemBase {
 public:
  // The plane flies while the expedition, which may be null, has time left, and else waits.
  void Show(const ExploreData* running);
  void Land();
  void Silence() { flySound_->Pause(); }

 private:
  void InitView() override;
  void RegisterEvent() override {}

  void Play(std::string_view animation, bool loop);

  Animator* background_ = nullptr;
  SkeletonOrderInView* plane_ = nullptr;
  AudioSource* flySound_ = nullptr;
};

}  // namespace deepworks
