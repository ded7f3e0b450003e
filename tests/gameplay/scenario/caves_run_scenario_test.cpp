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
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/hazards/fall_obj.h"
#include "gameplay/platforms/platform_dynamic_action.h"
#include "runs/caves_toad_pilot.h"
#include "services/common/main_consts.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"

namespace {

using MainConsts::LevelNames;
using SaveRecords::AbilitySaveData;

class CavesRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // The lowest world y the camera shows (its orthographic size is 1).
  float ViewBottom() const { return camera->gameObject()->transform().position().y - 1.0f; }
  // Right held from before an obstacle until the hero is beyond it: a jump
  // at `from`, landed past `beyond`. All the while the floor it jumped from
  // stays in view, with a little of the ground below its top.
  void JumpOver(float from, float beyond) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= from; }, 600)) << HeroAt().x;
    const float floor = HeroAt().y - kHeroHalfHeight;
    float highestBottom = ViewBottom();
    const auto watch = [&] {
      highestBottom = std::max(highestBottom, ViewBottom());
      return true;
    };
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return watch() && HeroAt().x >= beyond; }, 120)) << HeroAt().x << ", " << HeroAt().y;
    ASSERT_TRUE(FramesUntil([&] { return watch() && Grounded() && Hero()->ownRB->velocity().y >= -0.01f; }, 120));
    Release("Right");
    Frame();
    EXPECT_LT(highestBottom, floor - 0.1f) << "the camera rose so far that the floor at " << floor << " left the view";
  }
  // Turns to face the enemy of that name and fires until it is dead.
  void ShootDown(const char* enemy) {
    if (eng::GameObject* o = eng::Find(enemy)) {
      const auto* body = o->GetComponentInChildren<EnemyActionCommon>();
      const float x = body ? body->gameObject()->transform().position().x : o->transform().position().x;
      Hold(x < HeroAt().x ? "Left" : "Right", 1);
    }
    ASSERT_TRUE(FireUntil([&] { return Dead(enemy); }, 1200)) << enemy << " with the hero at " << HeroAt().x;
  }
  static SaveRecords::SlotConfig CavesRunSavedSlot(int index) {
    auto store = std::make_shared<JsonParser>();
    store->LoadData();
    if (!store->allSaves.slots || static_cast<int>(store->allSaves.slots->size()) <= index) return {};
    return store->allSaves.slots->at(index);
  }
  static std::vector<std::string> CavesRunTaken(const SaveRecords::SlotConfig& slot) {
    if (!slot.spawnTable) return {};
    for (const auto& entry : *slot.spawnTable)
      if (entry.levelName == LevelNames::caves && entry.spawnList) return *entry.spawnList;
    return {};
  }

  // Up the two ledges of the night field to the life-up item on the higher
  // one, and down again beyond them.
  void ClimbToTheLifeUp() {
    const int items = level->Parts().progress.playerLifeUpItemCount;
    WalkLeftTo(-37.9f);
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(120));
    EXPECT_GT(HeroAt().y, 2.6f) << "on the lower ledge";
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -37.0f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntilLanded(120));
    EXPECT_GT(HeroAt().y, 3.1f) << "on the higher ledge";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(level->Parts().progress.playerLifeUpItemCount, items) << "the life-up item was taken";
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -36.2f; }, 120)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntilLanded(120));
  }
  // Onto the lift at its lowest, up beside the tall rock, over the rock's
  // top and down beyond it.
  void RideTheLiftOverTheRock() {
    eng::GameObject* lift = eng::Find("platform_lift_m");
    ASSERT_NE(lift, nullptr);
    const auto liftY = [lift] { return lift->transform().position().y; };
    WalkRightTo(-25.8f);
    ASSERT_TRUE(FramesUntil([&] { return liftY() > 2.2f; }, 400)) << liftY();
    ASSERT_TRUE(FramesUntil([&] { return liftY() < 1.96f; }, 400)) << liftY();
    WalkRightTo(-25.3f);
    ASSERT_TRUE(FramesUntil([&] { return liftY() > 2.85f; }, 400)) << liftY();
    EXPECT_GT(HeroAt().y, 3.0f) << "carried up";
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -24.3f; }, 200)) << HeroAt().x << ", " << HeroAt().y;
    ASSERT_TRUE(FramesUntilLanded(120));
    Release("Right");
    Frame();
  }
  // The night field and the cave mouth, then the drop down the shaft.
  void CrossTheCaveMouth() {
    ASSERT_NO_FATAL_FAILURE(JumpOver(-47.4f, -46.7f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_n_0"));
    ASSERT_NO_FATAL_FAILURE(JumpOver(-41.0f, -40.3f));
    WalkRightTo(-39.8f);
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_n"));
    WalkRightTo(-37.0f);
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_n_2"));
    ASSERT_NO_FATAL_FAILURE(ClimbToTheLifeUp());
    ASSERT_NO_FATAL_FAILURE(JumpOver(-35.55f, -34.8f));
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    // The gallery's slabs over the trench come one after another: once the
    // last is shown all three stand.
    auto* last = NamedOn<PlatformDynamicAction>("timed_g_2");
    ASSERT_NE(last, nullptr);
    WalkRightTo(-32.45f);
    ASSERT_TRUE(FramesUntil([&] { return last->curType != PlatformDynamicAction::counterType::showTime; }, 300));
    ASSERT_TRUE(FramesUntil([&] { return last->curType == PlatformDynamicAction::counterType::showTime; }, 300));
    WalkRightTo(-29.5f);
    EXPECT_GT(HeroAt().y, 2.1f) << "across the slabs, not down in the trench";
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_g"));
    WalkRightTo(-26.0f);
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    ASSERT_NO_FATAL_FAILURE(RideTheLiftOverTheRock());
    EXPECT_GT(HeroAt().y, 2.8f) << "off the rock onto the ledge beside it, where two coins hide";
    WalkRightTo(-23.2f);
    ASSERT_TRUE(FramesUntilLanded(120));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_m"));
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().y < 1.0f; }, 600)) << HeroAt().x << ", " << HeroAt().y;
    ASSERT_TRUE(FramesUntilLanded(240));
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_mine") << "the shaft lands on the mine's checkpoint";
  }
  // The mine tunnel from the shaft's foot to the trolley's checkpoint.
  void CrossTheMine() {
    auto* second = NamedOn<FallObj>("stone_1");
    ASSERT_NE(second, nullptr);
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return second->isActive; }, 240)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntil([] { return !eng::Find("stone_1"); }, 240));
    ASSERT_NO_FATAL_FAILURE(JumpOver(-16.75f, -16.1f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_0"));
    auto* last = NamedOn<PlatformDynamicAction>("timed_2");
    ASSERT_NE(last, nullptr);
    WalkRightTo(-11.4f);
    ASSERT_TRUE(FramesUntil([&] { return last->curType != PlatformDynamicAction::counterType::showTime; }, 200));
    ASSERT_TRUE(FramesUntil([&] { return last->curType == PlatformDynamicAction::counterType::showTime; }, 200));
    WalkRightTo(-8.9f);
  }
  // Aboard the trolley, over the gap, off onto the far ledge.
  void RideTheTrolley() {
    auto* zone = NamedOn<DetectManager>("zone_trolley_0");
    eng::GameObject* trolley = eng::Find("trolley_0");
    ASSERT_TRUE(zone && trolley);
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -8.7f; }, 120)) << HeroAt().x;
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -8.4f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntilLanded(120));
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return zone->isDetected; }, 60)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return trolley->transform().position().x >= -6.3f; }, 300));
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -4.9f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntilLanded(120));
  }
  // Block A's shooter and hopper, then gate A|B into the arena, where the
  // toad appears and talks; two presses pass its lines.
  void IntoTheFight() {
    WalkRightTo(0.0f);
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_a"));
    WalkRightTo(1.6f);
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_a"));
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_toad") != nullptr; }, 900)) << HeroAt().x;
    Release("Right");
    Frame();
    ASSERT_TRUE(Speaker() && Speaker()->IsShown());
    Hold("Jump", 1);
    Hold("Jump", 1);
    ASSERT_FALSE(Speaker()->IsShown());
  }
  // The toad's pilot asked for its buttons before each frame until the toad
  // falls; then through the gate on into the last room.
  void WinTheFightWithThePilot() {
    auto* enemy = eng::Find("boss_toad")->GetComponent<EnemyActionCommon>();
    auto pilot = level_runs::MakeCavesToadPilot();
    ASSERT_NE(pilot, nullptr);
    level_runs::HeldButtons held;
    const auto change = [this](const char* button, bool was, bool now) {
      if (now && !was) Press(button);
      if (was && !now) Release(button);
    };
    for (int frame = 0; frame < 9000 && !enemy->isDead && !level->isPlayerDead; ++frame) {
      const level_runs::HeldButtons next = pilot->Step({enemy, HeroAt().x, HeroAt().y, Grounded(), frame});
      change("Left", held.left, next.left);
      change("Right", held.right, next.right);
      change("Jump", held.jump, next.jump);
      change("Fire", held.fire, next.fire);
      change("Down", held.down, next.down);
      held = next;
      Frame();
    }
    change("Left", held.left, false);
    change("Right", held.right, false);
    change("Jump", held.jump, false);
    change("Fire", held.fire, false);
    change("Down", held.down, false);
    Frame();
    ASSERT_TRUE(enemy->isDead) << "life left " << enemy->currentLifeCount;
    EXPECT_FALSE(level->isPlayerDead);
    WalkRightTo(8.6f);
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  }
};

