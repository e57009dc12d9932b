// An animated cut-out figure at its node's pivot. A frame only moves its clock; the pose is worked
// out when it is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/ui/graphic.h"

namespace engine {

class Skeleton : public SortedGraphic {
 public:
  // A skin or an animation that the rig lacks is recorded as missing, and changes nothing.
  const std::string& SkinName() const { return skin_name_; }
  void SetSkin(std::string_view name);

  // Blends into another animation from its start. The one that is playing just goes on.
  const std::string& AnimationName() const { return animation_name_; }
  void SetAnimation(std::string_view name);
  // Jumps to the animation's start.
  void Restart();

  void SetSpeed(float speed) { speed_ = speed; }
  void SetLoop(bool loop) { loops_ = loop; }
  // Shifts looping animations by a share of their length, to put figures out of step.
  void SetPhase(float phase) { phase_ = phase; }

  // Where the animation stands, from 0 to 1.
  float Progress() const;
  // Emitted when an animation that does not loop reaches its end.
  Signal<>& Finished() { return finished_; }

  void Paint(Painter& painter) const override;

 private:
  void Load(NodeProperties& properties) override;
  void OnFrame() override;

  std::vector<Rig::BonePose> BlendedPose() const;

  AssetRef<Rig> rig_;
  std::string skin_name_;
  // One for each of the rig's parts; null for a part that the skin does not have.
  std::vector<AssetRef<Sprite>> sprites_;
  std::string animation_name_;
  const Rig::Animation* animation_ = nullptr;
  // In rounds of the animation.
  double time_ = 0;
  float speed_ = 1;
  float phase_ = 0;
  bool loops_ = true;
  // The pose that is being left, and the frames for which it still shows.
  const Rig::Animation* last_animation_ = nullptr;
  float last_progress_ = 0;
  int blend_frames_ = 0;
  Signal<> finished_;
};

}  // namespace engine
