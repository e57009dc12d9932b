// Components that decide how a node and all below it are stacked and cut off.
#pragma once

#include <optional>

#include "engine/scene/camera.h"
#include "engine/scene/visual.h"

namespace engine {

// Takes its node out of the tree's drawing order and gives it a sorting order of its own.
class Layer : public Visual {
 public:
  int SortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  // A higher tier is drawn above a lower one whatever their orders. A layer without a tier is in
  // that of the layer around it.
  void SetTier(int tier) { tier_ = tier; }

  // A layer with a camera moves on the screen when the camera does; one without stays fixed.
  void SetCamera(Camera& camera) { camera_ = &camera; }

  void Arrange(PaintState& state) const override;

 private:
  void Load(NodeProperties& properties) override;

  int order_ = 0;
  std::optional<int> tier_;
  Handle<Camera> camera_;
};

// Hides whatever of its node and the nodes below it lies outside its rectangle, also from presses.
class Clip : public Visual {
 public:
  void Arrange(PaintState& state) const override;

 private:
  void Load(NodeProperties& properties) override;

  bool clips_ = true;
};

}  // namespace engine
