// A particle effect at its node's pivot, which starts anew whenever it is shown. Each particle's
// flight follows from its number and its age, so an effect costs nothing until it is drawn, and
// takes nothing from the game's source of chance.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

namespace engine {

class Particles : public SortedGraphic {
 public:
  // Each particle shows one frame of the effect's sheet.
  const std::vector<AssetRef<Sprite>>& Sheet() const { return sheet_; }
  void SetFrame(size_t index, AssetRef<Sprite> sprite);

  // The seconds until the last particle has gone; nothing for an effect that goes on for ever.
  std::optional<float> Length() const;

  void Paint(Painter& painter) const override;

 private:
  void Load(NodeProperties& properties) override;
  void OnEnable() override;

  Routine HideAfter(float seconds);
  void PaintParticle(Painter& painter, std::int64_t number, float age) const;

  std::vector<AssetRef<Sprite>> sheet_;
  // So many at the start, then so many a second, for a time or for ever.
  int burst_ = 0;
  float rate_ = 0;
  std::optional<float> duration_;
  // An endless effect that starts as if it had been running.
  bool prewarmed_ = false;
  bool hides_at_end_ = false;

  // Each particle takes a value between the two of each pair.
  Vec2 life_{1};
  Vec2 speed_{0};
  Vec2 direction_{0, 360};
  Vec2 scale_{1};
  Vec2 angle_{0};
  Vec2 spin_{0};

  Vec2 gravity_{0};
  // How fast the starting speed dies away, per second.
  float drag_ = 0;
  // The share of its scale that a particle has left at its end.
  float end_scale_ = 1;
  // The shares of a life spent fading in and fading out.
  Vec2 fade_{0, 0.3f};
  // Draws every particle to this point of the node by the end of its life.
  std::optional<Vec2> target_;

  std::int64_t start_frame_ = 0;
  std::uint64_t seed_ = 0;
};

}  // namespace engine
