/*
 * Checks how copies of a card turn into levels and how one card per actor is put in use. The saved
 * text of a card serves as the view of its state, and the copies needed come from the fixture's
 * card table.
 */
#include "economy/small_world.h"

namespace deepworks::test {
namespace {

using RoleCards = SmallWorld;

TEST_F(RoleCards, CopiesRaiseTheLevelUpToTheTop) {
  // The texts hold the id, the copies held, the copies needed, the level and whether it is in use.
  EXPECT_EQ(Player().GetRoleCard(7)->GetSaveStr(), "7;0;0;0;0|");
  // Card 8 shows the chain: the first 7 copies pay 2 and 3 for levels 2 and 3, leaving 2. The next
  // 7 make 9, pay 5 for level 4 and leave 4, where further copies are not kept.
  for (const auto& [id, copies, card] : {
           std::tuple(7, 1, "7;1;2;1;0|"),
           {7, 1, "7;0;3;2;0|"},
           {8, 7, "8;2;5;3;0|"},
           {8, 7, "8;4;4;4;0|"},
           {8, 3, "8;4;4;4;0|"},
       }) {
    Player().AddRoleCard(id, copies);
    EXPECT_EQ(Player().GetRoleCard(id)->GetSaveStr(), card);
  }
  Player().GetRoleCard(8)->SetLevel(5);
  EXPECT_EQ(Player().GetRoleCard(8)->Level(), 4);

  Player().AddRoleCard(99, 1);
  EXPECT_EQ(Player().GetRoleCard(99), nullptr);
}

TEST_F(RoleCards, EachActorHasOneInUse) {
  Heard selections(EventNameList::OnSelectRoleCard);
  UseCard(8);
  UseCard(9);
  UseCard(9);
  EXPECT_EQ(selections.count, 3);
  EXPECT_FALSE(Player().GetRoleCard(8)->IsUse()) << "although it is of another grade";

  UseCard(7);
  UseCard(10);
  UseCard(9);
  // Card 7 belongs to actor 0, so it cannot be chosen for the lift.
  Player().OnSelectRoleCard(kLift, GradeType::Normal, 7);
  EXPECT_EQ(selections.count, 5) << "choosing the same again, or another actor's, does nothing";

  MoveTo(2);
  EXPECT_THAT(Player().DicNowSelectCard, SizeIs(3));
  // After the reload the selection must point at the card in the newly built list.
  EXPECT_EQ(Player().DicNowSelectCard[kLift], Player().GetRoleCard(9));
}

}  // namespace
}  // namespace deepworks::test
