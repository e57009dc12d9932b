// Plays as a keen player would, through taps on what the screen shows: it follows the guide's
// pointer, keeps the workers busy, and spends on what holds the line back most.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/marks.h"
#include "bot/screen.h"

namespace bot {

// The gold counter and how fast it grows, once a minute of play.
struct Sample {
  double minutes = 0;
  int day = 1;
  int site = 1;
  double gold = 0;
  double gold_per_second = 0;
};

class Player {
 public:
  Player(driver::Driver& game, Marks& marks);

  // Plays one visit of that many seconds, from a first look at the screen.
  void Visit(double seconds);

  const std::vector<Sample>& Income() const { return income_; }
  // Minutes of play so far and the day of play.
  Moment Now() const;
  void SetDay(int day) { day_ = day; }
  void SetTrace(bool trace) { screen_.SetTrace(trace); }

 private:
  void Tick();
  // Answers whatever dialog the game put up by itself. False when none is up.
  bool Answer();
  bool CloseStray();
  bool FollowGuide();
  void KeepWorking();
  bool BuyLayer();
  bool HireManagers();
  bool HireFor(const std::string& post);
  bool LevelUp(double budget);
  bool LevelActor(const std::string& button, double budget);
  // The diggers, the lift or the storehouse: whichever has the least output.
  int Bottleneck();
  bool VisitMap();
  bool Prestige();
  // Spends research coins on the node that gives the most per coin, while any is affordable.
  bool Research();
  // The node on the open research screen that gives the most per coin and that its coins pay for.
  std::optional<std::string> BestNode();
  // False once no node is affordable.
  bool BuyBestNode();
  // Collects a finished expedition and sends the longest one offered when none is under way.
  bool Expedition();
  // Sends the longest trip offered, from the open expeditions screen, when one may go.
  bool SendLongest();
  // What the map asks for the next site or continent; nothing once all are bought.
  std::optional<double> NextPrice();
  bool DailyChests();
  bool WatchDouble();
  // Opens the chests that are owned.
  bool OpenChests();
  // Buys the rarest chest in the shop that the diamonds pay for.
  bool BuyChest();
  // Puts each actor's best card to use.
  bool UseCards();
  // Some level on the screen is within the gold.
  bool Affordable();
  // The price of the next big step (a layer, a site, a continent), if there is one soon.
  std::optional<double> Saving();
  void Record();
  void Observe();
  void Spent(double before);

  Screen screen_;
  Marks& marks_;
  int day_ = 1;
  int videos_ = 0;
  double last_purchase_ = 0;
  std::optional<double> next_price_;
  double last_map_ = -1e9;
  double last_chests_ = -1e9;
  double last_cards_ = -1e9;
  double last_upgrades_ = -1e9;
  double last_bottleneck_look_ = -1e9;
  int bottleneck_ = 0;
  double guide_quiet_until_ = 0;
  std::string last_guided_;
  int same_guided_ = 0;
  double last_sample_ = -1e9;
  double sample_gold_ = 0;
  double spent_ = 0;
  std::vector<Sample> income_;
  bool sold_ = false;
  double first_gold_ = -1;
};

}  // namespace bot
