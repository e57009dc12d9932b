// The base of everything that is seen: it has a colour and may take presses on its rectangle.
#pragma once

#include <optional>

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

// A graphic that can be given a sorting order, as a layer is. Without one it keeps its place.
class SortedGraphic : public Graphic {
 public:
  std::optional<int> SortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  void Arrange(PaintState& state) const override {
    state.depth.order = order_.value_or(state.depth.order);
  }

 private:
  std::optional<int> order_;
};

}  // namespace engine
