// A run through the shipped big_island scene headless, from its begin
// checkpoint to the outro, as one player: the hero walks east hopping over
// the rest blocks' coins, passes every speaker line with "Jump", watches the
// toad's escape and the cell scene, climbs to the ledge over the last rest
// block for its life-up item, and fights each boss with the fight's scripted
// moves where big_island has them; elsewhere it holds Fire while it hops,
// the boss's life lowered to a few shots as it appears, since this run checks
// the route, not those fights. After the
// Megadog's death the save file holds the won level, the taken coins and the
// life-up item.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "runs/big_island_run.h"
#include "services/common/main_consts.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"

namespace {

class BigIslandRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  nlohmann::json SavedSlot() const {
    const std::string text = SaveFileText();
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
      const auto plain = Crypt::Crypting::Decrypt(text, Service<JsonParser>()->keyCrypt);
      doc = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
    }
    return doc.is_object() && doc["slots"].is_array() && !doc["slots"].empty() ? doc["slots"][0] : nlohmann::json();
  }
};

TEST_F(BigIslandRunTest, FromTheBeginCheckpointThroughEveryFightToTheOutro) {
  StartLevel("big_island");
  ASSERT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_begin");
  level_runs::BigIslandRun run(*this);
  const int frames = run.PlayToTheEnd(60 * 600);
  ASSERT_GE(frames, 0) << "the run stopped at x " << HeroAt().x;
  std::printf("big_island run: %d fights by their pilots, %d shortened\n", run.pilotedFights(), run.shortenedFights());
  EXPECT_GE(frames, 60 * 60) << "a run a player feels as the last level";
  EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::outro);
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();

  const nlohmann::json slot = SavedSlot();
  ASSERT_TRUE(slot.is_object()) << SaveFileText();
  const nlohmann::json& won = slot["levelsList"];
  EXPECT_NE(std::find(won.begin(), won.end(), static_cast<int>(MainConsts::LevelNames::big_island)), won.end())
      << won.dump();
  // The taken spawns of big_island: the toad's escape, the life-up item and
  // the coins the hops picked up, hidden ones among them.
  std::vector<std::string> taken;
  for (const nlohmann::json& level : slot["spawnTable"])
    if (level["levelName"] == static_cast<int>(MainConsts::LevelNames::big_island))
      for (const nlohmann::json& id : level["spawnList"]) taken.push_back(id.get<std::string>());
  const auto has = [&](const std::string& id) { return std::find(taken.begin(), taken.end(), id) != taken.end(); };
  EXPECT_TRUE(has("a_toad_escape_1"));
  EXPECT_TRUE(has("k_life_up_1"));
  const auto coins = std::count_if(taken.begin(), taken.end(), [](const std::string& id) {
    return id.find("_coin_") != std::string::npos || id.find(ObjectNames::kHiddenCoinMark) != std::string::npos;
  });
  const auto hidden = std::count_if(taken.begin(), taken.end(), [](const std::string& id) {
    return id.find(ObjectNames::kHiddenCoinMark) != std::string::npos;
  });
  EXPECT_GE(coins, 25);
  EXPECT_GE(hidden, 2);
  EXPECT_EQ(slot["coinCount"], coins);
  EXPECT_EQ(slot["lifeUpItemCount"], 1);
}

}  // namespace
