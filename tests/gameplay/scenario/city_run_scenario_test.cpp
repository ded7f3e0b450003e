// Plays the whole city headless, as a player who knows it would: from the
// begin checkpoint through the side street, street A, the market street, up
// the lift onto the roofs, over their gaps, down into the alley and into the
// cowduck's square, where the hero wins the fight by jumping its volleys,
// and on to the ability box. The way passes every checkpoint, takes coins,
// the hidden ones among them, and the life-up item, and the save file holds
// the won level, the new form and what the hero took. A run this perfect
// still lasts a minute of game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "runs/city_run.h"
#include "services/common/main_consts.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::LevelNames;

class CityRunTest : public scenario_test::BossLevelScenarioTest {};

TEST_F(CityRunTest, FromTheBeginCheckpointToTheAbilityBox) {
  StartLevel("city");
  const long long firstFrame = eng::Time::frameCount();
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_begin");

  level_runs::CityRun run(*this);
  ASSERT_NO_FATAL_FAILURE(run.Play());
  EXPECT_THAT(run.faults(), testing::IsEmpty());
  const float gameSeconds = static_cast<float>(eng::Time::frameCount() - firstFrame) / 60.0f;
  const int coins = level->Parts().progress.playerCoinCount;
  EXPECT_GE(gameSeconds, 60.0f) << "a crossing a player feels as a level";
  EXPECT_GE(coins, 25) << "the coins on the way";
  RecordProperty("game_seconds", std::to_string(gameSeconds));
  RecordProperty("coins", std::to_string(coins));
  ASSERT_TRUE(FinishSwitch());

  const SaveRecords::SlotConfig saved = saved_slot::Read();
  ASSERT_TRUE(saved.levelsList && saved.abilityList && saved.spawnTable);
  EXPECT_NE(std::find(saved.levelsList->begin(), saved.levelsList->end(), LevelNames::city), saved.levelsList->end());
  EXPECT_EQ(saved.coinCount, coins);
  EXPECT_EQ(saved.lifeUpItemCount, 1);
  EXPECT_NE(std::find_if(saved.abilityList->begin(), saved.abilityList->end(),
                         [](const SaveRecords::AbilitySaveData& a) { return a.type == MainConsts::Abilitys::arrow; }),
            saved.abilityList->end())
      << "the ability box's form";
  const std::vector<std::string> taken = saved_slot::TakenIn(saved, LevelNames::city);
  EXPECT_NE(std::find(taken.begin(), taken.end(), "b_boss_cowduck"), taken.end()) << "the cowduck stays beaten";
  EXPECT_NE(std::find(taken.begin(), taken.end(), "e_life_up_1"), taken.end());
  EXPECT_NE(std::find(taken.begin(), taken.end(), "e_coins_spawn_invis_1"), taken.end()) << "a hidden coin";
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
