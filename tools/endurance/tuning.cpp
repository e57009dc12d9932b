#include "endurance/tuning.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "endurance/dice.h"

namespace endurance {
namespace {

// In the order of the game's own document.
using Json = nlohmann::ordered_json;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr std::uint64_t kDocumentEvery = 3;
// Keeps the document's draws apart from those of the actions, which the same seed chooses.
constexpr std::uint64_t kDocumentStream = 0x9e37'79b9'7f4a'7c15;
// A huge list, which a document served in full stays well within the web's 1 MiB for.
constexpr double kLeastHuge = 1000;
constexpr double kMostHuge = 3000;

// The kinds of reward of a chest's step, and the items that the tables have of the last three.
constexpr int kKinds = 6;
constexpr int kChestKind = 2;
constexpr int kCoinKind = 4;
constexpr int kBoosterKind = 5;
constexpr std::array kChests = {2001, 2002, 2003, 2004};
constexpr std::array kCoins = {4003, 4004, 4005};
constexpr std::array kBoosters = {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009};
constexpr std::array<std::string_view, 14> kMalformedDays = {
    "",        ";",       "1,0",
    "1,0,x",   "1,0,5,9", "x",
    "1,,5",    "1;0;5",   "1,0,2147483648",
    "1.5,0,3", " 1,0,5",  "1,0,5;;2,2001,1",
    "-,0,1",   "1,0,5;"};

int Clamped(std::int64_t number) {
  return static_cast<int>(std::clamp<std::int64_t>(number, kLeast, kMost));
}

class Drawer {
 public:
  explicit Drawer(std::uint64_t seed) : dice_(seed ^ kDocumentStream) {}

  std::string Document() {
    // Some documents hold most keys, others few, which shows what one of them does alone.
    present_ = std::array{0.2, 0.5, 0.8}[dice_.Below(3)];
    Json document = Json::object();
    for (const char* key : {"NowExploreDataVideoTime", "ExploreCount", "ShowFlyRewardOpenLayer"}) {
      MaybeNumber(document, key);
    }
    MaybeNumbers(document, "ShowFlyRewardTime", 2);
    MaybeNumbers(document, "DailyBoxVideoCountArray", 4);
    for (const char* key : {"RefreshAdminCDOpenMineLayer", "VideoLevelUpOpenLayer",
                            "CheckVideoLevelUpTime", "VideoLevelUpCD"}) {
      MaybeNumber(document, key);
    }
    if (Present()) Bands(document);
    MaybeNumber(document, "MineVideoMaxLevelUp");
    MaybeNumbers(document, "MineVideoMaxLevelUp_", 3);
    MaybeNumbers(document, "MineVideoMinLevelUp", 3);
    MaybeNumbers(document, "MineVideoMinLevelUp_", 3);
    MaybeNumber(document, "DoubleRewardVideoDiamond");
    if (Present()) document["DailyBoxRewardArray"] = Days();
    MaybeNumber(document, "DoubleRewardVideoDiamondRefreshTime");
    return document.dump();
  }

 private:
  bool Present() { return dice_.Chance(present_); }

  int Number() {
    switch (dice_.Below(10)) {
      case 0:
        return 0;
      case 1:
        return 1;
      case 2:
        return -1;
      case 3:
        return kMost;
      case 4:
        return kLeast;
      case 5:
        // Where a sum with a level overflows.
        return kMost - static_cast<int>(dice_.Below(16));
      case 6:
        return -static_cast<int>(dice_.LogBetween(2, 1e9));
      case 7:
      case 8:
        // Such as the game might be served.
        return static_cast<int>(dice_.LogBetween(2, 1e5));
      default:
        return static_cast<int>(static_cast<std::int64_t>(dice_.Below(1ULL << 32)) + kLeast);
    }
  }

  // None, one, the length that the game reads, one either side of it, or thousands.
  std::size_t Length(std::size_t read, bool huge = true) {
    switch (dice_.Below(huge ? 7 : 6)) {
      case 0:
        return 0;
      case 1:
        return 1;
      case 2:
        return read - 1;
      case 3:
        return read + 1;
      case 4:
      case 5:
        return read;
      default:
        return static_cast<std::size_t>(dice_.LogBetween(kLeastHuge, kMostHuge));
    }
  }

  void MaybeNumber(Json& document, const char* key) {
    if (Present()) document[key] = Number();
  }

  void MaybeNumbers(Json& document, const char* key, std::size_t read) {
    if (!Present()) return;
    Json list = Json::array();
    for (std::size_t i = Length(read); i > 0; --i) list.push_back(Number());
    document[key] = std::move(list);
  }

