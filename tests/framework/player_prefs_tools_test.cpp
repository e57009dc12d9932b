/*
 * Covers how progress is written to and read from the preferences. Setters store a value under a
 * key, wide numbers as text; getters check type and range and give the caller's fallback when an
 * entry is missing or unusable. Records packed into one text are split into fields that are
 * checked one by one in the same spirit. The key texts are compared literally, because saved
 * progress is found again through them.
 */
#include "framework/player_prefs_tools.h"

#include <limits>

#include "engine/preferences.h"
#include "framework/guide_game_state.h"
#include "framework/saturate.h"
#include "framework/saved_text.h"
#include "support/event_log.h"
#include "support/sites.h"

namespace deepworks {
namespace {

using namespace PlayerPrefsTools;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

using Prefs = test::Stage;
using PrefKeys = test::Sites;

TEST_F(Prefs, OnlyBooleansAreAnnouncedAndOnlyOneIsTrue) {
  test::EventLog written(EventNameList::OnSaveData_Bool);
  SetData(Option_Sound, false);
  SetData("two", 2);
  // A literal converts to bool more readily than to std::string in C++, so this entry would be
  // stored and announced as a flag if the setter did not provide for it.
  SetData("literal", "text");
  EXPECT_TRUE(SetOnce("flag"));
  EXPECT_FALSE(SetOnce("flag"));

  EXPECT_THAT(written.Take(), ElementsAre("Option_Sound_", "flag"));
  EXPECT_FALSE(GetBool(Option_Sound, true));
  // A stored 2 reads as false whatever the fallback says; the fallback counts when the key is
  // absent.
  EXPECT_FALSE(GetBool("two", true));
  EXPECT_TRUE(GetBool("absent", true));
  EXPECT_EQ(GetInt("flag"), 1);
  EXPECT_EQ(GetString("literal"), "text");
}

TEST_F(Prefs, WideNumbersAreStoredAsTextThatReadsBack) {
  // Fifteen significant digits are kept, which turns 0.30000000000000004 into 0.3, and from 1e15
  // on an exponent is used. Infinity becomes the largest double with its digits cut: rounding them
  // would give 1.79769313486232E+308, which is too large to read back.
  const std::pair<double, std::string_view> cases[] = {
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {-12.5, "-12.5"},
      {999'999'999'999'999, "999999999999999"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {1.234567890123456e100, "1.23456789012346E+100"},
      {kInfinity, "1.79769313486231E+308"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& [value, text] : cases) {
    SetData("gold", value);
    EXPECT_EQ(GetString("gold"), text);
    EXPECT_EQ(SavedNumber(GetDouble("gold", 7)), text);
  }
  SetData("gold", "");
  // An empty text counts as zero, unlike an absent key, which gives the fallback.
  EXPECT_EQ(GetDouble("gold", 7), 0);
  EXPECT_EQ(GetDouble("absent", 7), 7);

  // Eighteen digits are more than a double can hold exactly, so the final 1 shows that the value
  // does not pass through one.
  SetData("ticks", std::int64_t{-638'000'000'000'000'001});
  EXPECT_EQ(GetString("ticks"), "-638000000000000001");
  EXPECT_EQ(GetLong("ticks"), -638'000'000'000'000'001);
}

TEST_F(Prefs, AnUnreadableEntryIsReportedOnceAndFallsBack) {
  // Each pair holds a raw stored value and a read that is true if it fell back. Types are not
  // converted, so the text 12 is no int, and a value of the right type still fails outside its
  // bounds, as -1 does in 0 to 9.
  const std::pair<PreferenceValue, bool (*)()> cases[] = {
      {"12", [] { return GetInt("key", 7) == 7; }},
      {1.0f, [] { return !GetBool("key"); }},
      {12, [] { return GetString("key", "none") == "none"; }},
      {static_cast<float>(kInfinity), [] { return GetFloat("key", 7) == 7; }},
      {"1,5", [] { return GetDouble("key", 7) == 7; }},
      {"nan", [] { return GetDouble("key", 7) == 7; }},
      {"1E+999", [] { return GetDouble("key", 7) == 7; }},
      {"1.5", [] { return GetLong("key", 7) == 7; }},
      {-1, [] { return GetInt("key", 7, 0, 9) == 7; }},
      {kMaxInt, [] { return GetInt("key", 7, 0, kMaxInt - 1) == 7; }},
      {"9", [] { return GetInt("key", 7, 0, 9) == 7; }},
      {1.5f, [] { return GetFloat("key", 7, 2, 9) == 7; }},
      {"-0.5", [] { return GetDouble("key", 7, 0, 9) == 7; }},
  };
  for (const auto& [stored, falls_back] : cases) {
    // Writing past SetData allows types that the getter does not expect. Each new write is
    // reported again, though the key is the same.
    TheEngine().Prefs().Set("key", stored);
    EXPECT_TRUE(falls_back());
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("\"key\"")));
    EXPECT_TRUE(falls_back());
    EXPECT_THAT(TakeProblems(), IsEmpty());
  }
  EXPECT_TRUE(devices.preference_file.start_copy_kept);
}

TEST_F(Prefs, TheDayIsFixedForTheProcess) {
  EXPECT_EQ(ToDay(), "ToDay_2027-1-15");
  // Seventeen days after 15 January is 1 February, but the text changes only with the restart.
  devices.clock.Advance(std::chrono::days(17));
  EXPECT_EQ(ToDay(), "ToDay_2027-1-15");
  Restart();
  EXPECT_EQ(ToDay(), "ToDay_2027-2-1");
}

TEST_F(Prefs, AFieldOfASavedTextFallsBackAlone) {
  const SavedFields fields("key", "12,x,2.5E+20,1,9", ',');
  EXPECT_EQ(fields.Int(0), 12);
  EXPECT_EQ(fields.Double(2), 2.5e20);
  // Both bounds are inclusive: 9 passes in 0 to 9, and 12 in 12 to 13 below.
  EXPECT_EQ(fields.Int(4, 0, 9), 9);
  EXPECT_EQ(fields.Double(0, 12, 13), 12);
  EXPECT_TRUE(fields.Flag(3) && !fields.Flag(0) && fields.Require(5));
  EXPECT_FALSE(SavedFields("key", "", ',').Require(2));
  EXPECT_THAT(TakeProblems(), IsEmpty());

  // Each read must give zero or the chain stops early and reports are lost. The causes are no
  // number, too large for an int, above the bound, no such field, and above the bound again;
  // Require adds the sixth report.
  EXPECT_FALSE(fields.Int(1) || fields.Int(2) || fields.Int(4, 0, 8) || fields.Float(5) ||
               fields.Double(2, 0, 1e20));
  EXPECT_FALSE(fields.Require(6));
  EXPECT_THAT(TakeProblems(), SizeIs(6));
  EXPECT_THAT(SavedRecords(";a;;b;", ';'), ElementsAre("a", "b"));

  // A report quotes a short, marked prefix of the record, on one line.
  SavedFields("key", "7," + std::string(1 << 20, '\n'), ',').Int(1);
  EXPECT_THAT(TakeProblems(),
              ElementsAre(testing::AllOf(HasSubstr(R"("7,\x0a\x0a)"), testing::EndsWith("\"\u2026"),
                                         SizeIs(testing::Lt(400)))));
}

TEST(Counters, StopAtTheEndsOfTheirRange) {
  EXPECT_EQ(SaturatingAdd(kMaxInt - 1, 2), kMaxInt);
  // The exact result, -2,147,483,649, is one below the smallest int.
  EXPECT_EQ(SaturatingSubtract(-2, kMaxInt), kMinInt);
  EXPECT_EQ(Saturate(3e9f), kMaxInt);
  EXPECT_EQ(Saturate(-2.9), -2);
  EXPECT_EQ(Saturate(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(PrefKeys, AreScopedByContinentAndSite) {
  // Site 7 on continent 2 is the current one after this load. The lookup for site 12 must use that
  // site's own continent, 3, not the current 2.
  Load("######&&&1&&1#", "1,0|1,1|0,0|");
  const std::pair<std::string, std::string_view> keys[] = {
      {PlayerInfo_Gold(), "PlayerInfo_Gold_2_"},
      {PlayerInfo_ScienceCoin(), "PlayerInfo_ScienceCoin_2_"},
      {PlayerInfo_BuyScienceCoinCont(), "PlayerInfo_BuyScienceCoinCont_2_"},
      {PlayerInfo_ConsumeScienceCoin(), "PlayerInfo_ConsumeScienceCoin2_"},
      {PlayerInfo_ResetGameCount(), "PlayerInfo_ResetGameCount_2_7_"},
      {PlayerInfo_DoubleIncomeTime(), "PlayerInfo_DoubleIncomeTime_2_7_"},
      {GetPlayerInfo_DoubleIncomeTime(12), "PlayerInfo_DoubleIncomeTime_3_12_"},
      {MineOffLine(), "MineOffLine2_7_"},
      {GetGuideKey(4, false), "GuideID_4_"},
      {GetGuideKey(4, true), "GuideID_7_4_"},
      {GuideGameState::IsMinerFirstWork(), "IsMinerFirstWork7"},
      {GuideGameState::IsElevatorFirstWork(), "IsElevatorFirstWork7"},
      {GuideGameState::GetOpenMinerLayerKey(7), "OpenMinerLayer_7"},
      {GuideGameState::GetOpenMinerLayerKey(10), "OpenTenMiner"},
  };
  for (const auto& [key, text] : keys) EXPECT_EQ(key, text);
}

}  // namespace
}  // namespace deepworks
