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
#include "services/save/json_parser.h"
#include "services/save/save_records.h"

namespace {

using MainConsts::LevelNames;

// The hero's shots fly this far before they fade (world units): the fight
// is fought from inside it.
constexpr float kUfoRunShotReach = 1.6f;
// Closer than this the tank's body reaches the hero; the hero steps back by
// kUfoRunStepBack when there is room for it.
constexpr float kUfoRunTooClose = 0.55f;
constexpr float kUfoRunStepBack = 0.3f;

class UfoRunScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Walks right to x, then jumps with Right still held and lands.
  void JumpRightFrom(float x) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().x << " " << HeroAt().y;
    Release("Right");
    Frame();
  }
  // Jumps straight up from where the hero stands and lands again.
  // (A step met near the top of the jump can catch the hero before it falls.)
  void JumpUp() {
    const float from = HeroAt().y;
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > from + 0.05f; }, 30)) << "no jump";
    ASSERT_TRUE(FramesUntil([&] { return Grounded() && std::fabs(Hero()->ownRB->velocity().y) < 0.01f; }, 180))
        << HeroAt().x << "," << HeroAt().y;
    RunFrames(4);
  }
  float CameraY() const { return camera->gameObject()->transform().position().y; }
  // Where the hero's centre stands on a floor whose top is at y.
  static float StandingOn(float top) { return top + kHeroHalfHeight; }
  // The enemy shots in flight (the cat's volleys and shells).
  static std::vector<eng::GameObject*> EnemyShots() {
    std::vector<eng::GameObject*> shots;
    for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
      const std::string& n = o->name();
      if (n == "bullet_enemy(Clone)" || n == "bullet_whitecat_shell(Clone)") shots.push_back(o);
    }
    return shots;
  }
  // The hero's answer to the white cat, frame by frame until it falls:
  // face the cat and fire from within the shots' reach, jump a shot about
  // to arrive, and step back when the tank comes close.
  bool FightTheWhiteCat(const EnemyActionCommon& cat, float arenaLeft, float arenaRight, int maxFrames) {
    Press("Fire");
    std::string held;
    auto hold = [&](const std::string& dir) {
      if (held == dir) return;
      if (!held.empty()) Release(held);
      if (!dir.empty()) Press(dir);
      held = dir;
    };
    for (int i = 0; i < maxFrames && !cat.isDead && !level->isPlayerDead; ++i) {
      const float hero = HeroAt().x;
      const float boss = cat.gameObject()->transform().position().x;
      const float gap = boss - hero;
      bool jump = false;
      for (eng::GameObject* shot : EnemyShots()) {
        const eng::Vec3 p = shot->transform().position();
        if (std::fabs(p.x - hero) < 0.45f && p.y < HeroAt().y + 0.4f) jump = true;
      }
      const std::string toward = gap > 0 ? "Right" : "Left";
      const std::string away = gap > 0 ? "Left" : "Right";
      const bool roomBehind = gap > 0 ? hero - kUfoRunStepBack > arenaLeft : hero + kUfoRunStepBack < arenaRight;
      std::string dir;
      if (std::fabs(gap) < kUfoRunTooClose) {
        dir = roomBehind ? away : toward;  // cornered: through under the cat's ride instead
      } else if (std::fabs(gap) > kUfoRunShotReach || Hero()->GetFaceRight() != (gap > 0)) {
        dir = toward;  // into reach, or one step to turn
      }
      hold(dir);
      if (jump && Grounded()) Tap("Jump");
      Frame();
    }
    hold("");
    Release("Fire");
    Frame();
    return cat.isDead;
  }
  static SaveRecords::SlotConfig SavedSlot(int index) {
    auto store = std::make_shared<JsonParser>();
    store->LoadData();
    if (!store->allSaves.slots || static_cast<int>(store->allSaves.slots->size()) <= index) return {};
    return store->allSaves.slots->at(index);
  }
  static std::vector<std::string> TakenIn(const SaveRecords::SlotConfig& slot, LevelNames name) {
    if (!slot.spawnTable) return {};
    for (const auto& entry : *slot.spawnTable)
      if (entry.levelName == name && entry.spawnList) return *entry.spawnList;
    return {};
  }
};

