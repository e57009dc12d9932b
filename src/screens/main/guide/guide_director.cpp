/*
 * Chooses one control for the pointer from the active steps and the reminders, and moves the
 * pointer there. The owner calls Tick in each frame and Point only when Tick returns true; Point
 * shares one ReachTest among its searches, then shows, removes or scrolls. The touches seen in
 * Tick set follows_ and busy_frames_, which decide how far Point may intervene. shown_ points into
 * the caller's entries, so these must neither move nor go away while the pointer stands.
 */
#include "screens/main/guide/guide_director.h"

#include <algorithm>
#include <ranges>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/views/view_manager.h"
#include "screens/main/guide/guide_finger.h"

namespace deepworks {
namespace {

// The remainder in Tick needs this to be at least 1, so kStepsPerSecond must not fall below 10.
constexpr int kFramesPerLook = kStepsPerSecond / 10;
// A screen is laid out only at the end of the frame in which it opens.
constexpr int kAwakeFrames = 2;
// How long a player who has tapped somewhere else is left alone.
constexpr int kBusyFrames = 3 * kStepsPerSecond;
// Lets a screen finish its own scrolling first.
constexpr int kLooksBeforeScrolling = 6;

}  // namespace

bool GuideDirector::Stop::Improve(const Stop& other) {
  // Relies on the order of the Reach values. A tie keeps the earlier find, so importance decides
  // between equals.
  if (other.reach > reach) *this = other;
  return IsOpen();
}

Node* GuideDirector::Target() const {
  return shown_ && shown_->GuideFinger ? &shown_->GuideFinger->Target() : nullptr;
}

void GuideDirector::Wake() { awake_frames_ = kAwakeFrames; }

bool GuideDirector::Tick() {
  if (busy_frames_ > 0) --busy_frames_;
  WatchTouches();
  // The increment stands left of the || so that it runs in every frame, awake or not.
  const bool is_due = ++frame_ % kFramesPerLook == 0 || awake_frames_ > 0;
  if (awake_frames_ > 0) --awake_frames_;
  return is_due;
}

void GuideDirector::Point(std::span<GuideItem* const> steps,
                          std::span<GuideItem* const> reminders) {
  ReachTest test;
  Stop stop;
  Search(steps, test, stop);
  if (!IsPlayerBusy()) {
    Search(reminders, test, stop);
    // The player has followed the pointer and nothing is left to tap here, so a beginner is led
    // out of the screen.
    const bool has_finished_here = stop.reach == Reach::kNone && follows_ && IsBeginner();
    if (stop.reach == Reach::kCovered || has_finished_here) stop = WayOut(test);
  }

  if (stop.reach == Reach::kTappable) {
    Show(stop);
  } else {
    RemovePointer();
  }
  if (stop.reach == Reach::kScrolledAway && !IsPlayerBusy()) {
    BringIntoView(*stop.control);
  } else {
    looks_out_of_view_ = 0;
  }
}

void GuideDirector::RemovePointer() {
  if (Target()) shown_->GuideFinger->Owner().Destroy();
  shown_ = nullptr;
}

GuideDirector::Stop GuideDirector::Furthest(GuideItem& entry, ReachTest& test) {
  Stop best;
  if (!Holds(entry.when)) return best;
  // Later controls come first: with parts A and B and a follower C, the order is C, B, A and then
  // the entry's own path. The first open one ends the search.
  for (std::vector<GuideItem>* later : {&entry.then, &entry.listGuide}) {
    for (GuideItem& each : *later | std::views::reverse) {
      if (best.Improve(Furthest(each, test))) return best;
    }
  }
  if (entry.FingerPath.empty()) return best;
  if (Node* control = ViewManager::Instance().UIRoot()->Find(entry.FingerPath)) {
    best.Improve({&entry, control, test.Of(*control)});
  }
  return best;
}

void GuideDirector::Search(std::span<GuideItem* const> steps, ReachTest& test, Stop& best) {
  for (GuideItem* step : steps) {
    if (best.IsOpen() || best.Improve(Furthest(*step, test))) return;
  }
}

GuideDirector::Stop GuideDirector::WayOut(ReachTest& test) {
  for (GuideItem& exit : exits) {
    if (const Stop stop = Furthest(exit, test); stop.reach == Reach::kTappable) return stop;
  }
  const ViewBase* screen = test.TopScreen();
  if (!screen || screen->IsMainScreen()) return {};
  for (Button* button : screen->Owner().Collect<Button>(Node::Among::kActive)) {
    Node& control = button->Owner();
    if (control.Name() == "btnClose" && test.Of(control) == Reach::kTappable) {
      return {&close_button_, &control, Reach::kTappable};
    }
  }
  return {};
}

void GuideDirector::WatchTouches() {
  for (const Touch& touch : Engine::Current().GetInput().Touches()) {
    Wake();
    if (touch.phase == TouchPhase::kBegan) {
      follows_ = Target() && ReachTest().Lands(touch.position, *Target());
    }
    // A finger held elsewhere renews the full wait in each frame, so the wait runs out only after
    // it is lifted.
    busy_frames_ = follows_ ? 0 : kBusyFrames;
  }
}

void GuideDirector::Show(const Stop& stop) {
  if (Target() == stop.control) return shown_->GuideFinger->Align();
  RemovePointer();
  shown_ = stop.entry;
  shown_->GuideFinger = &GuideFinger::PlaceOn(*stop.control);
}

// Only a beginner is taken back to a control again and again.
void GuideDirector::BringIntoView(const Node& control) {
  // The first five looks in a row only count; the sixth scrolls.
  if (++looks_out_of_view_ < kLooksBeforeScrolling) return;
  looks_out_of_view_ = 0;
  if (scrolled_to_.Get() == &control && !IsBeginner()) return;
  scrolled_to_ = &control;
  ScrollTo(control);
}

}  // namespace deepworks
