// The asset behind a cut-out figure: its bones, the pictures on them, its skins and its animations.
// docs/assets.md gives the grammar.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "engine/assets/manifest.h"

namespace engine {

struct Rig : Asset {
  static constexpr std::string_view kKind = "skeleton";
  static std::shared_ptr<Rig> Load(AssetStore& store, const AssetSource& source);

  // A bone in its parent's space. Its opacity passes on to its parts and its child bones.
  struct BonePose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    float opacity = 1;
  };

  struct Bone {
    std::string name;
    // The index of an earlier bone, or -1.
    int parent = -1;
    BonePose rest;
  };

  struct Part {
    int bone = 0;
    // A sprite's path, in which each {name} stands for that value of the skin.
    std::string sprite;
    Vec2 position{0};
  };

  enum class Channel { kMove, kRotate, kScale, kFade };

  struct Track {
    int bone = 0;
    Channel channel{};
    Curve curve;
  };

  struct Animation {
    float duration = 1;
    std::vector<Track> tracks;
  };

  // The bones at a progress of an animation, or at rest without one.
  std::vector<BonePose> Pose(const Animation* animation, float progress) const;

  // The path of a part's sprite in a skin; empty when the skin lacks one of its values.
  static std::string SpriteOf(const Part& part, const Parameters& skin);

  // The node scale at which the pictures have their own size.
  float unit = 1;
  // How far from its origin the figure can reach, in the pictures' units.
  float reach = 0;
  std::vector<Bone> bones;
  // From back to front.
  std::vector<Part> parts;
  StringMap<Parameters> skins;
  StringMap<Animation> animations;
};

}  // namespace engine
