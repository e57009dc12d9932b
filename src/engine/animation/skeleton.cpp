/*
 * Plays a rig's animations on a node and paints its parts in the chosen skin. SetSkin loads one
 * sprite per part, SetAnimation starts an animation and a short blend from the last pose, and
 * OnFrame advances both. Paint poses the bones, chains them to their parents and draws the
 * sprites.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/node_properties.h"

namespace engine {
namespace {

constexpr int kBlendFrames = 6;

}  // namespace

void Skeleton::SetSkin(std::string_view name) {
  // An empty name equals the initial skin name, so the sprites are checked too; otherwise the
  // first call without a skin would load nothing.
  if (!rig_ || (name == skin_name_ && !sprites_.empty())) return;
  const auto skin = rig_->skins.find(name);
  if (skin == rig_->skins.end() && !name.empty()) {
    return RecordMissing("skin", fmt::format("{} of {}", name, rig_->path));
  }

  AssetStore& assets = Engine::Current().Assets();
  const Parameters none;
  skin_name_ = name;
  sprites_.clear();
  for (const Rig::Part& part : rig_->parts) {
    // Without a name the search may have ended at end(), so the iterator is followed only when a
    // name is given.
    const std::string path = Rig::SpriteOf(part, name.empty() ? none : skin->second);
    // A part without a picture keeps a null entry, because Paint matches sprites to parts by
    // index.
    sprites_.push_back(path.empty() ? nullptr : assets.Load<Sprite>(assets.SpritePath(path)));
  }
}

void Skeleton::SetAnimation(std::string_view name) {
  if (!rig_ || name == animation_name_) return;
  const auto animation = rig_->animations.find(name);
  if (animation == rig_->animations.end()) {
    return RecordMissing("animation", fmt::format("{} of {}", name, rig_->path));
  }

  // The old progress must be taken before the time is reset below, since the blend holds the old
  // animation at that point.
  last_progress_ = Progress();
  last_animation_ = std::exchange(animation_, &animation->second);
  // There is nothing to blend from on the first animation, nor while the component is not live.
  blend_frames_ = last_animation_ && IsLive() ? kBlendFrames : 0;
  animation_name_ = name;
  time_ = 0;
}

void Skeleton::Restart() {
  time_ = 0;
  blend_frames_ = 0;
}

float Skeleton::Progress() const {
  const double shifted = time_ + phase_;
  // The phase shifts looping animations only: time 0.9 with phase 0.3 shows progress 0.2. Others
  // stay at 1 once they end.
  return static_cast<float>(loops_ ? shifted - std::floor(shifted) : std::min(time_, 1.0));
}

void Skeleton::Paint(Painter& painter) const {
  if (!rig_) return;
  // The reach is in picture units, and dividing by the rig's unit brings it into the node's space,
  // as to_node does for the bones.
  const Vec2 reach(rig_->reach / rig_->unit);
  if (!painter.CanShow({-reach, reach})) return;

  std::vector<Rig::BonePose> pose = BlendedPose();
  const Matrix to_node = Compose(Vec2(0), 0, Vec2(1 / rig_->unit));
  std::vector<Matrix> transforms(pose.size());
  // Parents come before their children, so a parent's transform and combined opacity are ready
  // when a child needs them.
  for (size_t i = 0; i < pose.size(); ++i) {
    const int parent = rig_->bones[i].parent;
    transforms[i] = (parent < 0 ? to_node : transforms[parent]) *
                    Compose(pose[i].position, pose[i].rotation, pose[i].scale);
    if (parent >= 0) pose[i].opacity *= pose[parent].opacity;
  }

  for (size_t i = 0; i < sprites_.size(); ++i) {
    const AssetRef<Sprite>& sprite = sprites_[i];
    if (!sprite) continue;
    const Rig::Part& part = rig_->parts[i];
    const Vec2 corner = part.position - sprite->origin * sprite->size;
    painter.Add(SpritePaint{sprite}, {corner, corner + sprite->size},
                GetColor() * kWhite.WithAlpha(pose[part.bone].opacity), &transforms[part.bone]);
  }
}

void Skeleton::Load(NodeProperties& properties) {
  Graphic::Load(properties);
  rig_ = properties.Required<AssetRef<Rig>>("rig");
  properties.Read("speed", speed_);
  properties.Read("phase", phase_);
  properties.Read("loop", loops_);
  std::string skin;
  properties.Read("skin", skin);
  // The rig must be set by now, since SetSkin and SetAnimation do nothing without one.
  SetSkin(skin);
  if (std::string animation; properties.Read("animation", animation)) SetAnimation(animation);
}

void Skeleton::OnFrame() {
  if (!animation_) return;
  if (blend_frames_ > 0) --blend_frames_;
  const bool was_playing = time_ < 1;
  time_ += speed_ * kFrameTime / animation_->duration;
  // Emits only in the frame that crosses the end; later frames find the time already at 1 or more.
  if (!loops_ && was_playing && time_ >= 1) finished_.Emit();
}

std::vector<Rig::BonePose> Skeleton::BlendedPose() const {
  std::vector<Rig::BonePose> pose = rig_->Pose(animation_, Progress());
  if (blend_frames_ == 0) return pose;

  const std::vector<Rig::BonePose> last = rig_->Pose(last_animation_, last_progress_);
  // The old pose's share falls as the frames run out: 6 left shows it alone, and 3 left mixes both
  // equally.
  const float share = static_cast<float>(blend_frames_) / kBlendFrames;
  for (size_t i = 0; i < pose.size(); ++i) {
    pose[i] = {glm::mix(pose[i].position, last[i].position, share),
               std::lerp(pose[i].rotation, last[i].rotation, share),
               glm::mix(pose[i].scale, last[i].scale, share),
               std::lerp(pose[i].opacity, last[i].opacity, share)};
  }
  return pose;
}

}  // namespace engine
