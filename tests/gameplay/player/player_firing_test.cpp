// Fire: paying energy, repeat fire while held, and the stops.
#include <gtest/gtest.h>

#include "contacts_test_support.h"

namespace player_test {
namespace {

class PlayerFiringTest : public ContactsTest {};

TEST_F(PlayerFiringTest, TheShotFollowsTheEnergyLeft) {
  struct Case {
    int energy;
    bool shotAtPress;
    bool shotAfterOnePaid;
    bool shotAfterShotEnd;
  } cases[] = {
      {0, false, false, false},   // nothing to pay: no projectile
      {1, true, false, false},    // the last energy: one shot, then off
      {2, true, true, true},      // one left after the first
      {-1, true, true, true},     // unlimited: repeats without end
  };
  PlayerController* pc = HeroWithEffects();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    level->energy = c.energy;
    pc->PlayerUse();
    EXPECT_TRUE(pc->isUsePress);
    EXPECT_EQ(TrunkShot(*pc), c.shotAtPress);
    if (c.shotAtPress) {
      pc->EnergyMinus();  // the gun's event
      EXPECT_EQ(TrunkShot(*pc), c.shotAfterOnePaid);
      pc->ShotEnd();
      EXPECT_EQ(TrunkShot(*pc), c.shotAfterShotEnd);
    }
    pc->PlayerUseEnd();
    EXPECT_FALSE(TrunkShot(*pc));
    EXPECT_FALSE(pc->isUsePress);
  }
}

TEST_F(PlayerFiringTest, ShotEndWithFireReleasedDoesNotShootAgain) {
  PlayerController* pc = HeroWithEffects();
  pc->PlayerUse();
  pc->PlayerUseEnd();
  pc->ShotEnd();
  EXPECT_FALSE(TrunkShot(*pc));
}

TEST_F(PlayerFiringTest, FireDuringTheStunDoesNothing) {
  PlayerController* pc = HeroWithEffects();
  pc->SetInputReaction(false);
  pc->PlayerUse();
  EXPECT_FALSE(pc->isUsePress);
  EXPECT_FALSE(TrunkShot(*pc));
}

}  // namespace
}  // namespace player_test
