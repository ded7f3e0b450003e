// The ufo level played through headless from its begin checkpoint to the
// ability box with scripted input, as a player who knows it would: over the
// outer deck's mine and its hopper, up the steps beside the tall bulkhead
// and down the far side, past the approach's enemies, through the portals,
// on the hover car's ride, and the white cat beaten by a hero who keeps
// moving, jumps its shots and keeps clear of its tank. The save file then
// holds the won level, the tank form and the coins and life-up taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <iostream>
#include <memory>
#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "runs/ufo_run.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::LevelNames;

class UfoRunScenarioTest : public scenario_test::BossLevelScenarioTest {};

TEST_F(UfoRunScenarioTest, FromTheOuterDeckToTheAbilityBox) {
  StartLevel("ufo");
  EXPECT_NEAR(HeroAt().x, -16.2f, 0.05f);
  const float startTime = eng::Time::time();

  level_runs::UfoRun run(*this);
  ASSERT_NO_FATAL_FAILURE(run.Play());
  EXPECT_THAT(run.faults(), testing::IsEmpty());
  const float seconds = eng::Time::time() - startTime;
  const int coins = level->Parts().progress.playerCoinCount;
  std::cout << "ufo run: " << seconds << " s of game time, " << coins << " coins\n";
  EXPECT_GE(seconds, 60.0f) << "the level is over too soon";
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
  ASSERT_TRUE(FinishSwitch());

  const SaveRecords::SlotConfig saved = saved_slot::Read(0);
  ASSERT_TRUE(saved.levelsList);
  EXPECT_THAT(*saved.levelsList, testing::Contains(LevelNames::ufo));
  const std::vector<std::string> taken = saved_slot::TakenIn(saved, LevelNames::ufo);
  EXPECT_THAT(taken, testing::IsSupersetOf({"s_coin_1", "s_coin_12", "s_coins_spawn_invis_1", "u_life_up_1", "u_coins_spawn_invis_2", "c_coin_6"}));
  EXPECT_GE(taken.size(), 30u) << testing::PrintToString(taken);
}

}  // namespace
