// The helpers that every screen uses: the current site and its actors, number and countdown text,
// time, chance, and a few conveniences for the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/types.h"
#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
}

namespace deepworks {

class Actor;
struct AdministratorsDataItem;
class MainlandDataItem;
class MineDataItem;
class TweenElement;
enum class TweentriggerType;

namespace GameTools {

// The current site and continent, or null while the data modules are not built. They are remembered
// until ClearData, so during a change of site they still name the one being left.
MineDataItem* GetNowMine();
MainlandDataItem* GetNowMainland();
// Their ids, or 0.
int NowMineId();
int NowMainlandId();

// Null, or 0, for an id without a row.
MineDataItem* GetMineByID(int mine_id);
MainlandDataItem* GetMainlandByID(int mainland_id);
int MainlandIdOfMine(int mine_id);

inline constexpr int kCurrentMainland = -1;
// Whether every site of the continent is unlocked.
bool IsAllUnlockByMainland(int mainland_id = kCurrentMainland);

// An actor of the current site or of any site. Null when there is none, or it is not a T.
Actor* GetNowActor(ActorType type);
Actor* GetActorByMine(ActorType type, int mine_id);
template <typename T>
T* GetNowActor(ActorType type = T::kType) {
  return dynamic_cast<T*>(GetNowActor(type));
}
template <typename T>
T* GetActorByMine(ActorType type, int mine_id) {
  return dynamic_cast<T*>(GetActorByMine(type, mine_id));
}

// Forgets the current site and continent.
void ClearData();

// An id for a manager about to be hired at the current site, which no other of that actor has.
int CreateAdminID(const AdministratorsDataItem& row);

// Three significant digits and a unit, as in "999", "1.23K", "45.6M" and "789aa". A value past the
// last unit shows as "999cd".
std::string GoldToString(double value);
// A multiple as in "2x", "2.5x" and "999x", and past that with the units of GoldToString: "40.0Mx".
std::string MultipleToString(double multiple);
// Up to so many significant digits, and never in scientific notation: "20.5", "0.00001",
// "12345678".
std::string NumberToString(double value, int significant = 7);
// Divides by 1000 while the value is 1000 or more, and adds the number of divisions to `count`.
double UnitConversion(double value, int& count);

// The seconds of a booster that never runs out.
inline constexpr int kEndless = -10;
// The two largest units of a countdown, as in "1h 5m". Empty when no time is left.
std::string TimeToString(int seconds);
// Also gives the hours, minutes and seconds on their own; those not shown are zero.
std::string TimeToString(std::string& hour, std::string& minute, std::string& second, int seconds);

// The product, marked up in red.
std::string DesValueString(int value, int level);

// Unix time in seconds, or else in milliseconds. `local` reads the local time as if it were UTC.
std::int64_t GetTime(bool in_seconds = true, bool local = false);
// The UTC time in steps of 100 ns since the year 1, as the first start is stored.
std::int64_t GetTicks();
// The UTC date of a Unix time as keys hold it, such as "2024-5-7".
std::string DateText(std::int64_t unix_seconds);

// The seconds since the game, or that site, was last left; 0 when it never was. Continent 0 means
// the game.
int GetOffLineTime();
int GetOffLineTime(int mine_id, int mainland_id);
// The whole days, or else the whole hours, since the first start.
int GetFirstLoginTime(bool in_days);

// From `min` up to but not including `max`; `min` when they are equal.
int GetRandomForInt(int min, int max);
// A tenth of GetRandomForInt.
float GetRandomForFloat(int min, int max);
// From `min` to `max`, both included.
float GetRandomForFloat(float min, float max);

// The elements in random order. The given list is left empty.
template <typename T>
std::vector<T> RandomList(std::vector<T>& list) {
  std::vector<T> shuffled;
  shuffled.reserve(list.size());
  while (!list.empty()) {
    const auto drawn = list.begin() + GetRandomForInt(0, static_cast<int>(list.size()));
    shuffled.push_back(std::move(*drawn));
    list.erase(drawn);
  }
  return shuffled;
}

// Whether the device reports any network.
bool CheckNetWork();

// The colour of RRGGBBAA. Any other text is logged and gives white.
Color HexToColor(std::string_view hex);

// The component on the node at the path below `root`, or null.
template <typename T>
T* FindComponent(const Node& root, std::string_view path) {
  const Node* node = root.Find(path);
  return node ? node->Get<T>() : nullptr;
}

// Whether the camera sees the point. The world is flat, so nothing is ever behind the camera.
bool IsGameObjectInCamera(Vec2 position, const Camera& camera);
// Where the main camera shows the point, on a canvas of the design size centred on the origin.
Vec2 WorldToUIPos(Vec2 position);

// The portrait of an actor's worker.
AssetRef<Sprite> GetActorIconSprite(ActorType type);

// Each clears the previous element, which may be null, and gives the one to keep in its place,
// after playing, reversing or resetting the tweens below `main`.
std::unique_ptr<TweenElement> PlayTweenElement(TweenElement* previous, const Node& main,
                                               TweentriggerType type, int group = 0);
std::unique_ptr<TweenElement> PlayReverseTweenElement(TweenElement* previous, const Node& main,
                                                      TweentriggerType type, int group = 0);
std::unique_ptr<TweenElement> ResetTweenElement(TweenElement* previous, const Node& main,
                                                TweentriggerType type, int group = 0);
// Plays the previous element's tweens from the start, clears it, and gives null.
std::unique_ptr<TweenElement> ClearTweenElement(TweenElement* previous, const Node& main,
                                                TweentriggerType type, int group = 0);

}  // namespace GameTools
}  // namespace deepworks
