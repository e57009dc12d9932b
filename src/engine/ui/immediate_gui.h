// Plain buttons for debug panels, declared anew in every frame and drawn above everything.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/input.h"
#include "engine/scene/visual.h"

namespace engine {

class ImmediateGui : public Visual, public PointerHandler {
 public:
  void Arrange(PaintState& state) const override;
  void Paint(Painter& painter) const override;
  bool TakesPresses() const override { return true; }
  bool IsHit(Vec2 point, const Rect& rect) const override;

 protected:
  // For DeclareButtons: shows a button, in units from the canvas's top left corner, and says
  // whether it has just been clicked.
  bool GuiButton(Vec2 corner, Vec2 size, std::string caption);

 private:
  struct Item {
    Rect rect;
    std::string caption;
  };

  // Comes in every frame.
  virtual void DeclareButtons() = 0;

  void OnFrame() final;
  void OnPointerDown(const Touch& touch) override { pressed_at_ = touch.position; }
  void OnPointerClick(const Touch& touch) override { released_at_ = touch.position; }

  std::vector<Item> items_;
  Vec2 pressed_at_{0};
  std::optional<Vec2> released_at_;
};

}  // namespace engine
