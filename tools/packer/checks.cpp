/*
 * Checks the hand-written tables against each other, against fixed ids and against the limits of
 * the screens. CheckAll looks at whole columns first, then at the rows and counts that must exist,
 * and last calls the Check overload for the type of each row. These name a column with At, which
 * gives a Cell tied to the row's place, and state their demands on it. A failed demand is refused
 * in the shared Sources and checking goes on, so one run can report several mistakes.
 */
#include "packer/checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>

#include "data/cells.h"
#include "data/fixed_ids.h"
#include "data/types.h"
#include "services/store/offers.h"

namespace packer {
namespace {

using namespace deepworks;

// What the screens have room for.
constexpr int kMainlands = 3;
constexpr int kMinesPerMainland = 5;
constexpr int kCardSlots = 10;
constexpr int kOfferRewardRows = 7;
constexpr int kChanceLines = 1;
constexpr int kGuaranteedLines = 2;

// The rows that the game's constants name.
constexpr std::array kDailyChests = {2001, 2002, 2004};
constexpr int kDailyBooster = 3001;
constexpr std::array kResearchCoins = {4003, 4004, 4005};
constexpr std::array kGifts = {offer::kLimitedTimeGift, offer::kDiamondGift,
                               offer::kBoosterGift,     offer::kChestGift,
                               offer::kRewardBoxGift,   offer::kResearchGift};

// Marks the item or the count of an expedition's reward as drawn.
constexpr int kLeftToChance = -1;

// The comparison is exact: a probability of 0.99 makes a chance line.
bool IsGuaranteed(const BoxOdds& line) { return line.probability == 1; }

class Checker {
 public:
  Checker(const WrittenTables& tables, Sources& sources) : tables_(tables), sources_(sources) {}

  void CheckAll() {
    // These are the tables where an ID stands for one row. Tables numbered from 1 need no such
    // check, as the counting already rules out repeats, and in the stepped tables several rows may
    // share an owner's ID.
    CheckIds<Administrators_Item, RoleCard_Item, Shop_Item, Shop_Config, Shop_Point,
             StrengthenItem_Item, BoxItem_Item, BoxItemResult_Item, Item_Item, Explore_Item,
             Language_Config>();
    CheckNumbering(&MineLayerInfo_Item::Layer, "Layer");
    CheckNumbering(&DailyReward_Item::Day, "Day");
    CheckNumbering(&Mine_Item::ID, "ID");
    CheckNumbering(&Mainland_Item::ID, "ID");
    CheckSteps(&ResetGame_Item::MineID, &ResetGame_Item::ResetCount, "ResetCount");
    CheckSteps(&RoleCardLevel_Item::ID, &RoleCardLevel_Item::Level, "Level");
    CheckSteps(&ScienceCoin_Item::ID, &ScienceCoin_Item::Level, "Level");
    CheckUnique(&Language_Config::EnumIndex, "EnumIndex");
    CheckRequiredRows();
    // Each type in this list needs a Check overload below. MineLayerInfo_Item, Shop_Point,
    // StrengthenItem_Item and Item_Item are not in it, as they have no overload and serve here as
    // targets of references.
    CheckRows<Mine_Item, Mainland_Item, ResetGame_Item, Administrators_Item, RoleCard_Item,
              RoleCardLevel_Item, ScienceCoin_Item, Shop_Item, Shop_Config, BoxItem_Item,
              BoxItemResult_Item, DailyReward_Item, Explore_Item, Language_Config>();
  }

 private:
  // A column of the row that is being checked.
  struct Cell {
    void Require(bool holds, std::string_view reason) const {
      if (!holds) checker.sources_.Refuse(place, column, reason);
    }

    // The bound is the last enumerator as the caller names it, so a value added to the enum after
    // that one stays refused until the calls name the new last one.
    template <typename Enum>
    void RequireUpTo(Enum last, int value) const {
      const int most = static_cast<int>(last);
      Require(value >= 0 && value <= most, fmt::format("{} is not from 0 to {}", value, most));
    }

