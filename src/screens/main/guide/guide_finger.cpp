#include "screens/main/guide/guide_finger.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/layer.h"
#include "framework/resource_manager.h"
#include "framework/views/tiers.h"

namespace deepworks {
namespace {

constexpr float kBobHeight = 20;

Rect CanvasRect() { return Engine::Current().View().CanvasRect(); }

}  // namespace

GuideFinger& GuideFinger::PlaceOn(Node& target) {
  Node& node = Instantiate(ResourceManager::LoadItem("GuideFinger"), target);
  node.At<Layer>().SetTier(tier::kGuidePointer);
  auto& finger = node.At<GuideFinger>();
  finger.Align();
  return finger;
}

void GuideFinger::Align() {
  Node& node = Owner();
  const Rect target = Target().WorldRect();
  const Vec2 room = CanvasRect().max - Vec2(target.Center().x, target.max.y + kBobHeight);
  const Vec2 needed = node.LocalRect().max;
  const Vec2 facing(needed.x <= room.x ? 1 : -1, needed.y <= room.y ? 1 : -1);
  const Vec2 edge(0, facing.y * Target().Size().y / 2);
  if (edge == edge_ && facing == node.Scale()) return;

  edge_ = edge;
  node.SetScale(facing);
  node.SetAnchoredPosition(edge);
  node.At<Tween>().SetRange(edge, edge + Vec2(0, facing.y * kBobHeight));
}

void GuideFinger::Arrange(PaintState& state) const { state.clip = CanvasRect(); }

}  // namespace deepworks
