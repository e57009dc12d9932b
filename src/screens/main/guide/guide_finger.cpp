#include "screens/main/guide/guide_finger.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/layer.h"
#include "framework/resource_manager.h"
#include "framework/views/tiers.h"

namespace deepworks {
namespace {

constexpr float kBobHeight = 20;
constexpr float kHalfTurn = 180;

Rect CanvasRect() { return Engine::Current().View().CanvasRect(); }

}  // namespace

GuideFinger& GuideFinger::PlaceOn(Node& target) {
  Node& node = Instantiate(ResourceManager::LoadItem("GuideFinger"), target);
  node.At<Layer>().SetTier(tier::kGuidePointer);

  const bool fits_above =
      target.WorldRect().max.y + node.Size().y + kBobHeight <= CanvasRect().max.y;
  const Vec2 outwards(0, fits_above ? 1 : -1);
  node.SetAnchoredPosition(outwards * target.Size().y / 2.0f);
  node.SetRotation(fits_above ? 0 : kHalfTurn);
  node.At<Tween>().SetRange(node.LocalPosition(), node.LocalPosition() + outwards * kBobHeight);
  return node.At<GuideFinger>();
}

void GuideFinger::Arrange(PaintState& state) const { state.clip = CanvasRect(); }

}  // namespace deepworks