    // The key is ID unless the caller gives another column, as for the mine layers, which are
    // looked up by Layer.
    template <typename Row>
    void RequireRow(int id, int Row::*key = &Row::ID) const {
      Require(checker.Count(key, id) > 0, fmt::format("{} has no row {}", Row::data_file, id));
    }

    // The item of a reward, for the kinds that have a table.
    void RequireReward(int kind, int item) const {
      // A kind out of range is refused here and then matches none of the kinds below, so it gives
      // a single refusal. The other kinds within the range pass with any item.
      RequireUpTo(RewardType::StrengthenItem, kind);
      if (RewardType{kind} == RewardType::Box) RequireRow<BoxItem_Item>(item);
      if (RewardType{kind} == RewardType::ScienceCoin) RequireRow<Item_Item>(item);
      if (RewardType{kind} == RewardType::StrengthenItem) RequireRow<StrengthenItem_Item>(item);
    }

    // The list type follows from the parser that is passed in. A malformed text is refused and
    // gives an empty list, so the callers' loops run over nothing and need no test of their own.
    template <typename List>
    List Parse(std::optional<List> (*parse)(std::string_view), std::string_view text) const {
      const std::optional<List> list = parse(text);
      Require(list.has_value(), fmt::format("\"{}\" is a malformed list", text));
      return list.value_or(List());
    }

    Checker& checker;
    Place place;
    std::string_view column;
  };

  template <typename Row>
  const std::vector<Row>& Rows() const {
    return std::get<Sheet<Row>>(tables_).rows;
  }

  template <typename Row>
  int Count(int Row::*column, int value) const {
    return std::ranges::count(Rows<Row>(), value, column);
  }

  template <typename Row>
  Cell At(const Row& row, std::string_view column) {
    return {*this, std::get<Sheet<Row>>(tables_).PlaceOf(row), column};
  }

  // A row that is missing is reported at the end of its table.
  template <typename Row>
  Cell AtEnd() {
    return At(Rows<Row>().back(), "ID");
  }

  // The first row with a value passes and only its repeats are refused: of the ids 7, 7, 7 the
  // second and the third.
  template <typename Row>
  void CheckUnique(int Row::*key, std::string_view column) {
    std::set<int> seen;
    for (const Row& row : Rows<Row>()) {
      At(row, column)
          .Require(seen.insert(row.*key).second, fmt::format("{} is repeated", row.*key));
    }
  }

  template <typename... Row>
  void CheckIds() {
    (CheckUnique(&Row::ID, "ID"), ...);
  }

  // The count follows the position, whatever the row holds, so 1, 2, 9, 4 refuses only the 9. A
  // row left out, as in 1, 2, 4, 5, refuses all that follow the gap.
  template <typename Row>
  void CheckNumbering(int Row::*key, std::string_view column) {
    int next = 1;
    for (const Row& row : Rows<Row>()) {
      At(row, column).Require(row.*key == next, fmt::format("must be {}, counting from 1", next));
      ++next;
    }
  }

  // The rows of each owner are numbered from 0.
  template <typename Row>
  void CheckSteps(int Row::*owner, int Row::*step, std::string_view column) {
    // An owner seen for the first time starts at 0, and each has its own count, so the rows of
    // several owners may be mixed. Owners 5, 6, 5 need the steps 0, 0, 1.
    std::map<int, int> counts;
    for (const Row& row : Rows<Row>()) {
      const int next = counts[row.*owner]++;
      At(row, column).Require(row.*step == next, fmt::format("must be {}, counting from 0", next));
    }
  }

  template <typename Row>
  void RequireCount(int count) {
    AtEnd<Row>().Require(std::ssize(Rows<Row>()) == count,
                         fmt::format("the map needs exactly {} rows", count));
  }

  template <typename Row>
  void RequireId(int id) {
    AtEnd<Row>().template RequireRow<Row>(id);
  }

