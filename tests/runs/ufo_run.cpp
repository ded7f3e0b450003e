#include "ufo_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dlg_character.h"

namespace level_runs {

namespace {
// The hero's shots fly this far before they fade (world units): the fight
// is fought from inside it.
constexpr float kUfoRunShotReach = 1.6f;
// Closer than this the tank's body reaches the hero; the hero steps back by
// kUfoRunStepBack when there is room for it.
constexpr float kUfoRunTooClose = 0.55f;
constexpr float kUfoRunStepBack = 0.3f;
// Where the hero's centre stands on a floor whose top is at y (the shipped
// hero's body box is 0.33 high).
float UfoRunStandingOn(float top) { return top + 0.165f; }
}  // namespace

void UfoRun::Play() {
  ASSERT_NO_FATAL_FAILURE(OuterDeck());
  ASSERT_NO_FATAL_FAILURE(OverTheBulkhead());
  ASSERT_NO_FATAL_FAILURE(ApproachAndTheCar());
  ASSERT_NO_FATAL_FAILURE(TheArena());
  // On through the gate to the ability box, which wins the level.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->IsSwitching(); }, 1500)) << HeroAt().x;
  Release("Right");
}

void UfoRun::JumpRightThenLand(float x) {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(180)) << Where();
  Release("Right");
  Frame();
}

void UfoRun::JumpUp() {
  const float from = HeroAt().y;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y > from + 0.05f; }, 30)) << "no jump";
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && std::fabs(Hero()->ownRB->velocity().y) < 0.01f; }, 180))
      << Where();
  Frames(4);
}

float UfoRun::CameraY() { return camera()->gameObject()->transform().position().y; }

std::vector<eng::GameObject*> UfoRun::EnemyShots() {
  std::vector<eng::GameObject*> shots;
  for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
    const std::string& n = o->name();
    if (n == "bullet_enemy(Clone)" || n == "bullet_whitecat_shell(Clone)") shots.push_back(o);
  }
  return shots;
}

bool UfoRun::FightTheWhiteCat(const EnemyActionCommon& cat, float arenaLeft, float arenaRight, int maxFrames) {
  Press("Fire");
  std::string held;
  auto hold = [&](const std::string& dir) {
    if (held == dir) return;
    if (!held.empty()) Release(held);
    if (!dir.empty()) Press(dir);
    held = dir;
  };
  for (int i = 0; i < maxFrames && !cat.isDead && !level()->isPlayerDead; ++i) {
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

// The outer deck: its first mine jumped, its first hopper shot; the second
// mine jumped onto the plate beyond it, a jump there for the hidden coins
// over it, down and the hopper shot.
void UfoRun::OuterDeck() {
  ASSERT_NO_FATAL_FAILURE(JumpRightThenLand(-14.65f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_s_0"); }, 900));
  ASSERT_NO_FATAL_FAILURE(JumpRightThenLand(-10.95f));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-9.6f));
  if (HeroAt().y < UfoRunStandingOn(0.5f)) {
    ASSERT_NO_FATAL_FAILURE(JumpUp());
  }
  ASSERT_GT(HeroAt().y, UfoRunStandingOn(0.5f)) << "on platform_s_1";
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-8.6f));
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && HeroAt().y < UfoRunStandingOn(0.1f); }, 120));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_s"); }, 900));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_s"); }, 1500));
}

// Through gate S|L to the foot of the steps, up them and through the
// one-way gate onto the catwalk in block U; up on step_u for its hidden
// coins and the life-up beside them, down to the catwalk and over the
// bulkhead, down through the gate on its far side.
void UfoRun::OverTheBulkhead() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-6.45f));
  for (int i = 0; i < 6 && HeroAt().y < UfoRunStandingOn(1.85f); ++i) ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_GT(HeroAt().y, UfoRunStandingOn(1.85f)) << "on the catwalk";
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  Check(CameraY() > 2.0f, "the camera rose into block U");
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_GT(HeroAt().y, UfoRunStandingOn(2.75f)) << "on step_u";
  ASSERT_NO_FATAL_FAILURE(WalkLeftTo(-6.5f));
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_NO_FATAL_FAILURE(WalkLeftTo(-7.3f));
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_NO_FATAL_FAILURE(JumpRightThenLand(-6.0f));
  ASSERT_NO_FATAL_FAILURE(JumpRightThenLand(-5.5f));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-4.5f));
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && HeroAt().y < UfoRunStandingOn(0.1f); }, 300)) << HeroAt().y;
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  Check(CameraY() < 1.5f, "the camera came down into block L with the hero");
}

// The approach: its shooter and hopper, the portals, the car's ride.
void UfoRun::ApproachAndTheCar() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(0.0f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(2.0f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(9.75f));
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroObject()->name().find("cat_ufo") != std::string::npos; }, 600));
  Release("Right");
  Press("Up");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y >= 0.7f; }, 300)) << HeroAt().y;
  Release("Up");
  ASSERT_TRUE(FramesUntil([&] { return HeroObject()->name().find("standart") != std::string::npos; }, 1500));
  ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 300));
}

// The arena: the lines passed, the cat fought to its fall.
void UfoRun::TheArena() {
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_whitecat") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  for (int i = 0; i < 30 && Speaker()->IsShown(); ++i) Hold("Jump", 1);
  auto* cat = eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(cat, nullptr);
  const float arenaX = eng::Find("arena_whitecat")->transform().position().x;
  ASSERT_TRUE(FightTheWhiteCat(*cat, arenaX, arenaX + 2.3f, 60 * 240))
      << "life left " << level()->Parts().progress.playerLifeCount << ", the cat's " << cat->currentLifeCount;
  Check(level()->Parts().progress.playerLifeCount >= 1, "the hero outlived the white cat");
}

}  // namespace level_runs
