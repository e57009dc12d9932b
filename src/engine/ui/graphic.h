// The base of everything that is seen: it has a colour and may take presses on its rectangle.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/visual.h"

namespace engine {

class Graphic : public Visual {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Presses pass through a graphic unless this is switched on.
  bool TakesPresses() const override { return takes_presses_; }
  void SetTakesPresses(bool takes_presses) { takes_presses_ = takes_presses; }
  bool IsHit(Vec2 point, const Rect& rect) const override;

 protected:
  void Load(NodeProperties& properties) override;

 private:
  Color color_;
  bool takes_presses_ = false;
  // How far outside the rectangle a press still counts.
  Vec2 hit_margin_{0};
};

}  // namespace engine
