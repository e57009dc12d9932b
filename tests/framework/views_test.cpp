/*
 * Checks the screens that ViewManager opens, orders and closes, and the overlays above them: the
 * fade, the loading cover and the tips. Small screens that differ in one answer each are
 * registered with templates written on the spot, and a FakeGame behind ViewPort records what is
 * asked of the game. The fixture enters the game before each test, so Main is already open when a
 * test begins. Most tests judge by orders, by events, or by the texts drawn from back to front.
 */
#include "engine/ui/button.h"
#include "framework/framework_stage.h"
#include "framework/language/language_manager.h"
#include "framework/views/load_mask.h"
#include "framework/views/tips_view.h"
#include "framework/views/view_manager.h"
#include "framework/views/view_port.h"
#include "generated/text_ids.h"

namespace deepworks::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Plain : ViewBase {
  void InitView() override {}
  void RegisterEvent() override {
    Listen(Child<Button>("btn")->Clicked(), &Plain::OnBtnCloseClick);
  }
  void OnOpen(const ViewArgs& values) override {
    ViewBase::OnOpen(values);
    // Position 0 is the first argument given on opening; without one the number is -1. The default
    // makes it an int, so an argument of 7.0 throws.
    number = values.GetOr(0, -1);
    ListenWhileOpen(EventNameList::GameTimer, &Plain::OnTick);
  }
  void OnClose() override {
    ViewBase::OnClose();
    // The hook is emptied before it runs, so it runs once even if it opens or closes this screen
    // again.
    if (on_close) std::exchange(on_close, nullptr)();
  }
  void OnTick() { ++ticks; }

  int number = 0;
  int ticks = 0;
  std::function<void()> on_close;
};
struct Main : Plain {
  bool IsMainScreen() const override { return true; }
};
struct Money : Plain {
  bool IsMoneyAnimation() const override { return true; }
};
struct Map : Plain {
  bool KeepsMapGesture() const override { return true; }
};
struct Prestige : Plain {
  bool RestoresMapGesture() const override { return false; }
};
struct Research : Plain {
  bool KeepsResearchGesture() const override { return true; }
};

struct FakeGame : ViewPort {
  void OpenMainScreen() override { ViewManager::Instance().OpenView<Main>(); }
  void StopVideoWait() override { ++stopped_waits; }
  bool ArePurchasesOn() const override { return purchases; }
  int Diamonds() const override { return 100; }
  void OfferDiamondPack(int pack) override { packs.push_back(pack); }

  int stopped_waits = 0;
  bool purchases = false;
  std::vector<int> packs;
};

class Views : public FrameworkStage {
 protected:
  // The screens need their templates before the game is entered, because entering opens Main.
  Views() {
    AddScreens<Plain, Main, Money, Map, Prestige, Research>();
    EnterGame();
  }

  // Each is one big close button, with its name written on it.
  template <typename... T>
  void AddScreens() {
    TheEngine().Registry().Register<T...>();
    for (const std::string& name : {TypeName<T>()...}) {
      WriteAsset(fmt::format("templates/views/{}.xml", name),
                 fmt::format(R"(<layer anchor="fill" component="{0}">
                   <button name="btn" anchor="fill" hit="true"/><label text="{0}"/></layer>)",
                             name));
    }
  }

  void EnterGame() {
    Build(R"(<node anchor="fill" component="ViewRoot"/>)");
    Step();
  }

  // From back to front: each text, and "black" for the fade.
  std::vector<std::string> Seen() {
    std::vector<std::string> seen;
    for (const DrawCommand& command : Draw()) {
      if (const auto* text = std::get_if<TextPaint>(&command.paint))
        seen.push_back(text->block->text);
      // The alpha is set to 1 before comparing, so a half-finished fade counts as black too.
      if (command.tint.WithAlpha(1) == kBlack) seen.emplace_back("black");
    }
    return seen;
  }

  ViewManager& views = ViewManager::Instance();
  // Member initialisers run before the constructor's body, so the port and the event logs are in
  // place when Main opens.
  FakeGame& game = Port<ViewPort>::Install<FakeGame>();
  EventLog& opened = Watch(EventNameList::OnViewOpen);
  EventLog& closed = Watch(EventNameList::OnViewClose);
  const std::string no_gold = LanguageManager::ToString(text::kLackOfGold);
};

TEST_F(Views, EachOpeningGoesAboveEveryOrderHeld) {
  EXPECT_EQ(views.GetView<Main>()->Canvas().SortingOrder(), 50);
  EXPECT_EQ(views.GetView<Plain>(), nullptr);
  views.CloseView<Plain>();

  auto& plain = views.OpenView<Plain>();
  EXPECT_EQ(&views.OpenView<Plain>(), &plain);
  // Each opening goes 50 above the highest order counted, even for a screen that is open: Main has
  // 50, then Plain gets 100 and now 150.
  EXPECT_EQ(plain.Canvas().SortingOrder(), 150);
  EXPECT_EQ(views.OpenView<Money>().Canvas().SortingOrder(), 9999);
  plain.OnClose();
  // Money's 9999 is not counted, but Plain's 150 still is after its own OnClose. CloseView does
  // give up Map's 200.
  EXPECT_EQ(views.OpenView<Map>().Canvas().SortingOrder(), 200);
  views.CloseView<Map>();
  EXPECT_EQ(views.GetMaxOrder(), 150);
}

