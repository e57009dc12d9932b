/*
 * Drives the shared dispatcher through listeners that write their label and the payload into one
 * vector, so a single ordered list shows who heard what and when. Handlers reach the bus by hand
 * or through the component's own Listen. The tests raise numbered pings and compare the whole
 * list, so a missing call, an extra one or a changed order fails.
 */
#include "framework/event_dispatcher.h"

#include "framework/game_component.h"
#include "support/stage.h"

namespace deepworks {
namespace {

using testing::ElementsAre;
using enum RSEventType;

constexpr Event<int> kPing{"Ping"};

struct Ear : GameComponent {
  Ear(std::string name, std::vector<std::string>& log) : label(std::move(name)), heard(log) {}

  void Hear(int payload) {
    heard.push_back(label + std::to_string(payload));
    // The callback is taken out before it runs, so it acts on one ping alone; the ping is already
    // logged by then.
    if (then) std::exchange(then, nullptr)();
  }
  void ListenForLife() { Listen(kPing, &Ear::Hear); }
  EventDispatcher::EventHandler Handler() { return {this, &Ear::Hear}; }

  std::string label;
  std::vector<std::string>& heard;
  std::function<void()> then;
};

struct EventDispatcherTest : test::Stage {
  Ear& NewEar(const std::string& name) { return Root().AddChild(name).Add<Ear>(name, heard); }

  EventDispatcher& bus = EventDispatcher::Instance();
  std::vector<std::string> heard;
  Ear& a = NewEar("a");
  Ear& b = NewEar("b");
};

TEST_F(EventDispatcherTest, RemovalTakesTheLastEqualHandlerAndThenTheName) {
  for (Ear* ear : {&a, &b, &a}) bus.AddListenerTrigger(kPing, ear->Handler());
  Raise(kPing, 1);
  // The order was a, b, a. Taking the last equal handler leaves a, b and so a2, b2; taking the
  // first would give b2, a2.
  bus.RemoveListenerTrigger(kPing, a.Handler());
  Raise(kPing, 2);
  EXPECT_THAT(heard, ElementsAre("a1", "b1", "a1", "a2", "b2"));

  bus.RemoveListenerTrigger(kPing, a.Handler());
  EXPECT_TRUE(bus.InvokeEvent(eTriggerEvent, kPing, 3));
  bus.RemoveListenerTrigger(kPing, b.Handler());
  EXPECT_FALSE(bus.InvokeEvent(eTriggerEvent, kPing, 4));
}

TEST_F(EventDispatcherTest, ChangesDuringARaiseCountFromTheNext) {
  Ear& c = NewEar("c");
  a.ListenForLife();
  bus.AddListenerTrigger(kPing, b.Handler());
  a.then = [&] {
    // b still hears 1 although it is removed during that raise, and c, added during it, starts
    // with 2.
    bus.RemoveListenerTrigger(kPing, b.Handler());
    c.ListenForLife();
  };
  Raise(kPing, 1);
  Raise(kPing, 2);
  EXPECT_THAT(heard, ElementsAre("a1", "b1", "a2", "c2"));
}

TEST_F(EventDispatcherTest, ADestroyedListenerIsNeverCalled) {
  a.ListenForLife();
  b.ListenForLife();
  Ear& careless = NewEar("c");
  bus.AddListenerTrigger(kPing, careless.Handler());
  a.then = [&] {
    // Unlike a removed handler, a destroyed one misses even the raise under way, also when it was
    // added by hand without Listen.
    b.Destroy();
    careless.Owner().Destroy();
  };
  Raise(kPing, 1);
  Step();
  Raise(kPing, 2);
  EXPECT_THAT(heard, ElementsAre("a1", "a2"));
}

TEST_F(EventDispatcherTest, ChannelsAreApartAndCanBeSwitchedOff) {
  bus.AddListenerTrigger(kPing, a.Handler());
  bus.AddListenerUI(kPing, b.Handler());
  // The switch stops the trigger channel alone: ping 1 is dropped, not kept for later, while UI
  // ping 2 arrives.
  bus.EnableEventTrigger = false;
  Raise(kPing, 1);
  bus.InvokeUI(kPing, 2);
  bus.EnableEventTrigger = true;
  Raise(kPing, 3);
  bus.Clear();
  Raise(kPing, 4);
  bus.InvokeUI(kPing, 5);
  EXPECT_THAT(heard, ElementsAre("b2", "a3"));
}

TEST_F(EventDispatcherTest, ANewProcessStartsWithNewSingletons) {
  bus.EnableEventTrigger = false;
  EXPECT_FALSE(EventDispatcher::Instance().EnableEventTrigger);
  Restart();
  EXPECT_TRUE(EventDispatcher::Instance().EnableEventTrigger);
}

}  // namespace
}  // namespace deepworks
