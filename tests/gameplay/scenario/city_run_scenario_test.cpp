// Plays the whole city headless, as a player who knows it would: from the
// begin checkpoint through the side street, street A, the market street, up
// the lift onto the roofs, over their gaps, down into the alley and into the
// cowduck's square, where the hero wins the fight by jumping its volleys,
// and on to the ability box. The way passes every checkpoint, takes coins,
// the hidden ones among them, and the life-up item, and the save file holds
// the won level, the new form and what the hero took. A run this perfect
// still lasts a minute of game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/bosses/cowduck_action.h"
#include "services/common/main_consts.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"

namespace {

using MainConsts::LevelNames;

class CityRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // The milk flies at two heights: low shots (at most this high) hit a
  // hero standing on the ground, high ones pass over its head.
  static constexpr float kLowShotTop = 0.3f;
  // How far ahead a low shot is when the hero jumps it.
  static constexpr float kJumpDistance = 1.0f;
  // How far a high shot must still be for a jump to come down before it.
  static constexpr float kHighShotClear = 1.5f;
  // How far behind the hero's centre a shot can still touch it.
  static constexpr float kHeroReach = 0.3f;
  // A running jump from x over what lies ahead, until the hero lands.
  void JumpFrom(float x) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return !Grounded(); }, 30));
    ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
  }
  // Holds Fire from where the hero stands until the enemy there is dead.
  void ShootDown(const char* name) { ASSERT_TRUE(FireUntil([&] { return Dead(name); }, 1200)) << name; }
  void ExpectCheckpoint(const char* name) {
    ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == name; }, 300)) << name << " at " << HeroAt().x;
  }
  // The distance to the nearest low (or high) milk shot ahead of the hero
  // or still over it, or a large number.
  float MilkAhead(bool low) const {
    float nearest = 1e6f;
    const float hero = HeroAt().x;
    for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
      if (o->name() != "bullet_cowduck(Clone)") continue;
      const eng::Vec3 p = o->transform().position();
      if ((p.y <= kLowShotTop) == low && p.x > hero - kHeroReach) nearest = std::min(nearest, p.x - hero);
    }
    return nearest;
  }
  // The fight, won by jumping every volley that comes at the hero while
  // holding Fire; false if the hero dies or the frames run out.
  bool WinByDodging(const EnemyActionCommon& enemy, int maxFrames) {
    Press("Fire");
    for (int i = 0; i < maxFrames && !enemy.isDead && !level->isPlayerDead; ++i) {
      if (Grounded() && MilkAhead(true) < kJumpDistance && MilkAhead(false) > kHighShotClear) {
        Release("Fire");
        Hold("Jump", 1);
        Press("Fire");
      } else {
        Frame();
      }
    }
    Release("Fire");
    return enemy.isDead && !level->isPlayerDead;
  }
  static SaveRecords::SlotConfig SavedSlot() {
    auto store = std::make_shared<JsonParser>();
    store->LoadData();
    if (!store->allSaves.slots || store->allSaves.slots->empty()) return {};
    return store->allSaves.slots->front();
  }
};