// The fight opens with the hero clear of the toad's landing spots and of
// its tongue's first reach; a hero who stays there and only holds Fire is
// worn down before the toad is.
TEST_F(CavesRunTest, AHeroWhoStandsWhereTheFightOpensAndHoldsFireLoses) {
  StartLevelAt("caves", "obj_checkpoint_tunnel");
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_NO_FATAL_FAILURE(IntoTheFight());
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
  ASSERT_NO_FATAL_FAILURE(CrossTheCaveMouth());
  ASSERT_NO_FATAL_FAILURE(CrossTheMine());
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_trolley");
  ASSERT_NO_FATAL_FAILURE(RideTheTrolley());
  ASSERT_NO_FATAL_FAILURE(IntoTheFight());
  ASSERT_NO_FATAL_FAILURE(WinTheFightWithThePilot());
  const int coins = level->Parts().progress.playerAllCoinCount - coinsBefore;

  eng::GameObject* box = eng::Find("ability_box");
  ASSERT_NE(box, nullptr);
  eng::Ref<eng::GameObject> boxRef(box);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return !boxRef; }, 600)) << HeroAt().x;
  Release("Right");
  const double runTime = eng::Time::time() - startTime;
  EXPECT_GE(runTime, 60.0) << "a level a player feels";
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 900));
  ASSERT_TRUE(FinishSwitch());

  const SaveRecords::SlotConfig saved = CavesRunSavedSlot(0);
  ASSERT_TRUE(saved.levelsList);
  EXPECT_THAT(*saved.levelsList, testing::Contains(LevelNames::caves));
  ASSERT_TRUE(saved.abilityList);
  bool arrow = false;
  for (const AbilitySaveData& ability : *saved.abilityList) arrow = arrow || ability.type == MainConsts::Abilitys::arrow;
  EXPECT_TRUE(arrow) << "the ability box gave the arrow form";
  const std::vector<std::string> taken = CavesRunTaken(saved);
  EXPECT_THAT(taken, testing::IsSupersetOf({"b_boss_toad", "n_life_up_1", "m_coins_spawn_invis_1", "m_coins_spawn_invis_2"}));
  int savedCoins = 0;
  for (const std::string& id : taken) savedCoins += id.find("coin") != std::string::npos;
  EXPECT_EQ(savedCoins, coins) << "every coin taken on the way is saved as taken";
  EXPECT_GE(coins, 25) << "the way itself passes most coins";
  std::printf("caves run: %.1f s of game time, %d coins\n", runTime, coins);
}

}  // namespace
