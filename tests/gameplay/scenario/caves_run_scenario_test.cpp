// Plays the whole caves level headless from its begin checkpoint outside
// the cave mouth to the ability box, as a player who knows the way: over the
// rocks of the night field, past its hoppers and up to its life-up item,
// across the gallery's timed slabs, up the lift over the tall rock, down the
// shaft into the mine, past the falling stones, over the crystal fence,
// across the mine's timed slabs, on the trolley over the gap, past the
// approach's enemies and through the toad's fight, its moves played by the
// toad's pilot, to the ability box. The run takes a player's while of game
// time, no jump lifts the floor out of view, and afterwards the save file
// holds the won level, the arrow form, the life-up item and the coins taken
// on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "runs/caves_run.h"
#include "services/common/main_consts.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::LevelNames;
using SaveRecords::AbilitySaveData;

class CavesRunTest : public scenario_test::BossLevelScenarioTest {
 protected:

  level_runs::CavesRun run{*this};
};

// The fight opens with the hero clear of the toad's landing spots and of
// its tongue's first reach; a hero who stays there and only holds Fire is
// worn down before the toad is.
TEST_F(CavesRunTest, AHeroWhoStandsWhereTheFightOpensAndHoldsFireLoses) {
  StartLevelAt("caves", "obj_checkpoint_tunnel");
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_NO_FATAL_FAILURE(run.IntoTheFight());
  eng::GameObject* boss = eng::Find("boss_toad");
  auto* toad = boss->GetComponent<BossToadAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  const float arenaX = eng::Find("arena_toad")->transform().position().x;
  const float openedAt = HeroAt().x;
  // The toad's body is 0.44 wide; its tongue reaches from 0.2 to 0.52 ahead.
  for (float spot : toad->allPosX)
    EXPECT_GT(std::fabs(openedAt - (arenaX + spot / 100)), 0.22f + kHeroHalfWidth) << "a landing spot at " << spot;
  EXPECT_LT(openedAt + kHeroHalfWidth, boss->transform().position().x - 0.52f) << "in the tongue's reach";

  Press("Fire");
  ASSERT_TRUE(FramesUntil([&] { return level->isPlayerDead || enemy->isDead; }, 12000)) << enemy->currentLifeCount;
  Release("Fire");
  EXPECT_TRUE(level->isPlayerDead) << "standing at " << openedAt << " the hero outlasted the toad";
  EXPECT_FALSE(enemy->isDead);
}

TEST_F(CavesRunTest, FromTheCaveMouthToTheAbilityBoxAndTheSaveFile) {
  StartLevel("caves");
  const double startTime = eng::Time::time();
  const int coinsBefore = level->Parts().progress.playerAllCoinCount;
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_begin");
  ASSERT_NO_FATAL_FAILURE(run.PlayToTheAbilityBox());
  EXPECT_THAT(run.TakeFaults(), testing::IsEmpty());
  const int coins = level->Parts().progress.playerAllCoinCount - coinsBefore;
  ASSERT_NO_FATAL_FAILURE(run.TakeBox("ability_box"));
  const double runTime = eng::Time::time() - startTime;
  EXPECT_GE(runTime, 60.0) << "a level a player feels";
  ASSERT_NO_FATAL_FAILURE(run.AwaitTheNextScene(900));
  ASSERT_TRUE(FinishSwitch());

  const SaveRecords::SlotConfig saved = saved_slot::Read(0);
  ASSERT_TRUE(saved.levelsList);
  EXPECT_THAT(*saved.levelsList, testing::Contains(LevelNames::caves));
  ASSERT_TRUE(saved.abilityList);
  bool arrow = false;
  for (const AbilitySaveData& ability : *saved.abilityList) arrow = arrow || ability.type == MainConsts::Abilitys::arrow;
  EXPECT_TRUE(arrow) << "the ability box gave the arrow form";
  const std::vector<std::string> taken = saved_slot::TakenIn(saved, LevelNames::caves);
  EXPECT_THAT(taken, testing::IsSupersetOf({"b_boss_toad", "n_life_up_1", "m_coins_spawn_invis_1", "m_coins_spawn_invis_2"}));
  int savedCoins = 0;
  for (const std::string& id : taken) savedCoins += id.find("coin") != std::string::npos;
  EXPECT_EQ(savedCoins, coins) << "every coin taken on the way is saved as taken";
  EXPECT_GE(coins, 25) << "the way itself passes most coins";
  std::printf("caves run: %.1f s of game time, %d coins\n", runTime, coins);
}

}  // namespace
