/*
 * Loads a cut-out figure from markup and computes its poses. Load flattens the bone tree into a
 * list and turns bone names into indices, so bones must be read before the parts and tracks that
 * refer to them. Pose then lays an animation's tracks over the rest pose, and SpriteOf fills skin
 * values into a part's path.
 */
#include "engine/animation/rig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/markup/expand.h"
#include "engine/markup/properties.h"

namespace engine {
namespace {

// Goes depth first and adds a bone before its children, so a parent's index is always lower than
// its child's. Skeleton::Paint relies on this to compute all transforms in one pass.
void ReadBones(Properties& holder, int parent, Rig& rig) {
  holder.ReadChildren("bone", [&](Properties& properties) {
    Rig::Bone bone{properties.Required<std::string>("name"), parent};
    properties.Read("pos", bone.rest.position);
    properties.Read("rotation", bone.rest.rotation);
    properties.Read("scale", bone.rest.scale);
    properties.Read("opacity", bone.rest.opacity);
    rig.bones.push_back(std::move(bone));
    // The bone was just added, so its index is the last one; the local copy has been moved from.
    ReadBones(properties, static_cast<int>(rig.bones.size()) - 1, rig);
  });
}

int ReadBoneIndex(Properties& properties, const Rig& rig) {
  const auto bone =
      std::ranges::find(rig.bones, properties.Required<std::string>("bone"), &Rig::Bone::name);
  if (bone == rig.bones.end()) properties.Reject("bone", "the name of a bone");
  return static_cast<int>(bone - rig.bones.begin());
}

void ReadPart(Properties& properties, Rig& rig) {
  Rig::Part part{ReadBoneIndex(properties, rig), properties.Required<std::string>("sprite")};
  properties.Read("pos", part.position);
  rig.parts.push_back(std::move(part));
}

void ReadSkin(Properties& properties, Rig& rig) {
  Parameters values;
  if (std::string base; properties.Read("like", base)) {
    // Skins are read in written order, so a base must stand before the skin that builds on it.
    if (!rig.skins.contains(base)) properties.Reject("like", "the name of an earlier skin");
    values = rig.skins[base];
  }
  // The base's values are copied first, so the skin's own attributes replace them and the rest are
  // inherited.
  for (const std::string& name : properties.Names()) properties.Read(name, values[name]);
  rig.skins[properties.Required<std::string>("name")] = std::move(values);
}

void ReadAnimation(Properties& properties, Rig& rig) {
  using enum Rig::Channel;
  constexpr Choice<Rig::Channel> kChannels[] = {
      {"move", kMove}, {"rotate", kRotate}, {"scale", kScale}, {"fade", kFade}};

  Rig::Animation animation{properties.Required<float>("duration")};
  if (animation.duration <= 0) properties.Reject("duration", "above 0");
  for (const Choice<Rig::Channel>& channel : kChannels) {
    properties.ReadChildren(channel.first, [&](Properties& track) {
      animation.tracks.push_back({ReadBoneIndex(track, rig), channel.second, Curve::Read(track)});
    });
  }
  // One animation may go by several names.
  const auto names = properties.Required<std::string>("name");
  // Each name gets its own copy of the animation, and a repeated name replaces the earlier entry.
  for (std::string_view name : Words(names)) rig.animations[std::string(name)] = animation;
}

}  // namespace

std::shared_ptr<Rig> Rig::Load(AssetStore& store, const AssetSource& source) {
  const Element root = LoadMarkup(store, source);
  Properties properties(root, store);
  auto rig = std::make_shared<Rig>();
  properties.Read("unit", rig->unit);
  rig->reach = properties.Required<float>("reach");
  ReadBones(properties, -1, *rig);
  properties.ReadChildren("part", [&](Properties& part) { ReadPart(part, *rig); });
  properties.ReadChildren("skin", [&](Properties& skin) { ReadSkin(skin, *rig); });
  properties.ReadChildren("animation", [&](Properties& clip) { ReadAnimation(clip, *rig); });
  // This must follow all the reads above, or attributes and children still to be read would count
  // as unread.
  properties.CheckAllRead();
  return rig;
}

std::vector<Rig::BonePose> Rig::Pose(const Animation* animation, float progress) const {
  std::vector<BonePose> pose(bones.size());
  std::ranges::transform(bones, pose.begin(), &Bone::rest);
  if (!animation) return pose;

  // Tracks apply in order, and several on one bone add up. Moves and rotations add to the rest
  // pose and scales multiply it: a rest rotation of 10 with a key of 15 gives 25.
  for (const Track& track : animation->tracks) {
    const AnimatedValue value = track.curve.At(progress);
    BonePose& bone = pose[track.bone];
    switch (track.channel) {
      case Channel::kMove:
        bone.position += Vec2(value);
        break;
      case Channel::kRotate:
        bone.rotation += value.x;
        break;
      case Channel::kScale:
        bone.scale *= Vec2(value);
        break;
      case Channel::kFade:
        // Fading replaces the rest opacity instead of scaling it, so a key of 1 shows a bone fully
        // even if it rests at 0.5.
        bone.opacity = value.x;
        break;
    }
  }
  return pose;
}

std::string Rig::SpriteOf(const Part& part, const Parameters& skin) {
  std::string path = part.sprite;
  for (const auto& [name, value] : skin) {
    // An empty value leaves its placeholder in the path, so it counts as lacking.
    if (!value.empty()) path = ReplaceAll(std::move(path), fmt::format("{{{}}}", name), value);
  }
  // With color set to red, "body_{color}" becomes "body_red". Any brace left over means a missing
  // value and gives an empty path.
  return path.find('{') == std::string::npos ? path : std::string();
}

}  // namespace engine