TEST_F(Views, AScreenThatReopensAsItClosesStaysOnTop) {
  // Plain opens again while it is still closing, and the rest of that close must not hide it.
  views.OpenView<Plain>().on_close = [&] { views.OpenView<Plain>(); };
  views.CloseView<Plain>();
  EXPECT_THAT(Seen(), ElementsAre("Main", "Plain"));
}

TEST_F(Views, AllButTheMainScreenAnnounceThemselvesAndEveryCloseEndsAVideoWait) {
  auto& plain = views.OpenView<Plain>();
  Tap(plain.Owner());
  EXPECT_FALSE(plain.IsOpen() || plain.Owner().IsActive());
  views.CloseView<Main>();
  EXPECT_THAT(opened.Take(), ElementsAre("Plain"));
  EXPECT_THAT(closed.Take(), ElementsAre("Plain"));
  EXPECT_EQ(game.stopped_waits, 2);
}

TEST_F(Views, ArgumentsAreChecked) {
  EXPECT_EQ(views.OpenView<Plain>(7).number, 7);
  EXPECT_EQ(views.OpenView<Plain>().number, -1);
  EXPECT_THROW(views.OpenView<Plain>(7.0), std::invalid_argument);
  EXPECT_THROW(ViewArgs().Get<int>(0), std::invalid_argument);
}

TEST_F(Views, AScreenWithoutATemplateIsRefused) {
  struct Absent : Plain {};
  EXPECT_THROW(views.OpenView<Absent>(), MissingError);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("View/Absent")));
  EXPECT_EQ(views.Views().size(), 1);
}

TEST_F(Views, AScreenListensOnceAndOnlyWhileOpen) {
  views.OpenView<Plain>();
  // A second opening without a close between must not add a second listener, or one event would
  // count two ticks.
  auto& plain = views.OpenView<Plain>();
  Raise(EventNameList::GameTimer, 1);
  plain.OnClose();
  Raise(EventNameList::GameTimer, 2);
  EXPECT_EQ(plain.ticks, 1);
  views.OpenView<Plain>();
  Raise(EventNameList::GameTimer, 3);
  EXPECT_EQ(plain.ticks, 2);
}

TEST_F(Views, ScreensSwitchTheGesturesThatTheyCover) {
  views.map = &Root().Add<SwitchableGesture>();
  views.ScienceCoin = &Root().Add<SwitchableGesture>();
  // Which gestures are on after opening with both on, and after closing with both off.
  const auto left_on = [&]<typename T>() {
    const auto read_and_reset = [&] {
      // Reading also switches both gestures off, so whatever is on after the close was switched on
      // by it. Plain gives "-- MR": opening turned both off and closing turned both on. Map gives
      // "M- -R", as it leaves the map's gesture alone both times.
      return std::string(std::exchange(views.map->isFinger, false) ? "M" : "-") +
             (std::exchange(views.ScienceCoin->isFinger, false) ? "R" : "-");
    };
    views.map->isFinger = views.ScienceCoin->isFinger = true;
    views.OpenView<T>();
    const std::string open = read_and_reset();
    views.CloseView<T>();
    return open + " " + read_and_reset();
  };
  EXPECT_EQ(left_on.operator()<Plain>(), "-- MR");
  EXPECT_EQ(left_on.operator()<Map>(), "M- -R");
  EXPECT_EQ(left_on.operator()<Prestige>(), "-- -R");
  EXPECT_EQ(left_on.operator()<Research>(), "-R M-");
}

TEST_F(Views, ClearingFromAClickClosesTheScreensAndLeavesTheirPicture) {
  views.OpenView<Map>();
  views.OpenView<Research>();
  views.OpenView<Map>();
  auto& plain = views.OpenView<Plain>();
  // The manager is cleared while Plain's click is still being handled. Plain is announced once,
  // then the others from front to back. Those cleared stay drawn until the scene changes but take
  // no touches.
  plain.on_close = [&] { views.ClearView(); };
  Tap(plain.Owner());

  EXPECT_THAT(closed.Take(), ElementsAre("Plain", "Map", "Research"));
  EXPECT_EQ(views.GetView<Main>(), nullptr);
  EXPECT_THAT(Seen(), ElementsAre("Main", "Research", "Map"));
  EXPECT_EQ(TheEngine().Hits().NodeAt({0, 0}), nullptr);

  ChangeScene();
  EnterGame();
  EXPECT_THAT(Seen(), ElementsAre("Main"));
  EXPECT_EQ(views.GetMaxOrder(), 50);
}

