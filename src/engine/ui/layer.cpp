/*
 * Applies layers and clips to the paint state: depth, camera offset and visible area.
 */
#include "engine/ui/layer.h"

#include "engine/scene/node_properties.h"

namespace engine {

void Layer::Arrange(PaintState& state) const {
  state.depth = {tier_.value_or(state.depth.tier), order_};
  // The flag stays in the state, so a layer with a camera inside another does not subtract a
  // camera position a second time.
  if (camera_ && !std::exchange(state.seen_by_camera, true)) {
    state.transform = Compose(-camera_->Position()) * state.transform;
  }
}

void Layer::Load(NodeProperties& properties) {
  properties.Read("order", order_);
  properties.Read("tier", tier_);
}

void Clip::Arrange(PaintState& state) const {
  if (clips_) state.clip = state.clip.Intersect(Bounds(state.transform, state.rect));
}

void Clip::Load(NodeProperties& properties) { properties.Read("clip", clips_); }

}  // namespace engine
