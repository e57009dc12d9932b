// Keeps the guide's one pointer on the control that is best tapped next, and off everything that
// cannot be tapped. docs/guide.md gives the rules.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "screens/main/guide/guide_item.h"
#include "screens/main/guide/guide_reach.h"

namespace deepworks {

class GuideDirector {
 public:
  // The control that the pointer stands on, or null.
  Node* Target() const;

  // Something has happened that may move the pointer.
  void Wake();
  // Comes once a frame, and says whether it is time to Point.
  bool Tick();

  // Both lists are in order of importance. A reminder gives way to every step.
  void Point(std::span<GuideItem* const> steps, std::span<GuideItem* const> reminders);
  void RemovePointer();

  // The controls that close something, other than a "btnClose".
  std::vector<GuideItem> exits;

 private:
  struct Stop {
    GuideItem* entry = nullptr;
    Node* control = nullptr;
    Reach reach = Reach::kNone;

    bool IsOpen() const { return reach >= Reach::kScrolledAway; }
    // Becomes the other if that is nearer to being tapped, and says whether it is open now.
    bool Improve(const Stop& other);
  };

  // The last control on the entry's way that is open to the player, or else a covered one.
  static Stop Furthest(GuideItem& entry, ReachTest& test);
  // Replaces `best` by that of the first step that has a better one.
  static void Search(std::span<GuideItem* const> steps, ReachTest& test, Stop& best);
  Stop WayOut(ReachTest& test);

  void WatchTouches();
  bool IsPlayerBusy() const { return busy_frames_ > 0; }
  void Show(const Stop& stop);
  void BringIntoView(const Node& control);

  // Stands for whichever "btnClose" is pointed at.
  GuideItem close_button_;
  GuideItem* shown_ = nullptr;
  // The control that was last scrolled to, and for how many looks one has been out of view.
  Handle<const Node> scrolled_to_;
  int looks_out_of_view_ = 0;
  // The last press was on the pointer's control.
  bool follows_ = false;
  int busy_frames_ = 0;
  int awake_frames_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace deepworks