  // The four lists of the level bands, from bands that are ordinary, overlap the one before, are
  // reversed, open above or extreme throughout. Sometimes one of the lists is absent, shorter or
  // longer than the others, or the first comes alone.
  void Bands(Json& document) {
    constexpr std::array<const char*, 4> kKeys = {"DicVideoLevelUpMinKey", "DicVideoLevelUpMaxKey",
                                                  "DicVideoLevelUpMinValue",
                                                  "DicVideoLevelUpMaxValue"};
    std::array<Json, 4> lists = {Json::array(), Json::array(), Json::array(), Json::array()};
    std::array<int, 4> band = {0, 301, 3, 5};
    for (std::size_t i = Length(3); i > 0; --i) {
      band = Band(band);
      for (std::size_t list = 0; list < lists.size(); ++list) lists[list].push_back(band[list]);
    }
    if (dice_.Chance(0.1)) {
      document[kKeys[0]] = lists[0];
      return;
    }
    std::optional<std::size_t> odd;
    if (dice_.Chance(0.25)) odd = dice_.Below(lists.size());
    for (std::size_t list = 0; list < lists.size(); ++list) {
      if (list != odd) {
        document[kKeys[list]] = lists[list];
        continue;
      }
      switch (dice_.Below(3)) {
        case 0:
          break;
        case 1:
          if (!lists[list].empty()) lists[list].erase(lists[list].size() - 1);
          document[kKeys[list]] = lists[list];
          break;
        default:
          lists[list].push_back(Number());
          document[kKeys[list]] = lists[list];
      }
    }
  }

  // Lower level, upper level, least and most levels offered.
  std::array<int, 4> Band(const std::array<int, 4>& before) {
    const auto small = [this](double most) { return static_cast<int>(dice_.LogBetween(1, most)); };
    const int from = small(1000) - 1;
    const int least = small(10);
    switch (dice_.Below(5)) {
      case 0:
        return {from, from + small(500) + 1, least, least + small(5) - 1};
      case 1:
        return {Clamped(std::int64_t{before[0]} - small(100)),
                Clamped(std::int64_t{before[1]} + small(100)), least, least + small(5) - 1};
      case 2:
        return {from + small(500), from, least + small(5), least};
      case 3:
        return {from, -1, least, least + small(5) - 1};
      default:
        return {Number(), Number(), Number(), Number()};
    }
  }

  // Thousands of days have no day of thousands of steps.
  Json Days() {
    Json days = Json::array();
    const std::size_t count = Length(4);
    for (std::size_t i = count; i > 0; --i) days.push_back(Day(count < kLeastHuge));
    return days;
  }

  std::string Day(bool huge) {
    if (dice_.Chance(0.05)) return std::string(kMalformedDays[dice_.Below(kMalformedDays.size())]);
    std::vector<std::string> steps;
    for (std::size_t i = Length(6, huge); i > 0; --i) steps.push_back(Step());
    return fmt::format("{}", fmt::join(steps, ";"));
  }

  // "kind,item,count": mostly of a kind that the game knows, with an item that the tables have.
  std::string Step() {
    int kind = static_cast<int>(dice_.Below(kKinds));
    if (dice_.Chance(0.05)) kind = dice_.Chance(0.5) ? Number() : kKinds;
    int item = 0;
    if (kind == kChestKind) item = kChests[dice_.Below(kChests.size())];
    if (kind == kCoinKind) item = kCoins[dice_.Below(kCoins.size())];
    if (kind == kBoosterKind) item = kBoosters[dice_.Below(kBoosters.size())];
    if (dice_.Chance(0.02)) item = Number();
    return fmt::format("{},{},{}", kind, item, Number());
  }

  Dice dice_;
  double present_ = 0;
};

constexpr int kNotFound = 404;

}  // namespace

std::optional<std::string> DrawTuning(std::uint64_t seed) {
  if (seed % kDocumentEvery != 0) return std::nullopt;
  return Drawer(seed).Document();
}

bool IsRefusal(std::string_view problem) {
  return problem.starts_with("The remote setting ") &&
         problem.find(" is ignored: ") != problem.npos;
}

class TuningServer::Request final : public engine::HttpRequest {
 public:
  Request(TuningServer& server, bool found) : server_(server), found_(found) {}

  std::optional<engine::HttpReply> Poll() override {
    if (!found_) return engine::HttpReply{.error = fmt::format("status {}", kNotFound)};
    ++server_.served_;
    return engine::HttpReply{.body = server_.document_};
  }

 private:
  TuningServer& server_;
  bool found_;
};

std::unique_ptr<engine::HttpRequest> TuningServer::Get(const std::string& url) {
  return std::make_unique<Request>(*this, url == fmt::format("{}JsonData_DovoVaz", kBase));
}

}  // namespace endurance