TEST_F(UfoRunScenarioTest, FromTheOuterDeckToTheAbilityBox) {
  StartLevel("ufo");
  EXPECT_NEAR(HeroAt().x, -16.2f, 0.05f);
  const float startTime = eng::Time::time();

  // The outer deck: its first mine jumped, its first hopper shot; the
  // second mine jumped onto the plate beyond it, a jump there
  // for the hidden coins over it, down and the hopper shot.
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(-14.65f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_s_0"); }, 900));
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(-10.95f));
  WalkRightTo(-9.6f);
  if (HeroAt().y < StandingOn(0.5f)) {
    ASSERT_NO_FATAL_FAILURE(JumpUp());
  }
  ASSERT_GT(HeroAt().y, StandingOn(0.5f)) << "on platform_s_1";
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  WalkRightTo(-8.6f);
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && HeroAt().y < StandingOn(0.1f); }, 120));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_s"); }, 900));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_s"); }, 1500));
  // Through gate S|L to the foot of the steps, up them and through the
  // one-way gate onto the catwalk in block U.
  WalkRightTo(-6.45f);
  for (int i = 0; i < 6 && HeroAt().y < StandingOn(1.85f); ++i) ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_GT(HeroAt().y, StandingOn(1.85f)) << "on the catwalk";
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_GT(CameraY(), 2.0f) << "the camera rose into block U";
  // Up on step_u for its hidden coins and the life-up beside them, down to
  // the catwalk and over the bulkhead, down through the gate on its far side.
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_GT(HeroAt().y, StandingOn(2.75f)) << "on step_u";
  WalkLeftTo(-6.5f);
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  WalkLeftTo(-7.3f);
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(-6.0f));
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(-5.5f));
  WalkRightTo(-4.5f);
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && HeroAt().y < StandingOn(0.1f); }, 300)) << HeroAt().y;
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_LT(CameraY(), 1.5f) << "the camera came down into block L with the hero";

  // The approach: its shooter and hopper, the portals, the car's ride.
  WalkRightTo(0.0f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
  WalkRightTo(2.0f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
  WalkRightTo(9.75f);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroObject()->name().find("cat_ufo") != std::string::npos; }, 600));
  Release("Right");
  Press("Up");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y >= 0.7f; }, 300)) << HeroAt().y;
  Release("Up");
  ASSERT_TRUE(FramesUntil([&] { return HeroObject()->name().find("standart") != std::string::npos; }, 1500));
  ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 300));

  // The arena: the lines passed, the cat fought to its fall.
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  for (int i = 0; i < 30 && Speaker()->IsShown(); ++i) Hold("Jump", 1);
  auto* cat = eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(cat, nullptr);
  const float arenaX = eng::Find("arena_whitecat")->transform().position().x;
  ASSERT_TRUE(FightTheWhiteCat(*cat, arenaX, arenaX + 2.3f, 60 * 240))
      << "life left " << level->Parts().progress.playerLifeCount << ", the cat's " << cat->currentLifeCount;
  EXPECT_GE(level->Parts().progress.playerLifeCount, 1);

  // On through the gate to the ability box, which wins the level.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->IsSwitching(); }, 1500)) << HeroAt().x;
  Release("Right");
  const float seconds = eng::Time::time() - startTime;
  const int coins = level->Parts().progress.playerCoinCount;
  std::cout << "ufo run: " << seconds << " s of game time, " << coins << " coins\n";
  EXPECT_GE(seconds, 60.0f) << "the level is over too soon";
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
  ASSERT_TRUE(FinishSwitch());

  const SaveRecords::SlotConfig saved = SavedSlot(0);
  ASSERT_TRUE(saved.levelsList);
  EXPECT_THAT(*saved.levelsList, testing::Contains(LevelNames::ufo));
  const std::vector<std::string> taken = TakenIn(saved, LevelNames::ufo);
  EXPECT_THAT(taken, testing::IsSupersetOf({"s_coin_1", "s_coin_12", "s_coins_spawn_invis_1", "u_life_up_1", "u_coins_spawn_invis_2", "c_coin_6"}));
  EXPECT_GE(taken.size(), 30u) << testing::PrintToString(taken);
}

}  // namespace
