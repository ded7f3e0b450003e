// The hero's counters during play: life and death, the maximum life, coins
// buying maximum life and the current form's energy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "level_fixture.h"
#include "services/common/object_names.h"
#include "services/models/model_slots.h"

namespace level_test {
namespace {

TEST_F(LevelTest, LifeChangesStayWithinZeroAndTheMaximum) {
  struct Case {
    std::vector<int> deltas;
    int life;
  };
  const std::vector<Case> cases = {
      {{-3}, 9},       // a hit
      {{-3, +5}, 12},  // a "kid" pickup never raises life beyond the maximum
      {{+5}, 12},      // at full life
      {{-11}, 1},      // one left: alive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.deltas));
    LoadLevel();
    int life = -1;
    for (int delta : c.deltas) life = level->TryChangeLifeCount(delta);
    EXPECT_EQ(life, c.life);
    EXPECT_EQ(level->Parts().progress.playerLifeCount, c.life);
    EXPECT_FALSE(level->isPlayerDead);
  }
}

TEST_F(LevelTest, AHitBeyondTheRemainingLifeIsOneDeath) {
  LoadLevel();
  int deaths = 0;
  level->OnPlayerDead.Subscribe("test", [&] { ++deaths; });
  EXPECT_EQ(level->TryChangeLifeCount(-20), 0);
  EXPECT_EQ(level->Parts().progress.playerLifeCount, 0) << "never negative";
  EXPECT_TRUE(level->isPlayerDead);
  EXPECT_FALSE(Input()->IsInputActive());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), LevelController::kDeathTimeScale);

  // After the death nothing changes the life any more, and no second death.
  EXPECT_EQ(level->TryChangeLifeCount(-1), 0);
  EXPECT_EQ(level->TryChangeLifeCount(+5), 0);
  EXPECT_EQ(level->Parts().progress.playerLifeCount, 0);
  EXPECT_EQ(deaths, 1);
}

TEST_F(LevelTest, TheMaximumLifeStaysWithinOneAndTwentyFour) {
  struct Case {
    int slotMax;
    int delta;
    bool isLifeUpItem;
    int max;
    int items;
  };
  const std::vector<Case> cases = {
      {12, +1, true, 13, 1},   // a life-up item is counted
      {12, +1, false, 13, 0},  // a raise by coins is not
      {24, +1, true, 24, 1},   // at the limit the item still counts
      {2, -5, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("max " + std::to_string(c.slotMax) + " delta " + std::to_string(c.delta));
    LoadLevel("", [&] {
      ChooseSlot();
      Slots()->SetLife(c.slotMax);
    });
    const int life = level->Parts().progress.playerLifeCount;
    EXPECT_EQ(level->TryChangeMaxLifeCount(c.delta, c.isLifeUpItem), c.max);
    EXPECT_EQ(level->Parts().progress.playerLifeCount, life) << "the life itself does not change";
    EXPECT_EQ(Slots()->GetLife(), c.max) << "the slot keeps the new maximum";
    EXPECT_EQ(Slots()->GetLifeUpItemCount(), c.items);
  }
}

TEST_F(LevelTest, CoinsBuyMaximumLifeByFiftiesAndARefusedChangeKeepsTheCount) {
  struct Case {
    int coins;
    int slotMax;
    int delta;
    bool accepted;
    int coinsAfter;
    int maxAfter;
  };
  const std::vector<Case> cases = {
      {49, 23, +1, true, 0, 24},  // the 50th coin buys a point
      {49, 24, +1, true, 0, 24},  // at the limit the 50 coins buy nothing
      {48, 12, +3, true, 1, 13},  // a coin worth 3 passes 50
      {5, 12, -3, true, 2, 12},
      {2, 12, -3, false, 2, 12},  // refused: the count stays as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " + " + std::to_string(c.delta));
    LoadLevel("", [&] {
      ChooseSlot();
      Slots()->SetLife(c.slotMax);
      Slots()->SetCoins(c.coins, 100 + c.coins);
    });
    EXPECT_EQ(level->TryChangeCoinsCount(c.delta, false), c.accepted);
    EXPECT_EQ(level->Parts().progress.playerCoinCount, c.coinsAfter);
    EXPECT_EQ(level->Parts().progress.playerLifeMaxCount, c.maxAfter);
    EXPECT_EQ(Slots()->GetCoins(), c.coinsAfter);
    EXPECT_EQ(Slots()->GetAllCoins(), 100 + c.coins + (c.accepted ? c.delta : 0));
    EXPECT_EQ(Slots()->GetLifeUpItemCount(), 0) << "coins never count as a life-up item";
    EXPECT_EQ(eng::Find(ObjectNames::kCoinsPanel)->GetComponent<PanelCoins>()->textCount->text,
              std::to_string(c.coinsAfter) + "/50");
  }
}

TEST_F(LevelTest, EnergyOfTheCurrentForm) {
  struct Case {
    int form;
    int energy;
    int delta;
    bool changed;
    int energyAfter;
  };
  const std::vector<Case> cases = {
      {1, 0, -1, false, 0},   // nothing left to pay
      {1, 10, +5, true, 12},  // capped at the maximum
      {1, 1, -1, true, 0},
      {0, 0, -1, true, 0},    // standart is unlimited
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form) + " energy " + std::to_string(c.energy));
    LoadLevel();
    auto* abilities = eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>();
    abilities->GetList()[c.form].EnergyCount = c.energy;
    abilities->SetIndexCurrent(c.form);
    EXPECT_EQ(level->AllowChangeEnergyCurrent(c.delta), c.changed);
    EXPECT_EQ(level->TryChangeEnergyCurrentAbility(c.delta), c.changed);
    EXPECT_EQ(abilities->GetList()[c.form].EnergyCount, c.energyAfter);
  }
}

}  // namespace
}  // namespace level_test
