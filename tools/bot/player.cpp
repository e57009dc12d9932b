/*
 * Plays the game by reading and pressing controls named by their paths in the interface. Visit
 * repeats Tick until its share of play time is over; a tick clears dialogs or obeys the guide, and
 * if neither needed a press it buys, upgrades and opens the rarer screens by their own timers. The
 * routines share the video count of the visit, the income samples and the next price seen on the
 * map. They start from the main view, so a screen left open would get in the way of the next one.
 * Observe reads the game's state directly to feed the marks.
 */
#include "bot/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "data/progress_modules.h"
#include "driver/guide_follower.h"
#include "economy/game_manager.h"
#include "economy/player_info.h"
#include "engine/core/time.h"
#include "framework/game_tools.h"
#include "framework/player_prefs_tools.h"
#include "production/actors/actor.h"

namespace bot {
namespace {

using deepworks::ActorType;

// How often the bot looks around, and how often it opens the rarer screens.
constexpr double kTickSeconds = 1;
// Shortest gaps between two looks, in seconds of play rather than of the wall clock. Tick keeps
// them for the map, the chests, the cards and the upgrades; Bottleneck keeps its own.
constexpr double kMapSeconds = 30;
constexpr double kChestSeconds = 120;
constexpr double kBottleneckSeconds = 10;
constexpr double kCardSeconds = 1800;
constexpr double kUpgradeSeconds = 300;
// BestNode numbers them from the continent, so those of continent 2 run from 201 to 211.
constexpr int kNodesPerTree = 11;
// A chest's cards come out one by one.
constexpr double kRevealSeconds = 3.5;
constexpr int kMostChests = 10;
constexpr int kMostShopChests = 4;
constexpr int kActors = 3;
constexpr int kCardsPerActor = 10;
constexpr double kSampleSeconds = 60;
// Screens that open with a fade.
constexpr double kFadeSeconds = 1;
// A big step that income pays within this long is saved for, rather than levels.
constexpr double kSaveSeconds = 180;
// One allowance for every kind of video: Answer, LevelActor, DailyChests and WatchDouble draw on
// the same videos_, which Visit sets back to 0.
constexpr int kVideosPerVisit = 4;
// Prestige only when the next site is further off than this much income.
constexpr double kPrestigeAfterSeconds = 600;
// The guide may point at one control this often in a row before the bot stops listening a while.
constexpr int kMostSameGuided = 40;
constexpr double kGuideQuietSeconds = 60;
constexpr int kMostLevelTaps = 30;
// Sites are numbered straight through the continents, so this has to equal continents times sites
// per continent, 3 * 5, for NextPrice to find its labels.
constexpr int kSites = 15;
constexpr int kContinents = 3;
constexpr int kSitesPerContinent = 5;

const std::string kSite = "MainView/Scroll View/Viewport/Content/";
const std::string kSide = "MainView/GroupButton/Side/";
const std::string kBar = "MainView/GroupBottom/";
const std::string kMap = "MapView/GroupMap/Map/";
const std::string kShop = "ShopView/Scroll View/Viewport/Content/";
const std::string kPopUp = "WindownBoxView";
const std::string kDismiss = kPopUp + "/picMask";
const std::string kLift = kSite + "GroupTop/GroupElevator/";
const std::string kStorehouse = kSite + "GroupTop/GroupWarehouse/";
const std::string kLevelUp = "LevelUpView/GroupBackGround/";
const std::string kManagers = "AdministratorsView/GroupBackGround/";
const std::string kObstacle = kSite + "GroupMine/GroupObs/";
const std::string kResearch = "ScienceCoinView/";
const std::string kExplore = "ExploreView/GroupView/";
const std::string kIncome = "MainView/GroupTop/GroupIdleGold/picBg/lblValue";

// A layer's row, by its place from the top; every path below it starts with a slash.
std::string Layer(int index) { return fmt::format("{}GroupMine/MineItem[{}]", kSite, index); }

std::string Close(const std::string& view) { return view + "/GroupBackGround/btnClose"; }

// The order is that of the sections in Bottleneck, whose index is compared with these.
enum Actor { kDiggers, kLiftActor, kStorehouseActor };

// The node of that name below `root`, depth first.
const engine::Node* FindBelow(const engine::Node& root, std::string_view name) {
  for (const engine::Node& child : root.Children()) {
    if (child.Name() == name) return &child;
    if (const engine::Node* found = FindBelow(child, name)) return found;
  }
  return nullptr;
}

// The first shown node of that name below `root`, nearest first.
const engine::Node* FindShownBelow(const engine::Node& root, std::string_view name) {
  std::vector<const engine::Node*> level = {&root};
  while (!level.empty()) {
    std::vector<const engine::Node*> next;
    for (const engine::Node* node : level) {
      for (const engine::Node& child : node->Children()) {
        // A hidden node hides what is below it, so its whole branch is left out.
        if (!child.IsVisible()) continue;
        if (child.Name() == name) return &child;
        next.push_back(&child);
      }
    }
    level = std::move(next);
  }
  return nullptr;
}

// "12.5K/s" is 12500.
std::optional<double> Rate(std::string text) {
  if (text.ends_with("/s")) text.resize(text.size() - 2);
  return ParseAmount(text);
}

}  // namespace

Player::Player(driver::Driver& game, Marks& marks) : screen_(game), marks_(marks) {}

Moment Player::Now() const {
  // Frames are the bot's clock, so timers and marks do not depend on how fast the machine runs. At
  // 60 steps a second, say, 5400 frames are 1.5 minutes.
  const auto frames = static_cast<double>(screen_.Game().GetEngine().GetWorld().FrameCount());
  return {.minutes = frames / engine::kStepsPerSecond / 60, .day = day_};
}

void Player::Visit(double seconds) {
  const double end = Now().minutes * 60 + seconds;
  videos_ = 0;
  last_purchase_ = Now().minutes * 60;
  // A bottleneck seen before the absence may have moved.
  last_bottleneck_look_ = -1e9;
  while (Now().minutes * 60 < end) {
    Tick();
    screen_.Game().Wait(kTickSeconds);
  }
  // Catches what the last tick brought about after its own look.
  Observe();
}

// One round of play. Observing and recording come before any early return, so a tick spent on a
// dialog or the guide is still sampled. The buying further down needs a main view with nothing
// over it, which is why it waits until there is nothing left to clear.
void Player::Tick() {
  Observe();
  Record();
  // A fade between screens takes no presses.
  if (screen_.Shown("LoadMask")) return;
  // The first of these that presses something ends the tick. The wait for a purchase keeps running
  // meanwhile and is measured at the next full tick.
  if (Answer() || FollowGuide() || CloseStray()) return;
  const double now = Now().minutes * 60;
  KeepWorking();
  bool bought = BuyLayer();
  // The call stands left of the || so that it runs even after an earlier purchase; the lines below
  // keep that order for the same reason.
  bought = HireManagers() || bought;
  if (now - last_map_ > kMapSeconds) {
    last_map_ = now;
    // Goes before Prestige because it renews next_price_, which Prestige weighs and Saving uses
    // below.
    bought = VisitMap() || bought;
    bought = Prestige() || bought;
  }
  if (now - last_chests_ > kChestSeconds) {
    last_chests_ = now;
    DailyChests();
    WatchDouble();
    OpenChests();
  }
  if (now - last_upgrades_ > kUpgradeSeconds) {
    last_upgrades_ = now;
    bought = Research() || bought;
    Expedition();
  }
  if (now - last_cards_ > kCardSeconds) {
    last_cards_ = now;
    // Bought before the cards are chosen, so that a card from this chest can be put to use in the
    // same round.
    bought = BuyChest() || bought;
    bought = UseCards() || bought;
  }
  const double gold = screen_.Gold();
  const std::optional<double> saving = Saving();
  // With 1000 gold and 800 to be kept for a layer, 200 are left for levels. If 1500 are being
  // saved for, the budget is -500 and no level is bought.
  const double budget = saving ? gold - *saving : gold;
  if (budget > 0) bought = LevelUp(budget) || bought;
  if (bought) marks_.Bought(Now());
  // A wait is a stretch in which nothing on the screen was affordable, not one of saving up.
  if (bought || Affordable()) last_purchase_ = Now().minutes * 60;
  marks_.Waited(Now().minutes * 60 - last_purchase_, Now());
}

bool Player::Answer() {
  if (screen_.Shown(kPopUp)) return screen_.Press(kDismiss);
  const std::string welcome = "OffLineRewardView/GroupOffLine/";
  if (screen_.Shown("OffLineRewardView")) {
    if (videos_ < kVideosPerVisit && screen_.Enabled(welcome + "btnVideo")) {
      ++videos_;
      return screen_.Press(welcome + "btnVideo");
    }
    return screen_.Press(welcome + "btnCollect");
  }
  if (screen_.Shown("DailyDiamondView")) {
    return screen_.Press("DailyDiamondView/GroupBackGround/btnYes") ||
           screen_.Press(Close("DailyDiamondView"));
  }
  if (screen_.Shown("DailyRewardView")) {
    const std::string collect = "DailyRewardView/GroupBackGround/GroupList/btnCollect";
    return (screen_.Enabled(collect) && screen_.Press(collect)) ||
           screen_.Press("DailyRewardView/picMask");
  }
  return false;
}

bool Player::CloseStray() {
  // Views that may stay open in normal play and are not to be closed.
  static const std::array<std::string_view, 4> kPlain = {"MainView", "TipsView", "Loading",
                                                         "MoneyAnimationView"};
  const engine::Node& root = driver::UiRoot(screen_.Game().GetEngine());
  std::vector<const engine::Node*> open;
  for (const engine::Node& view : root.Children()) {
    if (view.IsVisible() && std::ranges::find(kPlain, view.Name()) == kPlain.end()) {
      open.push_back(&view);
    }
  }
  // The last is on top, but a view may cover one that came later.
  for (auto view = open.rbegin(); view != open.rend(); ++view) {
    // The close button is tried before the mask. If neither press succeeds, the view beneath gets
    // its turn.
    for (const std::string_view exit : {"btnClose", "picMask"}) {
      const engine::Node* button = FindShownBelow(**view, exit);
      if (button && screen_.Press(button->Path(&root))) return true;
    }
  }
  return false;
}

bool Player::FollowGuide() {
  const double now = Now().minutes * 60;
  if (now < guide_quiet_until_) return false;
  const std::optional<std::string> pointed = driver::PointedPath(screen_.Game());
  if (!pointed || !screen_.Enabled(*pointed)) return false;
  // A control pointed at for the first time counts 0 and each repeat adds one, so 41 times in a
  // row pass; the next exceeds the limit of 40 and the guide is ignored for 60 seconds. This keeps
  // the bot from hanging on a control that does not react.
  same_guided_ = *pointed == last_guided_ ? same_guided_ + 1 : 0;
  last_guided_ = *pointed;
  if (same_guided_ > kMostSameGuided) {
    guide_quiet_until_ = now + kGuideQuietSeconds;
    same_guided_ = 0;
    return false;
  }
  const double before = screen_.Gold();
  if (!screen_.Press(*pointed)) return false;
  // Guided presses may cost gold; leaving that out would make the growth that Record works out too
  // small.
  Spent(before);
  return true;
}

void Player::KeepWorking() {
  const auto work = [this](const std::string& post, const std::string& seat,
                           const std::string& button) {
    // The plus on the seat means that no manager sits there, so the work has to be started by
    // hand.
    if (screen_.Shown(post + "btnAdmin/" + seat + "/picPlus")) screen_.Tap(button);
  };
  work(kLift, "picAdminBg", kLift + "ElevatorItem/btnWork");
  work(kStorehouse, "picAdminBg", kStorehouse + "btnWork");
  // Rows are numbered without gaps from the top, so the first index that is not found ends the
  // loop. The other loops over layers work alike.
  for (int layer = 0; screen_.Game().Find(Layer(layer)); ++layer) {
    work(Layer(layer) + "/GroupAdmin/", "btnAdminbg", Layer(layer) + "/GroupPoint/btnWork");
  }
  // Skills cost nothing and pay at once.
  for (const std::string& post : {kLift, kStorehouse}) {
    if (screen_.Enabled(post + "btnUseSkill")) screen_.Tap(post + "btnUseSkill");
  }
  for (int layer = 0; screen_.Game().Find(Layer(layer)); ++layer) {
    const std::string skill = Layer(layer) + "/GroupAdmin/btnUseSkill";
    if (screen_.Enabled(skill)) screen_.Tap(skill);
  }
}

bool Player::BuyLayer() {
  const double gold = screen_.Gold();
  if (screen_.Shown(kObstacle + "GroupTime/picUnlockBg")) {
    return screen_.Press(kObstacle + "GroupTime/picUnlockBg");
  }
  const std::string clear = kObstacle + "GroupTime/picRemoveObj/btnRemoveObs";
  if (screen_.Shown(clear)) {
    const auto price = screen_.Amount(kObstacle + "GroupTime/picRemoveObj/lblGoldValue");
    if (!price || *price > gold) return false;
    if (!screen_.Press(clear)) return false;
    Spent(gold);
    return true;
  }
  const std::string open = kObstacle + "GroupButton/btnGoldUnlock";
  if (!screen_.Shown(open)) return false;
  const auto price = screen_.Amount(open + "/lblGoldValue");
  if (!price || *price > gold) return false;
  if (!screen_.Press(open)) return false;
  Spent(gold);
  return true;
}

bool Player::HireManagers() {
  // A manager hired for the lift leaves the storehouse to the next tick, as the || stops there. In
  // the loop the call comes first, so each layer is tried in any case.
  bool hired = HireFor(kLift) || HireFor(kStorehouse);
  for (int layer = 0; screen_.Game().Find(Layer(layer)); ++layer) {
    hired = HireFor(Layer(layer) + "/GroupAdmin/") || hired;
  }
  return hired;
}

bool Player::HireFor(const std::string& post) {
  const bool top = post == kLift || post == kStorehouse;
  // The seat has one name at the two top posts and another in the layers. Without the plus there
  // is nobody to hire, and the dialog need not be opened.
  if (!screen_.Shown(post + "btnAdmin/" + (top ? "picAdminBg" : "btnAdminbg") + "/picPlus")) {
    return false;
  }
  const std::string hire = kManagers + "GroupIdle/btnCreateAdmin";
  const double before = screen_.Gold();
  if (!screen_.Press(post + "btnAdmin")) return false;
  bool hired = false;
  if (screen_.Enabled(hire)) {
    // The press alone proves nothing; a hire is counted only if the gold went down.
    hired = screen_.Press(hire) && screen_.Gold() < before;
  }
  screen_.Press(Close("AdministratorsView"));
  if (hired) Spent(before);
  return hired;
}

int Player::Bottleneck() {
  const double now = Now().minutes * 60;
  if (now - last_bottleneck_look_ < kBottleneckSeconds) return bottleneck_;
  // Set before the press, so that a failed look also waits ten seconds before the next, with the
  // old answer in use.
  last_bottleneck_look_ = now;
  if (!screen_.Press(kBar + "Right/btnMineOverView")) return bottleneck_;
  screen_.Game().Wait(kFadeSeconds);
  // A value that cannot be found or read stays 0 and so makes its section the bottleneck.
  std::array<double, 3> output = {0, 0, 0};
  if (const engine::Node* view = screen_.Game().Find("MineOverView")) {
    const std::array<std::string_view, 3> sections = {"Mine", "Elevator", "Warehouse"};
    for (std::size_t actor = 0; actor < sections.size(); ++actor) {
      const engine::Node* section = FindBelow(*view, sections[actor]);
      const engine::Node* value = section ? FindBelow(*section, "lblValue") : nullptr;
      if (value) {
        const std::string path = value->Path(&driver::UiRoot(screen_.Game().GetEngine()));
        output[actor] = Rate(screen_.Text(path)).value_or(0);
      }
    }
  }
  screen_.Press(Close("MineOverView"));
  // Outputs of 1200, 900 and 1500 give index 1, the lift. On a tie the earlier section wins.
  bottleneck_ = static_cast<int>(std::ranges::min_element(output) - output.begin());
  return bottleneck_;
}

bool Player::LevelUp(double budget) {
  // Until the first layer's diggers reach their tenth level no further layer is offered.
  if (!screen_.Shown(kObstacle + "GroupButton") && !screen_.Shown(kObstacle + "GroupTime"))
    return LevelActor(Layer(0) + "/btnLevelUp", budget);
  // The slowest of the three limits the whole site, so the levels go there; only for the diggers
  // is there a choice between layers.
  switch (Bottleneck()) {
    case kLiftActor:
      return LevelActor(kLift + "btnLevelUp", budget);
    case kStorehouseActor:
      return LevelActor(kStorehouse + "btnLevelUp", budget);
    default:
      break;
  }
  // The layer whose next level adds the most output for its price.
  int best = -1;
  double best_worth = 0;
  for (int layer = 0; screen_.Game().Find(Layer(layer)); ++layer) {
    if (!screen_.Press(Layer(layer) + "/btnLevelUp")) continue;
    // Set to one level, so that gain and price of the different layers can be compared.
    screen_.Press(kLevelUp + "GroupBottom/GorupLevel/lblLevel_1");
    const std::string total = kLevelUp + "GroupInfo/LevelUpItemValue/GroupValue/";
    const auto now = Rate(screen_.Text(total + "lblValue"));
    const auto next = Rate(screen_.Text(total + "lblAddValue"));
    const auto price = screen_.Amount(kLevelUp + "GroupBottom/GroupLevelUp/LevelGold/lblGoldValue");
    screen_.Press(Close("LevelUpView"));
    if (!now || !next || !price || *price <= 0) continue;
    // Going from 100 to 110 for 50 gold is worth 0.2, from 40 to 45 for 20 gold 0.25, so the
    // second layer wins. The price was checked to be above 0 for this division.
    const double worth = (*next - *now) / *price;
    if (best < 0 || worth > best_worth) {
      best = layer;
      best_worth = worth;
    }
  }
  return best >= 0 && LevelActor(Layer(best) + "/btnLevelUp", budget);
}

// Buys in big steps first, then smaller ones, until the budget or the taps run out. With a budget
// of 1000, where 50 levels cost 3000, the loop moves on to tens; at 400 and then 450 these leave
// 150, and single levels use up what they can of that. The price is read again before each tap
// because it changes with the level.
bool Player::LevelActor(const std::string& button, double budget) {
  if (!screen_.Press(button)) return false;
  const std::string level = kLevelUp + "GroupBottom/GroupLevelUp/btnLevel";
  const std::string price = kLevelUp + "GroupBottom/GroupLevelUp/LevelGold/lblGoldValue";
  bool bought = false;
  int taps = 0;
  for (const char* step : {"50", "10", "1"}) {
    screen_.Press(kLevelUp + "GroupBottom/GorupLevel/lblLevel_" + step);
    while (taps < kMostLevelTaps && screen_.Enabled(level)) {
      const auto cost = screen_.Amount(price);
      if (!cost || *cost > budget) break;
      const double before = screen_.Gold();
      if (!screen_.Press(level)) break;
      ++taps;
      // The budget follows the shown prices, not the gold, so income arriving between taps is not
      // spent.
      budget -= *cost;
      Spent(before);
      bought = true;
    }
  }
  // A video's free levels are taken while videos are left.
  const std::string video = kLevelUp + "GroupBottom/btnVideo";
  if (videos_ < kVideosPerVisit && screen_.Enabled(video) && screen_.Press(video)) ++videos_;
  screen_.Press(Close("LevelUpView"));
  return bought;
}

// Gold that is being saved still counts here, as only the buttons are asked and not the budget.
bool Player::Affordable() {
  // A level button shows arrows for the levels that the gold affords.
  const auto arrows = [this](const std::string& button) {
    return screen_.Shown(button + "/GroupArrow");
  };
  if (arrows(kLift + "btnLevelUp") || arrows(kStorehouse + "btnLevelUp")) return true;
  for (int layer = 0; screen_.Game().Find(Layer(layer)); ++layer) {
    if (arrows(Layer(layer) + "/btnLevelUp")) return true;
  }
  return false;
}

std::optional<double> Player::Saving() {
  const double gold = screen_.Gold();
  // The rate comes from the last sample Record took; before the first, only what the gold covers
  // already is considered.
  const double income = income_.empty() ? 0 : income_.back().gold_per_second;
  std::optional<double> saving;
  const auto consider = [&](std::optional<double> price) {
    // What can be bought now, or soon enough to save for.
    const bool soon = price && *price > gold - 1 && *price <= gold + income * kSaveSeconds;
    // With 1000 gold and 5 a second, prices up to 1000 + 5 * 180 = 1900 are saved for. Of several
    // the highest is kept, not their sum: 800 and 1500 give 1500.
    if (soon || (price && *price <= gold)) saving = std::max(saving.value_or(0), *price);
  };
  if (screen_.Shown(kObstacle + "GroupButton/btnGoldUnlock")) {
    consider(screen_.Amount(kObstacle + "GroupButton/btnGoldUnlock/lblGoldValue"));
  }
  if (screen_.Shown(kObstacle + "GroupTime/picRemoveObj")) {
    consider(screen_.Amount(kObstacle + "GroupTime/picRemoveObj/lblGoldValue"));
  }
  // The next site, as the map last showed it.
  consider(next_price_);
  return saving;
}

bool Player::VisitMap() {
  if (!screen_.Press(kBar + "Right/btnMap")) return false;
  screen_.Game().Wait(kFadeSeconds);
  bool bought = false;
  for (int site = 2; site <= kSites && !bought; ++site) {
    const std::string unlock = kMap + fmt::format("btnUnlock{}", site);
    if (screen_.Enabled(unlock)) {
      const double before = screen_.Gold();
      bought = screen_.Press(unlock);
      if (bought) Spent(before);
    }
  }
  for (int continent = 2; continent <= kContinents && !bought; ++continent) {
    const std::string unlock = kMap + fmt::format("GroupMainland{}/btnUnlock", continent);
    if (screen_.Enabled(unlock)) bought = screen_.Press(unlock);
  }
  if (bought) {
    screen_.Game().Wait(kFadeSeconds);
    return true;
  }
  // The labels are on the map, so the price has to be read while it is open; Saving uses it until
  // a later visit renews it.
  next_price_ = NextPrice();
  // Cards and research open once the site is deep enough; their locks say so.
  const auto unlock = [this](const std::string& island, const std::string& view) {
    if (!screen_.Press(kMap + island)) return;
    screen_.Game().Wait(kFadeSeconds);
    const std::string button = view + "/GroupLock/btnUnlock";
    if (screen_.Enabled(button)) screen_.Press(button);
    while (screen_.Shown(kPopUp)) screen_.Press(kDismiss);
    screen_.Press(view + "/btnClose");
  };
  if (!deepworks::PlayerPrefsTools::GetBool(deepworks::PlayerPrefsTools::OnRoleCardUnlock)) {
    unlock("btnRoleCard", "RoleCardView");
  }
  if (!deepworks::PlayerPrefsTools::GetBool(deepworks::PlayerPrefsTools::OnScienceCoinUnlock)) {
    unlock("btnScienceCoin", "ScienceCoinView");
  }
  screen_.Press("MapView/GroupTop/btnClose");
  screen_.Game().Wait(kFadeSeconds);
  return false;
}

std::optional<double> Player::NextPrice() {
  // The first site that is still for sale, or else the next continent.
  for (int site = 2; site <= kSites; ++site) {
    // The label counts within its continent while the unlock button uses the site's own number.
    // Site 8 gives (8 - 1) / 5 + 1 = 2 and (8 - 1) % 5 + 1 = 3, thus GroupMainland2/btnMine3.
    const std::string label =
        kMap + fmt::format("GroupMainland{}/btnMine{}/Text", (site - 1) / kSitesPerContinent + 1,
                           (site - 1) % kSitesPerContinent + 1);
    if (screen_.Shown(kMap + fmt::format("btnUnlock{}", site))) return screen_.Amount(label);
  }
  for (int continent = 2; continent <= kContinents; ++continent) {
    const std::string button = kMap + fmt::format("GroupMainland{}/btnUnlock", continent);
    if (screen_.Shown(button)) return screen_.Amount(button + "/lblUnlockGold");
  }
  return std::nullopt;
}

bool Player::Prestige() {
  const std::string open = kSide + "btnReset";
  if (!screen_.Shown(open)) return false;
  // A prestige starts the site afresh, which is worth it only while the next site is far off.
  const double income = income_.empty() ? 0 : income_.back().gold_per_second;
  // With 1000 gold and 5 a second the reach is 1000 + 5 * 600 = 4000: a next site at 3500 holds
  // the prestige back, one at 9000 does not. Without a known price nothing holds it back.
  if (next_price_ && *next_price_ <= screen_.Gold() + income * kPrestigeAfterSeconds) return false;
  if (!screen_.Press(open)) return false;
  const std::string restart = "RestartGameView/GroupBackGround/btnRestartGame";
  const bool done = screen_.Enabled(restart) && screen_.Press(restart);
  if (done) {
    while (screen_.Shown(kPopUp)) screen_.Press(kDismiss);
    screen_.Game().Wait(kFadeSeconds);
    return true;
  }
  screen_.Press(Close("RestartGameView"));
  return false;
}

bool Player::Research() {
  if (!deepworks::PlayerPrefsTools::GetBool(deepworks::PlayerPrefsTools::OnScienceCoinUnlock)) {
    return false;
  }
  if (!screen_.Press(kBar + "Right/btnMap")) return false;
  screen_.Game().Wait(kFadeSeconds);
  bool bought = false;
  if (screen_.Press(kMap + "btnScienceCoin")) {
    screen_.Game().Wait(kFadeSeconds);
    // A bought level changes the prices and opens the nodes after it, so each round looks again.
    while (BuyBestNode()) bought = true;
    screen_.Press(kResearch + "btnClose");
    screen_.Game().Wait(kFadeSeconds);
  }
  screen_.Press("MapView/GroupTop/btnClose");
  screen_.Game().Wait(kFadeSeconds);
  return bought;
}

std::optional<std::string> Player::BestNode() {
  const std::string bottom = kResearch + "GroupBottom/";
  std::optional<std::string> best;
  double best_worth = 0;
  for (int continent = 1; continent <= kContinents; ++continent) {
    // Each continent has a coin counter of its own, so a node is weighed only against what its own
    // tree can spend.
    const double held =
        screen_
            .Amount(kResearch +
                    fmt::format("GroupTop/GroupScienceCoin{}/picBg/lblValue", continent))
            .value_or(0);
    for (int node = 1; held >= 1 && node <= kNodesPerTree; ++node) {
      const std::string tile =
          kResearch + fmt::format("GroupScienceCoin/ScienceCoin/Branch{}/Node{}/picBg", continent,
                                  continent * 100 + node);
      // The press selects the node and the panel at the bottom then tells about it, so everything
      // below is read after it.
      if (!screen_.Shown(tile) || !screen_.Press(tile) || !screen_.Enabled(bottom + "btnUnlock")) {
        continue;
      }
      const auto price = screen_.Amount(bottom + "btnUnlock/lblSpend");
      if (!price || *price <= 0 || *price > held) continue;
      // A begun node tells what its next level adds; a new one what its first gives.
      const std::string gain = screen_.Shown(bottom + "lblNextLevel")
                                   ? screen_.Text(bottom + "lblNextLevel")
                                   : screen_.Text(bottom + "lblDes");
      // A gain of 10 for 4 coins gives 2.5, one of 6 for 2 coins gives 3, so the second is better.
      // Text without a number counts as no gain.
      const double worth = FirstNumber(gain).value_or(0) / *price;
      if (!best || worth > best_worth) {
        best = tile;
        best_worth = worth;
      }
    }
  }
  return best;
}

bool Player::BuyBestNode() {
  const std::optional<std::string> best = BestNode();
  // BestNode leaves the node it looked at last selected, so the best one has to be pressed again
  // before the purchase.
  if (!best || !screen_.Press(*best) || !screen_.Press(kResearch + "GroupBottom/btnUnlock")) {
    return false;
  }
  // Missing coins would offer diamonds instead; the bot declines.
  if (!screen_.Shown(kResearch + "GroupBuy")) return true;
  screen_.Press(kResearch + "GroupBuy/picMask");
  // Ends the loop in Research, which would otherwise pick the same node again.
  return false;
}

bool Player::Expedition() {
  if (!screen_.Press(kBar + "Right/btnMap")) return false;
  screen_.Game().Wait(kFadeSeconds);
  bool acted = false;
  if (screen_.Press(kMap + "btnExplore")) {
    screen_.Game().Wait(kFadeSeconds);
    if (screen_.Enabled(kExplore + "GroupLock/btnUnlock")) {
      screen_.Press(kExplore + "GroupLock/btnUnlock");
    }
    // Collecting comes before sending, so that a finished trip can be followed by a new one in the
    // same round.
    const std::string collect = kExplore + "GroupBottom/GroupNowExplore/btnCollect";
    if (screen_.Enabled(collect) && screen_.Press(collect)) {
      acted = true;
      // The rewards show one by one.
      for (int shown = 0; shown < kMostChests && screen_.Shown(kExplore + "WindownBoxView");
           ++shown) {
        screen_.Press(kExplore + "WindownBoxView/picMask");
      }
    }
    acted = SendLongest() || acted;
    screen_.Press(kExplore + "btnClose");
    screen_.Game().Wait(kFadeSeconds);
  }
  screen_.Press("MapView/GroupTop/btnClose");
  screen_.Game().Wait(kFadeSeconds);
  return acted;
}

bool Player::SendLongest() {
  const std::string choose = kExplore + "GroupBottom/GroupNoExplore/picBg/btnSelect";
  if (!screen_.Enabled(choose) || !screen_.Press(choose)) return false;
  // The longest trip brings the most, and the absences between visits are long.
  const std::string list = kExplore + "GroupList/Scroll View/Viewport/Content/";
  std::string best;
  double longest = 0;
  for (int offer = 0; screen_.Shown(list + fmt::format("ExploreSelectItem[{}]", offer)); ++offer) {
    const std::string item = list + fmt::format("ExploreSelectItem[{}]/", offer);
    const double time = ParseDuration(screen_.Text(item + "GroupTime/Slider/lblValue"));
    // An offer whose button is disabled is passed over, however long. Of equal trips the first
    // stays, and one with a time of 0 is never chosen.
    if (screen_.Enabled(item + "btnCollect") && time > longest) {
      best = item + "btnCollect";
      longest = time;
    }
  }
  const bool sent = !best.empty() && screen_.Press(best);
  if (screen_.Shown(kExplore + "GroupList")) screen_.Press(kExplore + "GroupList/btnClose");
  return sent;
}

bool Player::DailyChests() {
  if (!screen_.Press(kSide + "btnBoxReward")) return false;
  const std::string box = "DailyBoxView/GroupBackGround/";
  bool took = false;
  if (screen_.Enabled(box + "GroupFreeBox/btnFreeBox"))
    took = screen_.Press(box + "GroupFreeBox/btnFreeBox");
  while (screen_.Shown(kPopUp)) screen_.Press(kDismiss);
  // Boxes over the view are cleared first, as they would cover this button.
  if (videos_ < kVideosPerVisit && screen_.Enabled(box + "GroupVideoBox/btnVideo")) {
    ++videos_;
    took = screen_.Press(box + "GroupVideoBox/btnVideo") || took;
  }
  while (screen_.Shown(kPopUp)) screen_.Press(kDismiss);
  screen_.Press(Close("DailyBoxView"));
  return took;
}

bool Player::OpenChests() {
  if (!screen_.Press(kSide + "btnBox")) return false;
  screen_.Game().Wait(kFadeSeconds);
  const std::string chest = "OpenBoxView/GroupBottom/GroupBox/GroupBoxItem/btnBox";
  int opened = 0;
  for (; opened < kMostChests && screen_.Enabled(chest) && screen_.Press(chest); ++opened) {
    screen_.Game().Wait(kRevealSeconds);
    screen_.Press("OpenBoxView/GroupCard/btnCardClose");
  }
  screen_.Press("OpenBoxView/btnClose");
  screen_.Game().Wait(kFadeSeconds);
  // The cards screen follows a chest's cards.
  if (screen_.Press("RoleCardView/btnClose")) screen_.Game().Wait(kFadeSeconds);
  return opened > 0;
}

bool Player::BuyChest() {
  const double diamonds = screen_.Diamonds();
  if (!screen_.Press(kBar + "Left/btnShop")) return false;
  screen_.Game().Wait(kFadeSeconds);
  const std::string info = "ShopView/GroupBoxInfo/";
  const std::string buy = info + "GroupInfo/GroupInfo/GroupHave4/btnBuy";
  bool bought = false;
  // The rarest chest that the diamonds pay for; the list runs from the commonest.
  for (int chest = kMostShopChests - 1; chest >= 0 && !bought; --chest) {
    const std::string item =
        kShop + fmt::format("GroupBoxItem/GroupList/ShopBoxItem[{}]/btnBuy", chest);
    if (!screen_.Shown(item) || !screen_.Press(item)) continue;
    const auto price = screen_.Amount(buy + "/lblPrice");
    if (price && *price <= diamonds && screen_.Enabled(buy)) {
      bought = screen_.Press(buy);
    } else {
      screen_.Press(info + "picMask");
    }
  }
  // A failed press ends the loop too, so a box that cannot be pressed does not hold it.
  while (screen_.Shown(kPopUp) && screen_.Press(kDismiss)) {
  }
  // The cards screen follows a chest's cards.
  screen_.Game().Wait(kFadeSeconds);
  if (screen_.Press("RoleCardView/btnClose")) screen_.Game().Wait(kFadeSeconds);
  if (screen_.Press("ShopView/btnClose")) screen_.Game().Wait(kFadeSeconds);
  return bought;
}

bool Player::UseCards() {
  if (!deepworks::PlayerPrefsTools::GetBool(deepworks::PlayerPrefsTools::OnRoleCardUnlock)) {
    return false;
  }
  if (!screen_.Press(kBar + "Right/btnMap")) return false;
  screen_.Game().Wait(kFadeSeconds);
  bool changed = false;
  if (screen_.Press(kMap + "btnRoleCard")) {
    screen_.Game().Wait(kFadeSeconds);
    const std::string list = "RoleCardView/GroupInfo/GroupCard/CardList/";
    const std::string start = "RoleCardView/GroupBottom/btnStart";
    // For each actor in turn, the richest card that it holds: a higher number is a better card.
    for (int actor = 0; actor < kActors; ++actor) {
      // Going down from 10, the first card held is the best. With 7 and 4 held, 10 to 8 are passed
      // over and 7 is started; if 7 is already in use there is nothing to do.
      for (int card = kCardsPerActor; card >= 1; --card) {
        // A card that is not held shows a lock, and the one in use a mark.
        const std::string face = list + fmt::format("RoleCardItem{}/", card);
        if (!screen_.Shown(face + "btnSelect") || screen_.Shown(face + "picLock")) continue;
        if (screen_.Shown(face + "picSelect")) break;
        screen_.Press(face + "btnSelect");
        if (screen_.Enabled(start)) changed = screen_.Press(start) || changed;
        break;
      }
      screen_.Press("RoleCardView/btnCloseBottom");
      // Turns to the next actor's cards, so it is needed even when nothing was changed.
      screen_.Press("RoleCardView/GroupInfo/GroupButton/btnRight");
    }
    screen_.Press("RoleCardView/btnClose");
  }
  screen_.Press("MapView/GroupTop/btnClose");
  screen_.Game().Wait(kFadeSeconds);
  return changed;
}

bool Player::WatchDouble() {
  if (videos_ >= kVideosPerVisit || !screen_.Press(kBar + "btnDouble")) return false;
  const std::string video = "DoubleView/GroupBackGround/btnVideo";
  bool watched = false;
  if (screen_.Enabled(video)) {
    ++videos_;
    watched = screen_.Press(video);
  }
  while (screen_.Shown(kPopUp)) screen_.Press(kDismiss);
  screen_.Press(Close("DoubleView"));
  return watched;
}

// Going from 500 gold to 380 adds 120. Income can outrun a cheap purchase, and the sum must not
// shrink then, so nothing less than 0 is added.
void Player::Spent(double before) { spent_ += std::max(0.0, before - screen_.Gold()); }

void Player::Record() {
  const double now = Now().minutes * 60;
  if (now - last_sample_ < kSampleSeconds) return;
  const double gold = screen_.Gold();
  // A last sample far below zero means there was none yet; then only the starting values are
  // stored.
  if (last_sample_ > -1e8 && now > last_sample_) {
    // The top bar shows the income once there is one; before that the counter's growth tells it.
    const double growth = std::max(0.0, (gold - sample_gold_ + spent_) / (now - last_sample_));
    // The growth stands in when the bar gives no rate. Gold that fell from 1000 to 900 in 60
    // seconds, with 400 spent, grew by (900 - 1000 + 400) / 60 = 5 a second.
    const double rate = Rate(screen_.Text(kIncome)).value_or(growth);
    income_.push_back({.minutes = now / 60,
                       .day = day_,
                       .site = deepworks::GameTools::NowMineId(),
                       .gold = gold,
                       .gold_per_second = rate});
  }
  last_sample_ = now;
  sample_gold_ = gold;
  // Spending belongs to one interval only; carried over it would be added twice.
  spent_ = 0;
}

void Player::Observe() {
  // Nothing is judged outside a running game with its main view, so the marks wait until both are
  // there.
  if (!deepworks::GameManager::Instance().IsPlaying() || !screen_.Shown("MainView")) return;
  const double gold = screen_.Gold();
  // A negative value means not yet set. The reference follows the gold down: after 100 is spent
  // down to 40, a reading of 45 counts as a sale, as 45 is above 40.
  if (first_gold_ < 0 || gold < first_gold_) first_gold_ = gold;
  sold_ = sold_ || gold > first_gold_;

  Reached reached{.sold = sold_};
  for (const ActorType type :
       {ActorType::MiningArea, ActorType::ElevatorWorker, ActorType::WarehouseWorker}) {
    const deepworks::Actor* actor = deepworks::GameTools::GetNowActor(type);
    if (actor && !actor->ListAdmin().empty()) ++reached.managed_actors;
  }
  // The default of 1 is cleared because the loop counts site 1 as well.
  reached.sites = 0;
  for (int id = 1; id <= kSites; ++id) {
    const deepworks::MineDataItem* site = deepworks::GameTools::GetMineByID(id);
    if (!site || !site->IsUnlock()) continue;
    ++reached.sites;
    reached.deepest_layer = std::max(reached.deepest_layer, site->NowLayerCount());
    reached.prestige =
        reached.prestige || deepworks::Playerinfo::Instance().GetResetGameCount(id) > 0;
  }
  reached.continents = 0;
  for (int id = 1; id <= kContinents; ++id) {
    const deepworks::MainlandDataItem* continent = deepworks::GameTools::GetMainlandByID(id);
    if (continent && continent->IsUnlock()) ++reached.continents;
  }
  reached.cards =
      deepworks::PlayerPrefsTools::GetBool(deepworks::PlayerPrefsTools::OnRoleCardUnlock);
  reached.research =
      deepworks::PlayerPrefsTools::GetBool(deepworks::PlayerPrefsTools::OnScienceCoinUnlock);
  marks_.Update(reached, Now());
}

}  // namespace bot