TEST_F(CityRunTest, FromTheBeginCheckpointToTheAbilityBox) {
  StartLevel("city");
  const long long firstFrame = eng::Time::frameCount();
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_begin");

  // The side street: over the barrier, the hopper shot down, up the lift
  // and along the awning over the brick wall.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -10.45f; }, 120)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -9.7f; }, 120)) << HeroAt().x;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  ShootDown("enemy_walker_0");
  WalkRightTo(-6.05f);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > 1.6f; }, 700)) << HeroAt().y;
  WalkRightTo(-3.2f);
  ExpectCheckpoint("obj_checkpoint_street");

  // Street A: the shooter under the awning, then the hopper.
  WalkRightTo(0.2f);
  ShootDown("enemy_shooter_a");
  WalkRightTo(1.8f);
  ShootDown("enemy_hopper_a");

  // The market street: its shooter, its hopper, then the lift up to the
  // roofs, whose gate scrolls the camera up.
  WalkRightTo(4.5f);
  ExpectCheckpoint("obj_checkpoint_market");
  WalkRightTo(6.0f);
  ShootDown("enemy_shooter_d");
  WalkRightTo(8.6f);
  ShootDown("enemy_hopper_d");
  WalkRightTo(11.3f);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > 2.2f; }, 900)) << HeroAt().y;
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_GT(camera->gameObject()->transform().position().y, 1.9f) << "the camera went up with the hero";

  // The first roofs: a hopper, two gaps and the awning with the life-up item.
  WalkRightTo(12.4f);
  ShootDown("enemy_hopper_e");
  ASSERT_NO_FATAL_FAILURE(JumpFrom(14.8f));
  WalkRightTo(16.8f);
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return level->Parts().progress.playerLifeUpItemCount > 0; }, 90)) << HeroAt().y;
  ASSERT_TRUE(FramesUntilLanded(120));
  // The hidden coin above the awning is taken on the way up; from the
  // awning, a jump over the gap.
  EXPECT_EQ(eng::Find("e_coins_spawn_invis_1"), nullptr) << "the hidden coin is taken";
  ASSERT_NO_FATAL_FAILURE(JumpFrom(17.2f));

  // The far roofs: the checkpoint, a hopper, a gap and, by the edge the
  // hero drops from into the alley, a shooter with two guns.
  WalkRightTo(19.4f);
  ExpectCheckpoint("obj_checkpoint_roofs");
  ShootDown("enemy_hopper_f");
  WalkRightTo(21.5f);
  // Its two guns fire in turn, so two of its shots fly at once.
  auto shotsInFlight = [] {
    int n = 0;
    for (eng::GameObject* o : eng::AllObjectsInOrder(false)) n += o->name() == "bullet_enemy(Clone)";
    return n;
  };
  EXPECT_TRUE(FramesUntil([&] { return shotsInFlight() >= 2; }, 240)) << "the twin-gun shooter";
  ShootDown("enemy_shooter_f");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("bullet_enemy(Clone)") == nullptr; }, 240)) << "its last shots";
  ASSERT_NO_FATAL_FAILURE(JumpFrom(21.8f));
  ASSERT_GT(HeroAt().x, 22.75f) << "over the gap";
  WalkRightTo(25.2f);
  ASSERT_TRUE(FramesUntilLanded(240));
  EXPECT_LT(HeroAt().y, 0.5f) << "down in the alley";
  WalkRightTo(26.0f);
  ExpectCheckpoint("obj_checkpoint_alley");

  // The alley and its mortar, whose shells burst where they land, then the
  // square: the cowduck talks and is beaten by a hero
  // who jumps its volleys.
  ShootDown("enemy_hopper_g");
  WalkRightTo(28.2f);
  ShootDown("enemy_shooter_g");
  ShootDown("enemy_mortar_g");
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_cowduck") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  eng::GameObject* boss = eng::Find("boss_cowduck");
  auto* cowduck = boss->GetComponent<CowduckAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(cowduck && enemy);
  PassLinesUntil([&] { return cowduck->IsActive(); });
  ASSERT_TRUE(cowduck->IsActive());
  ASSERT_TRUE(WinByDodging(*enemy, 60 * 90)) << "boss life " << enemy->currentLifeCount << ", hero life "
                                              << level->Parts().progress.playerLifeCount;

  // On through the gate to the ability box, whose scene ends the level.
  WalkRightTo(37.0f);
  Press("Right");
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 1800)) << HeroAt().x;
  Release("Right");
  const float gameSeconds = static_cast<float>(eng::Time::frameCount() - firstFrame) / 60.0f;
  const int coins = level->Parts().progress.playerCoinCount;
  EXPECT_GE(gameSeconds, 60.0f) << "a crossing a player feels as a level";
  EXPECT_GE(coins, 25) << "the coins on the way";
  RecordProperty("game_seconds", std::to_string(gameSeconds));
  RecordProperty("coins", std::to_string(coins));
  ASSERT_TRUE(FinishSwitch());

  const SaveRecords::SlotConfig saved = SavedSlot();
  ASSERT_TRUE(saved.levelsList && saved.abilityList && saved.spawnTable);
  EXPECT_NE(std::find(saved.levelsList->begin(), saved.levelsList->end(), LevelNames::city), saved.levelsList->end());
  EXPECT_EQ(saved.coinCount, coins);
  EXPECT_EQ(saved.lifeUpItemCount, 1);
  EXPECT_NE(std::find_if(saved.abilityList->begin(), saved.abilityList->end(),
                         [](const SaveRecords::AbilitySaveData& a) { return a.type == MainConsts::Abilitys::arrow; }),
            saved.abilityList->end())
      << "the ability box's form";
  std::vector<std::string> taken;
  for (const auto& entry : *saved.spawnTable)
    if (entry.levelName == LevelNames::city && entry.spawnList) taken = *entry.spawnList;
  EXPECT_NE(std::find(taken.begin(), taken.end(), "b_boss_cowduck"), taken.end()) << "the cowduck stays beaten";
  EXPECT_NE(std::find(taken.begin(), taken.end(), "e_life_up_1"), taken.end());
  EXPECT_NE(std::find(taken.begin(), taken.end(), "e_coins_spawn_invis_1"), taken.end()) << "a hidden coin";
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
