#include "city_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "gameplay/bosses/cowduck_action.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "services/scenes/global_manager.h"

namespace level_runs {

void CityRun::Play() {
  ASSERT_NO_FATAL_FAILURE(SideStreetAndStreetA());
  ASSERT_NO_FATAL_FAILURE(MarketStreetAndTheLift());
  ASSERT_NO_FATAL_FAILURE(TheRoofs());
  ASSERT_NO_FATAL_FAILURE(TheAlleyAndTheSquare());
  ASSERT_NO_FATAL_FAILURE(OnToTheAbilityBox());
}

void CityRun::JumpFrom(float x) {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return !Grounded(); }, 30));
  ASSERT_TRUE(FramesUntilLanded(120)) << Where();
  Release("Right");
}

void CityRun::ShootDown(const char* name) {
  ASSERT_TRUE(FireUntil([&] { return Dead(name); }, 1200)) << name;
}

void CityRun::ExpectCheckpoint(const char* name) {
  ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == name; }, 300)) << name << " at " << HeroAt().x;
}

float CityRun::MilkAhead(bool low) {
  float nearest = 1e6f;
  const float hero = HeroAt().x;
  for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
    if (o->name() != "bullet_cowduck(Clone)") continue;
    const eng::Vec3 p = o->transform().position();
    if ((p.y <= kLowShotTop) == low && p.x > hero - kHeroReach) nearest = std::min(nearest, p.x - hero);
  }
  return nearest;
}

bool CityRun::WinByDodging(const EnemyActionCommon& enemy, int maxFrames) {
  Press("Fire");
  for (int i = 0; i < maxFrames && !enemy.isDead && !level()->isPlayerDead; ++i) {
    if (Grounded() && MilkAhead(true) < kJumpDistance && MilkAhead(false) > kHighShotClear) {
      Release("Fire");
      Hold("Jump", 1);
      Press("Fire");
    } else {
      Frame();
    }
  }
  Release("Fire");
  return enemy.isDead && !level()->isPlayerDead;
}

// The side street: over the barrier, the hopper shot down, up the lift
// and along the awning over the brick wall; street A: the shooter under
// the awning, then the hopper.
void CityRun::SideStreetAndStreetA() {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -10.45f; }, 120)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -9.7f; }, 120)) << HeroAt().x;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_walker_0"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-6.05f));
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > 1.6f; }, 700)) << HeroAt().y;
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-3.2f));
  ASSERT_NO_FATAL_FAILURE(ExpectCheckpoint("obj_checkpoint_street"));

  ASSERT_NO_FATAL_FAILURE(WalkRightTo(0.2f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_a"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(1.8f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_a"));
}

// The market street: its shooter, its hopper, then the lift up to the
// roofs, whose gate scrolls the camera up.
void CityRun::MarketStreetAndTheLift() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(4.5f));
  ASSERT_NO_FATAL_FAILURE(ExpectCheckpoint("obj_checkpoint_market"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(6.0f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_d"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(8.6f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_d"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(11.3f));
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > 2.2f; }, 900)) << HeroAt().y;
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  Check(camera()->gameObject()->transform().position().y > 1.9f, "the camera went up with the hero");
}

// The first roofs: a hopper, two gaps and the awning with the life-up item;
// the far roofs: the checkpoint, a hopper, a gap and, by the edge the hero
// drops from into the alley, a shooter with two guns.
void CityRun::TheRoofs() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(12.4f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_e"));
  ASSERT_NO_FATAL_FAILURE(JumpFrom(14.8f));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(16.8f));
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return level()->Parts().progress.playerLifeUpItemCount > 0; }, 90)) << HeroAt().y;
  ASSERT_TRUE(FramesUntilLanded(120));
  // The hidden coin above the awning is taken on the way up; from the
  // awning, a jump over the gap.
  Check(eng::Find("e_coins_spawn_invis_1") == nullptr, "the hidden coin is taken");
  ASSERT_NO_FATAL_FAILURE(JumpFrom(17.2f));

  ASSERT_NO_FATAL_FAILURE(WalkRightTo(19.4f));
  ASSERT_NO_FATAL_FAILURE(ExpectCheckpoint("obj_checkpoint_roofs"));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_f"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(21.5f));
  // Its two guns fire in turn, so two of its shots fly at once.
  const auto shotsInFlight = [] {
    int n = 0;
    for (eng::GameObject* o : eng::AllObjectsInOrder(false)) n += o->name() == "bullet_enemy(Clone)";
    return n;
  };
  Check(FramesUntil([&] { return shotsInFlight() >= 2; }, 240), "the twin-gun shooter");
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_f"));
  ASSERT_TRUE(FramesUntil([] { return eng::Find("bullet_enemy(Clone)") == nullptr; }, 240)) << "its last shots";
  ASSERT_NO_FATAL_FAILURE(JumpFrom(21.8f));
  ASSERT_GT(HeroAt().x, 22.75f) << "over the gap";
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(25.2f));
  ASSERT_TRUE(FramesUntilLanded(240));
  Check(HeroAt().y < 0.5f, "down in the alley");
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(26.0f));
  ASSERT_NO_FATAL_FAILURE(ExpectCheckpoint("obj_checkpoint_alley"));
}

// The alley and its mortar, whose shells burst where they land, then the
// square: the cowduck talks and is beaten by a hero who jumps its volleys.
void CityRun::TheAlleyAndTheSquare() {
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_g"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(28.2f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_g"));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_mortar_g"));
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
                                              << level()->Parts().progress.playerLifeCount;
}

// On through the gate to the ability box, whose scene ends the level.
void CityRun::OnToTheAbilityBox() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(37.0f));
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return Manager()->IsSwitching(); }, 1800)) << HeroAt().x;
  Release("Right");
}

}  // namespace level_runs
