// A sprite, or a plain colour, over a node's rectangle.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  // How the picture covers the rectangle. A sprite with slices keeps its borders when stretched.
  enum class Mode { kStretch, kContain, kTile, kSolid };
  // The edge that a partly filled image starts from.
  enum class Edge { kLeft, kRight, kBottom, kTop };

  // An image without a sprite draws nothing, unless it is solid.
  const AssetRef<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(AssetRef<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Shows another sprite for a while, as a pressed button does; null ends that.
  void SetOverrideSprite(AssetRef<Sprite> sprite) { override_sprite_ = std::move(sprite); }
  const AssetRef<Sprite>& ShownSprite() const {
    return override_sprite_ ? override_sprite_ : sprite_;
  }

  // Gives the node the sprite's own size.
  void SizeToSprite();

  // The share that is shown, from 0 to 1. What is not a number counts as 0.
  float FillAmount() const { return fill_; }
  void SetFillAmount(float fill);

  void Paint(Painter& painter) const override;
  bool IsHit(Vec2 point, const Rect& rect) const override;

 private:
  void Load(NodeProperties& properties) override;

  Rect PictureRect(const Rect& rect) const;
  Rect ShownPart() const;

  AssetRef<Sprite> sprite_;
  AssetRef<Sprite> override_sprite_;
  Mode mode_ = Mode::kStretch;
  Edge fill_from_ = Edge::kLeft;
  float fill_ = 1;
  // Presses pass through wherever the sprite's alpha is below the threshold.
  float alpha_hit_threshold_ = 0;
};

}  // namespace engine