TEST_F(Views, TheOverlaysStayAboveScreensOfAnyOrder) {
  LoadMask::Load(nullptr);
  views.OpenView<Money>();
  TipsView::ShowTips(text::kLackOfGold);
  while (views.GetMaxOrder() < 20'000) views.OpenView<Plain>();
  // Plain's order has passed 20,000 by now, yet the tip, Money at 9999 and the fade are still
  // drawn above it, so the order alone does not decide.
  Step(5);
  EXPECT_THAT(Seen(), ElementsAre("Main", "Plain", no_gold, "Money", "black"));
}

TEST_F(Views, TheLoadingOverlayBlocksTheScreensWhileShown) {
  auto& plain = views.OpenView<Plain>();
  views.ShowLoading(true);
  Tap(plain.Owner());
  EXPECT_TRUE(plain.IsOpen());
  views.ShowLoading(false);
  Tap(plain.Owner());
  EXPECT_FALSE(plain.IsOpen());
}

TEST_F(Views, TheFadeRunsOnlyItsLatestCallBackOnceAndAtFullBlack) {
  std::vector<float> alphas;
  LoadMask::Load([] { ADD_FAILURE() << "a replaced call-back ran"; });
  Step(20);
  // A new Load starts the fade over: full black comes about 30 frames after this call, not 10
  // frames after it. The last thing drawn is the fade, whose alpha must be 1.
  LoadMask::Load([&] { alphas.push_back(Draw().back().tint.a); });
  Step(29);
  EXPECT_THAT(alphas, IsEmpty());
  Step(2);
  EXPECT_THAT(alphas, ElementsAre(1));
  Step(16);
  EXPECT_TRUE(LoadMask::instance->Owner().IsActive());
  Step(3);
  EXPECT_FALSE(LoadMask::instance->Owner().IsActive());
  LoadMask::instance->OnTweenFinish();
  EXPECT_EQ(alphas.size(), 1);
}

TEST_F(Views, AFadeCanStartTheNext) {
  bool ran = false;
  // The inner Load runs inside the outer call-back, so finishing the outer one must not drop the
  // new one.
  LoadMask::Load([&] { LoadMask::Load([&] { ran = true; }); });
  Wait(1.1);
  EXPECT_TRUE(ran);
}

TEST_F(Views, EachTipGetsItsFullTimeAndTakesNoTaps) {
  TipsView::ShowTipLackOfDiamonds(500);
  Wait(1.5);
  EXPECT_THAT(Seen(), ElementsAre("Main", LanguageManager::ToString(1249)));
  EXPECT_THAT(game.packs, IsEmpty());
  TipsView::ShowTips(text::kLackOfGold);
  // The first tip began 3 seconds ago and the second 1.5. If the second did not get a time of its
  // own, it would be gone by now.
  Wait(1.5);
  EXPECT_THAT(Seen(), ElementsAre("Main", no_gold));
  // The tap goes through the tip to Main's button, which closes Main.
  Tap(TipsView::instance->Owner().First<Label>().Owner());
  EXPECT_FALSE(views.GetView<Main>()->IsOpen());
  Wait(1);
  EXPECT_FALSE(TipsView::instance->Owner().IsActive());

  ChangeScene();
  // The new scene has no ViewRoot, so the tip is dropped and no instance is made.
  TipsView::ShowTips(text::kLackOfGold);
  EXPECT_FALSE(TipsView::instance);
}

TEST_F(Views, WithPurchasesOnAShortfallChoosesItsPack) {
  game.purchases = true;
  // Each pair of numbers stands on both sides of a limit: a shortfall of 299 is offered pack 1 and
  // 300 pack 2. A negative one still gets pack 1.
  for (const int shortfall : {-5, 299, 300, 799, 800, 1699, 1700, 3599, 3600, 9499, 9500}) {
    TipsView::ShowTipLackOfDiamonds(game.Diamonds() + shortfall);
  }
  EXPECT_THAT(game.packs, ElementsAre(1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6));
  EXPECT_FALSE(TipsView::instance);
}

TEST_F(Views, OnlyADisabledButtonExplainsItself) {
  const Node& panel = Build(R"(<layer tier="1">
    <button name="gold" size="100" hit="true" component="GoldPrompt"/>
    <button name="gems" size="100" pos="200 0" hit="true" interactable="false"
            component="GoldPrompt" tip="lack_of_diamonds"/></layer>)");
  Step();
  Tap(panel.At("gold"));
  EXPECT_FALSE(TipsView::instance);
  panel.At<Button>("gold").SetInteractable(false);
  Tap(panel.At("gold"));
  EXPECT_EQ(Seen().back(), LanguageManager::ToString(1251));
  Tap(panel.At("gems"));
  EXPECT_EQ(Seen().back(), LanguageManager::ToString(1249));
}

}  // namespace
}  // namespace deepworks::test
