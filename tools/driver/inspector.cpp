#include "driver/inspector.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace driver {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// The search for a point ends with a grid of this spacing in pixels, or of this many lines.
constexpr float kFinestSpacing = 4;
constexpr int kMostGridLines = 64;

// The middles of equal cells along one side of a rectangle.
std::vector<float> GridLines(float from, float to, int cells) {
  cells = std::clamp(static_cast<int>((to - from) / kFinestSpacing), 1, cells);
  const float spacing = (to - from) / static_cast<float>(cells);
  std::vector<float> lines;
  lines.reserve(cells);
  for (int cell = 0; cell < cells; ++cell) {
    lines.push_back(from + (static_cast<float>(cell) + 0.5f) * spacing);
  }
  return lines;
}

// What shows of a covered node is often a sliver along its edge.
void AddEdgeLines(std::vector<float>& lines, float from, float to) {
  constexpr float kHalfPixel = 0.5f;
  lines.insert(lines.end(), {from + kHalfPixel, to - kHalfPixel});
}

bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->Parent();
  return node != nullptr;
}

void CollectVisible(const Node& parent, std::vector<const Node*>& nodes) {
  for (const Node& child : parent.Children()) {
    if (!child.IsVisible() || child.IsExpired()) continue;
    nodes.push_back(&child);
    CollectVisible(child, nodes);
  }
}

}  // namespace

Node& UiRoot(engine::Engine& engine) {
  Node* root = engine.Root().Find("UIRoot");
  return root ? *root : engine.Root();
}

Inspector::Inspector(engine::Engine& engine)
    : ui_root_(UiRoot(engine)), view_(engine.View()), hits_(engine.Hits()) {}

NodeInfo Inspector::Describe(const Node& node) const {
  NodeInfo info{.path = PathOf(node), .visible = node.IsVisible(), .rect = PixelRect(node)};
  if (const auto* label = node.Get<engine::Label>()) {
    info.text = label->Text();
    info.plain_text = label->PlainText();
    info.overflows = label->Overflows();
  }
  if (const auto* image = node.Get<engine::Image>(); image && image->GetSprite()) {
    info.sprite = image->GetSprite()->path;
  }
  if (const auto* button = node.Get<engine::Button>()) {
    info.interactable = button->IsInteractable();
    info.tappable = PointThatReaches(node).has_value();
  }
  return info;
}

std::vector<NodeInfo> Inspector::DescribeVisibleBelow(const Node& node) const {
  std::vector<const Node*> nodes;
  CollectVisible(node, nodes);
  std::vector<NodeInfo> descriptions;
  descriptions.reserve(nodes.size());
  for (const Node* each : nodes) descriptions.push_back(Describe(*each));
  return descriptions;
}

bool Inspector::IsInView(const Node& node) const {
  const Rect shown = PixelsInView(node);
  // A node without a size is in view where its point is.
  const bool is_point = PixelRect(node).IsEmpty();
  return is_point ? shown.Size().x >= 0 && shown.Size().y >= 0 : !shown.IsEmpty();
}

std::optional<Vec2> Inspector::PointThatReaches(const Node& node) const {
  if (!node.IsVisible()) return std::nullopt;
  if (const auto point = Search(PixelsInView(node), node)) return point;
  // A part that sticks out of the node passes its presses on as well.
  for (const auto* part : node.Collect<engine::Visual>(Node::Among::kActive)) {
    if (&part->Owner() == &node || !part->TakesPresses()) continue;
    if (const auto point = Search(PixelsInView(part->Owner()), node)) return point;
  }
  return std::nullopt;
}

std::string Inspector::WhyOutOfReach(const Node& node) const {
  if (!node.IsVisible()) return "is hidden";
  if (!IsInView(node)) return "is out of view";
  Node* const hit = HitAt(PixelsInView(node).Center());
  if (!hit) return "takes no presses";
  const Node* const taker = engine::Input::PressTarget(hit);
  return "is out of reach: a press on it goes to " + PathOf(taker ? *taker : *hit);
}

std::string Inspector::PathOf(const Node& node) const {
  return IsWithin(&node, ui_root_) ? node.Path(&ui_root_) : '/' + node.Path();
}

Rect Inspector::PixelRect(const Node& node) const {
  const engine::PaintState state = engine::ArrangedState(node, view_.CanvasRect());
  return engine::Bounds(view_.ToPixels() * state.transform, state.rect);
}

Rect Inspector::PixelsInView(const Node& node) const {
  const Rect clip = engine::ArrangedState(node, view_.CanvasRect()).clip;
  // An empty clip has its corners crossed, which taking its bounds would undo.
  if (clip.IsEmpty()) return {Vec2(0), Vec2(-1)};
  return PixelRect(node).Intersect(engine::Bounds(view_.ToPixels(), clip));
}

Node* Inspector::HitAt(Vec2 pixel) const { return hits_.NodeAt(view_.ToCanvas(pixel)); }

// A press rises from what it hits to the first node that handles it.
bool Inspector::Reaches(Vec2 pixel, const Node& node) const {
  Node* const hit = HitAt(pixel);
  if (!IsWithin(hit, node)) return false;
  const Node* const taker = engine::Input::PressTarget(hit);
  return !taker || IsWithin(&node, *taker);
}

// Tries ever finer grids, so that the point found lies well inside whatever can be reached.
std::optional<Vec2> Inspector::Search(const Rect& area, const Node& node) const {
  if (area.IsEmpty()) return std::nullopt;
  const float longest_side = std::max(area.Size().x, area.Size().y);
  for (int cells = 1;; cells *= 2) {
    std::vector<float> columns = GridLines(area.min.x, area.max.x, cells);
    std::vector<float> rows = GridLines(area.min.y, area.max.y, cells);
    const bool finest =
        cells == kMostGridLines || static_cast<float>(cells) * kFinestSpacing >= longest_side;
    if (finest) {
      AddEdgeLines(columns, area.min.x, area.max.x);
      AddEdgeLines(rows, area.min.y, area.max.y);
    }
    for (const float y : rows) {
      for (const float x : columns) {
        if (Reaches({x, y}, node)) return Vec2(x, y);
      }
    }
    if (finest) return std::nullopt;
  }
}

}  // namespace driver