  // The counts must be exact, since the checks of Mine_Item and Mainland_Item work out from a
  // row's position which sites belong to which continent: 3 mainlands with 5 sites each make 15
  // rows.
  void CheckRequiredRows() {
    RequireCount<Mainland_Item>(kMainlands);
    RequireCount<Mine_Item>(kMainlands * kMinesPerMainland);
    for (const int id : kStarterCards) RequireId<RoleCard_Item>(id);
    for (const int id : kDailyChests) RequireId<BoxItem_Item>(id);
    RequireId<StrengthenItem_Item>(kDailyBooster);
    for (const int id : kResearchCoins) RequireId<Item_Item>(id);
    for (int id = 1; id <= offer::kLastDiamondPack; ++id) RequireId<Shop_Config>(id);
    for (const int id : kGifts) RequireId<Shop_Config>(id);
    RequireId<BoxItemResult_Item>(kGuideBoxResultId);
    RequireId<Explore_Item>(kGuideExploreId);
  }

  // Passes each row by reference into its own table. Some of the overloads find the row's position
  // from its address, which would fail with a copy.
  template <typename... Row>
  void CheckRows() {
    (std::ranges::for_each(Rows<Row>(), [this](const Row& row) { Check(row); }), ...);
  }

  void Check(const Mine_Item& mine) {
    // The whole division groups the sites by position: rows 0 to 4 give continent 1, rows 5 to 9
    // give continent 2.
    const auto mainland =
        static_cast<int>(&mine - Rows<Mine_Item>().data()) / kMinesPerMainland + 1;
    At(mine, "UseCurrency")
        .Require(mine.UseCurrency == mainland,
                 fmt::format("the map shows this site on continent {}", mainland));
    At(mine, "MineLayer").RequireRow(mine.MineLayer, &MineLayerInfo_Item::Layer);
    At(mine, "ID").RequireRow(mine.ID, &ResetGame_Item::MineID);
  }

  void Check(const Mainland_Item& mainland) {
    // For the second mainland before is 1, so its list must be 6,7,8,9,10 in just this order. A
    // malformed text parses to no value, which equals no list, so it is refused by the same
    // comparison.
    std::vector<int> own(kMinesPerMainland);
    const auto before = static_cast<int>(&mainland - Rows<Mainland_Item>().data());
    std::iota(own.begin(), own.end(), before * kMinesPerMainland + 1);
    const Cell mines = At(mainland, "MineID");
    mines.Require(ParseIntegers(mainland.MineID) == own,
                  fmt::format("must be \"{}\"", fmt::join(own, ",")));
    At(mainland, "UnlockCurrency").RequireRow<Mainland_Item>(mainland.UnlockCurrency);
  }

  void Check(const ResetGame_Item& step) { At(step, "MineID").RequireRow<Mine_Item>(step.MineID); }

  void Check(const Administrators_Item& admin) {
    At(admin, "SkillType").RequireUpTo(SkillType::WorkerAbility, admin.SkillType);
    At(admin, "AdminLevel").RequireUpTo(AdminLevel::Implement, admin.AdminLevel);
    At(admin, "ActorType").RequireUpTo(ActorType::WarehouseWorker, admin.ActorType);
  }

  void Check(const RoleCard_Item& card) {
    At(card, "Quality").RequireUpTo(GradeType::Legend, card.Quality);
    At(card, "Actor").RequireUpTo(ActorType::WarehouseWorker, card.Actor);
    // Counts the cards of the same actor that stand above this one. The tenth card has 9 before it
    // and passes; the eleventh has 10, and the refusal falls on it and on those after it.
    const auto before =
        std::ranges::count(Rows<RoleCard_Item>().data(), &card, card.Actor, &RoleCard_Item::Actor);
    At(card, "Actor")
        .Require(before < kCardSlots, fmt::format("an actor has at most {} cards", kCardSlots));
    At(card, "ID").RequireRow<RoleCardLevel_Item>(card.ID);
  }

