// Components that keep a nested layer, an effect or a figure at a fixed distance from the sorting
// order of its screen. Each takes the order anew on its first frame and whenever it is shown.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/skeleton.h"
#include "engine/ui/layer.h"
#include "framework/prelude.h"

namespace deepworks {

class RoleCard;

class OrderInView : public Component {
 public:
  // The layer to follow. In a template, the link `canvas`.
  Handle<Layer> canvas;
  // Added to that layer's order. In a template, `order-in-view`.
  int orderInView = 0;
  // Only a skeleton heeds this. In a template, `set-order`.
  bool IsSetOrder = true;

 protected:
  // A row's template cannot link to its screen, so without `canvas` the nearest layer above serves.
  int Order() const;

 private:
  virtual void ApplyOrder() {}

  void Load(NodeProperties& properties) override;
  void OnEnable() override { ApplyOrder(); }
  void OnFirstFrame() override { ApplyOrder(); }
};

// For the layer of its own node.
class CanvasOrderInView : public OrderInView {
 private:
  void ApplyOrder() override;
};

// For the particles on its node and on the active nodes below it.
class EffectOrderInView : public OrderInView {
 private:
  void ApplyOrder() override;
};

// For the skeleton of its own node, which it also plays. Without `canvas` it leaves the order
// alone.
class SkeletonOrderInView : public OrderInView {
 public:
  // The animation that is playing goes on, except at the first call, which starts it afresh.
  void OnPlay(std::string_view animation, float timeScale);
  void SetPlayLoop(bool loop) const { Figure().SetLoop(loop); }
  void OnChangeSkin(std::string_view skin) const;
  // Puts the skeleton at the start of its animation.
  void Initialize() const { Figure().Restart(); }

  // Empty when the node has no skeleton.
  std::string GetSkinName() const;
  // Whether the skeleton plays the card's idle animation.
  bool IsIdle(const RoleCard& card) const;

 private:
  void ApplyOrder() override;

  Skeleton& Figure() const;

  mutable Handle<Skeleton> skeleton_;
  bool isFirst_ = true;
};

}  // namespace deepworks
