#include "screens/main/guide/guide_finger.h"

#include <array>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/layer.h"
#include "framework/resource_manager.h"
#include "framework/views/tiers.h"
#include "framework/views/view_base.h"

namespace deepworks {
namespace {

constexpr float kBobHeight = 20;
// How much of the hand, from the wrist, may stand off the screen.
constexpr float kCuffShare = 0.25F;
// From above on the right first, as the hand is drawn, then mirrored, then from below.
constexpr std::array<Vec2, 4> kFacings = {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)};

Rect CanvasRect() { return Engine::Current().View().CanvasRect(); }

bool Holds(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max));
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

// The texts of the screen that the target is on, on the canvas.
std::vector<Rect> TextsAround(const Node& target) {
  const ViewBase* const screen = target.Enclosing<ViewBase>();
  const Node* top = &target;
  while (top->Parent()) top = top->Parent();
  std::vector<Rect> texts;
  for (const Label* label :
       (screen ? screen->Owner() : *top).Collect<Label>(Node::Among::kActive)) {
    if (!label->Owner().IsVisible() || label->Text().empty()) continue;
    texts.push_back(Bounds(label->Owner().ToWorld(), label->TextRect()));
  }
  return texts;
}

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
  const Vec2 position = node.AnchoredPosition();
  const Vec2 scale = node.Scale();
  const std::vector<Rect> texts = TextsAround(Target());
  // How much text the hand hides from that side; negative where it would leave the screen.
  const auto cover = [&](Vec2 facing) {
    node.SetScale(facing);
    node.SetAnchoredPosition(EdgeFor(facing));
    Rect hand = HandRect();
    (facing.y > 0 ? hand.max.y : hand.min.y) += facing.y * kBobHeight;
    // Its cuff may leave the screen, but not its finger.
    const float cuff = hand.Size().y * kCuffShare;
    Rect finger = hand;
    (facing.y > 0 ? finger.max.y : finger.min.y) -= facing.y * cuff;
    if (!Holds(CanvasRect(), finger)) return -1.0F;
    // The fingertip reaches into the target on purpose.
    const Rect target = Target().WorldRect();
    (facing.y > 0 ? hand.min.y : hand.max.y) = facing.y > 0 ? target.max.y : target.min.y;
    float hidden = 0;
    for (const Rect& text : texts) hidden += Area(hand.Intersect(text));
    return hidden;
  };

  // The side it comes from now is kept for as long as it hides nothing.
  Vec2 chosen = kFacings.front();
  float least = -1;
  if (edge_ != Vec2(0) && cover(scale) == 0) {
    chosen = scale;
    least = 0;
  }
  for (const Vec2 facing : kFacings) {
    if (least == 0) break;
    const float hidden = cover(facing);
    if (hidden >= 0 && (least < 0 || hidden < least)) {
      chosen = facing;
      least = hidden;
    }
  }
  node.SetScale(scale);
  node.SetAnchoredPosition(position);

  const Vec2 edge = EdgeFor(chosen);
  if (edge == edge_ && chosen == scale) return;
  edge_ = edge;
  node.SetScale(chosen);
  node.SetAnchoredPosition(edge);
  node.At<Tween>().SetRange(edge, edge + Vec2(0, chosen.y * kBobHeight));
}

Vec2 GuideFinger::EdgeFor(Vec2 facing) const { return {0, facing.y * Target().Size().y / 2}; }

Rect GuideFinger::HandRect() const {
  // At its full size, whatever its own tween has made of it.
  const Node& hand = Owner().At("picHand");
  const Rect rect = hand.LocalRect();
  const Vec2 offset = hand.LocalPosition();
  return Bounds(Owner().ToWorld(), {rect.min + offset, rect.max + offset});
}

void GuideFinger::Arrange(PaintState& state) const { state.clip = CanvasRect(); }

}  // namespace deepworks
