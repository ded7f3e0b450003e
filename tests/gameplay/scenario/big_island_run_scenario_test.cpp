// A run through the shipped big_island scene headless, from its begin
// checkpoint to the outro, as one player: the hero walks east hopping over
// the rest blocks' coins, passes every speaker line with "Jump", watches the
// toad's escape and the cell scene, climbs to the ledge over the last rest
// block for its life-up item, and in each fight holds Fire while it hops. The fights are shortened (each boss's life is lowered to a few shots
// as it appears), since this run checks the route, not the fights. After the
// Megadog's death the save file holds the won level, the taken coins and the
// life-up item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "services/common/main_consts.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"

namespace {

constexpr const char* kBigRunBosses[] = {"boss_toad",    "boss_cowduck", "boss_oldduck", "boss_whitecat",
                                         "boss_legoman", "boss_fatdog",  "boss_megadog"};
constexpr int kBigRunShortLife = 4;
// Where the climb to the ledge over K starts, on K's ground or platform_k.
constexpr float kBigRunClimbX = 37.25f;
// The camera stands above this height only in the ledge's block.
constexpr float kBigRunLedgeCameraY = 1.5f;

class BigIslandRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // The boss now fighting (shown, alive), or null.
  static EnemyActionCommon* FightingBoss() {
    for (const char* name : kBigRunBosses) {
      eng::GameObject* o = eng::Find(name);
      auto* enemy = o && o->activeInHierarchy() ? o->GetComponent<EnemyActionCommon>() : nullptr;
      if (enemy && !enemy->isDead) return enemy;
    }
    return nullptr;
  }
  void SetHeld(const char* button, bool held, bool& state) {
    if (held == state) return;
    held ? Press(button) : Release(button);
    state = held;
  }
  // Over K's west end: from standing, three jumps (onto platform_k, its
  // step, and through the gate up onto the ledge); true once the third has
  // landed. Called each frame before it runs.
  bool ClimbStep(int& jumps, int& wait, bool& right) {
    SetHeld("Right", false, right);
    if (jumpHeld_) {
      Release("Jump");
      jumpHeld_ = false;
    }
    if (wait > 0) {
      --wait;
    } else if (Grounded() && !camera->isGateScrolling()) {
      if (jumps == 3) return true;
      Press("Jump");
      jumpHeld_ = true;
      ++jumps;
      wait = 20;
    }
    return false;
  }
  // Plays until the level asks for the next scene; the frames it took, or
  // -1 when it did not within maxFrames.
  int PlayToTheEnd(int maxFrames) {
    bool right = false, fire = false;
    int climbJumps = -1, climbWait = 0;  // -1: not yet over K's west end
    bool climbed = false;
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (Manager()->IsSwitching()) return frame;
      if (!climbed && climbJumps < 0 && HeroAt().x >= kBigRunClimbX && HeroAt().x < kBigRunClimbX + 0.3f) {
        climbJumps = 0;
        Release("Jump");
      }
      if (!climbed && climbJumps >= 0) {
        climbed = ClimbStep(climbJumps, climbWait, right);
        Frame();
        continue;
      }
      if (SpeakerShown()) {
        SetHeld("Right", false, right);
        SetHeld("Fire", false, fire);
        if (frame % 2 == 0) Press("Jump");
        else Release("Jump");
        Frame();
        continue;
      }
      EnemyActionCommon* boss = FightingBoss();
      if (boss) boss->currentLifeCount = std::min(boss->currentLifeCount, kBigRunShortLife);
      SetHeld("Right", !boss, right);
      SetHeld("Fire", boss != nullptr, fire);
      // No hops along the ledge, where the life-up item lies at head height.
      const bool onTheLedge = camera->gameObject()->transform().position().y > kBigRunLedgeCameraY;
      if (frame % 40 == 0 && !onTheLedge) Press("Jump");
      if (frame % 40 == 6) Release("Jump");
      Frame();
    }
    return -1;
  }
  bool jumpHeld_ = false;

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
  const int frames = PlayToTheEnd(60 * 600);
  ASSERT_GE(frames, 0) << "the run stopped at x " << HeroAt().x;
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