  void Check(const RoleCardLevel_Item& level) {
    // Together with the ID check of RoleCard_Item this holds both ways: a card needs at least one
    // level, and a level needs its card.
    At(level, "ID").RequireRow<RoleCard_Item>(level.ID);
    At(level, "SkillType").RequireUpTo(SkillType::WorkerAbility, level.SkillType);
    // Both -1 and 0 are accepted without a lookup; another value must be the ID of a mainland.
    if (level.AdditionalRound != -1 && level.AdditionalRound != 0) {
      At(level, "AdditionalRound").RequireRow<Mainland_Item>(level.AdditionalRound);
    }
  }

  void Check(const ScienceCoin_Item& step) {
    At(step, "ActionType").RequireUpTo(ScienceCoinActionType::AdmiLevelUpSpend, step.ActionType);
    const Cell mines = At(step, "ActionRound");
    for (const int id : mines.Parse(ParseIntegers, step.ActionRound)) {
      mines.RequireRow<Mine_Item>(id);
    }
    const Cell actors = At(step, "ActionActor");
    for (const int actor : actors.Parse(ParseIntegers, step.ActionActor)) {
      actors.RequireUpTo(ActorType::WarehouseWorker, actor);
    }
    // 0 is accepted as no reference; another value must be an ID in this same table.
    if (step.PrepositionID != 0) {
      At(step, "PrepositionID").RequireRow<ScienceCoin_Item>(step.PrepositionID);
    }
  }

  void Check(const Shop_Item& entry) {
    At(entry, "ShopType").RequireUpTo(ShopType::ScienceCoinItem, entry.ShopType);
    const Cell item = At(entry, "ItemID");
    const ShopType section{entry.ShopType};
    // In the other sections of the shop the item is not looked up.
    if (section == ShopType::StrengthenItem) item.RequireRow<StrengthenItem_Item>(entry.ItemID);
    if (section == ShopType::BoxItem) item.RequireRow<BoxItem_Item>(entry.ItemID);
  }

  void Check(const Shop_Config& offer) {
    At(offer, "pointID").RequireRow<Shop_Point>(offer.pointID);
    const Cell cell = At(offer, "Reward");
    const std::vector<OfferReward> rewards = cell.Parse(ParseOfferRewards, offer.Reward);
    cell.Require(std::ssize(rewards) <= kOfferRewardRows,
                 fmt::format("an offer has at most {} rewards", kOfferRewardRows));
    for (const OfferReward& reward : rewards) {
      cell.RequireReward(static_cast<int>(reward.rewardType), reward.itemId);
    }
  }

  static std::vector<BoxOdds> ParseOdds(const Cell& cell, std::string_view text) {
    // The game passes over such a piece in silence, which would hide a slip of the pen.
    for (const std::string_view piece : engine::Split(text, ';')) {
      // Two commas make three fields. An empty piece is let through, such as the one after a
      // closing semicolon.
      cell.Require(piece.empty() || std::ranges::count(piece, ',') == 2,
                   fmt::format("\"{}\" does not have three fields", piece));
    }
    std::vector<BoxOdds> lines = cell.Parse(ParseBoxOdds, text);
    for (const BoxOdds& line : lines) {
      cell.RequireUpTo(GradeType::Legend, static_cast<int>(line.cardType));
    }
    return lines;
  }

  void Check(const BoxItem_Item& box) {
    At(box, "BoxType").RequireUpTo(GradeType::Legend, box.BoxType);

    const Cell odds = At(box, "BoxInfo");
    // A set, since a grade may have several lines. Lines of the grades 0, 0 and 2 make two grades:
    // each needs a card of that grade, and CellCount must be at least 2.
    std::set<int> grades;
    for (const BoxOdds& line : ParseOdds(odds, box.BoxInfo)) {
      grades.insert(static_cast<int>(line.cardType));
    }
    for (const int grade : grades) {
      odds.Require(Count(&RoleCard_Item::Quality, grade) > 0,
                   fmt::format("no card has grade {}", grade));
    }
    At(box, "CellCount")
        .Require(box.CellCount >= std::ssize(grades),
                 fmt::format("must be at least {}, the grades in BoxInfo", grades.size()));

    const Cell shown = At(box, "BoxDes");
    const std::vector<BoxOdds> lines = ParseOdds(shown, box.BoxDes);
    // Each kind of line has its own limit, so room left by one does not help the other: two
    // guaranteed lines and one chance line pass, while two chance lines are refused even on their
    // own.
    const auto guaranteed = std::ranges::count_if(lines, IsGuaranteed);
    shown.Require(guaranteed <= kGuaranteedLines && std::ssize(lines) - guaranteed <= kChanceLines,
                  fmt::format("the panel shows at most {} chance and {} guaranteed lines",
                              kChanceLines, kGuaranteedLines));
  }

  void Check(const BoxItemResult_Item& result) {
    At(result, "BoxType").RequireUpTo(GradeType::Legend, result.BoxType);
    const Cell cards = At(result, "BoxInfo");
    for (const auto& [card, copies] : cards.Parse(ParseCardCopies, result.BoxInfo)) {
      cards.RequireRow<RoleCard_Item>(card);
    }
  }

  void Check(const DailyReward_Item& day) {
    At(day, "RewardItemID").RequireReward(day.RewardType, day.RewardItemID);
  }

  // Whether anything can be drawn from the rewards.
  static bool CheckDraw(const Cell& cell, const std::vector<WeightedReward>& rewards) {
    // Rewards of weight 0 are checked too, although they do not make the list drawable.
    for (const WeightedReward& reward : rewards) cell.RequireReward(reward.ItemType, reward.ItemID);
    // An empty list gives false, and so does a malformed text, which Parse has turned into one.
    return std::ranges::any_of(rewards, [](const auto& reward) { return reward.Weight > 0; });
  }

  void Check(const Explore_Item& trip) {
    At(trip, "Level").RequireUpTo(GradeType::Legend, trip.Level);

    const Cell weights = At(trip, "RewardWeight");
    // Holds one entry per group, in order: the group at a position serves the reward at the same
    // position in RewardItem.
    std::vector<bool> drawable;
    for (const auto& group : weights.Parse(ParseWeightedGroups, trip.RewardWeight)) {
      drawable.push_back(CheckDraw(weights, group));
    }

    const Cell fixed = At(trip, "RewardItem");
    int slot = 0;
    for (const auto& [kind, item, count] : fixed.Parse(ParseRewardTriples, trip.RewardItem)) {
      if (item != kLeftToChance) fixed.RequireReward(kind, item);
      if (item == kLeftToChance || count == kLeftToChance) {
        // The bound is tested first, so that drawable is not read past its end. An item left to
        // chance needs a group with a positive weight. Where only the count is left to chance, as
        // with item 2001 and count -1, the group must exist but its weights do not matter.
        weights.Require(slot < std::ssize(drawable) && (drawable[slot] || item != kLeftToChance),
                        fmt::format("reward {} has nothing to be drawn from", slot + 1));
      }
      ++slot;
    }

    const Cell extra = At(trip, "RoundRewardWeight");
    const bool can_draw =
        CheckDraw(extra, extra.Parse(ParseWeightedRewards, trip.RoundRewardWeight));
    // By now slot is the number of rewards in RewardItem. With 3 of them a RewardCount of 3 needs
    // nothing more, while 4 needs a positive weight among the extra rewards.
    extra.Require(can_draw || trip.RewardCount <= slot,
                  fmt::format("reward {} has nothing to be drawn from", slot + 1));
  }

  void Check(const Language_Config& language) {
    At(language, "EnumIndex").RequireUpTo(LanguageType::Russian, language.EnumIndex);
  }

  // Both are held by reference and must outlive the checker, which CheckTables keeps for one call
  // only.
  const WrittenTables& tables_;
  Sources& sources_;
};

}  // namespace

void CheckTables(const WrittenTables& tables, Sources& sources) {
  Checker(tables, sources).CheckAll();
}

}  // namespace packer
