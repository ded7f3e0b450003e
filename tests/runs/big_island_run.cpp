/*
 * Plays the level one frame per loop pass, taking the first case that applies: a scene switch ends
 * the run, then come the ledge climb, a shown speaker line, a live boss, and plain walking east.
 * The buttons are set before Frame() runs, and held_ carries their state from one case to the
 * next. A fight keeps its pilot across frames; the walking case drops it once no boss is found.
 */
#include "big_island_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "big_island_final_fight_pilots.h"
#include "big_island_refight_pilots.h"
#include "engine/core/game_object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/scenes/global_manager.h"

namespace level_runs {

namespace {
constexpr const char* kBigRunBosses[] = {"boss_toad",    "boss_cowduck", "boss_oldduck", "boss_whitecat",
                                         "boss_legoman", "boss_fatdog",  "boss_megadog"};
// Where the climb to the ledge over K starts, on K's ground or platform_k.
constexpr float kBigRunClimbX = 37.25f;
// The camera stands above this height only in the ledge's block.
constexpr float kBigRunLedgeCameraY = 1.5f;
}  // namespace

EnemyActionCommon* BigIslandRun::FightingBoss() {
  for (const char* name : kBigRunBosses) {
    eng::GameObject* o = eng::Find(name);
    auto* enemy = o && o->activeInHierarchy() ? o->GetComponent<EnemyActionCommon>() : nullptr;
    if (enemy && !enemy->isDead) return enemy;
  }
  return nullptr;
}

// Jump is let go on every call, so the press further down is a new one. Calls with jumps at 0, 1
// and 2 press it; the next grounded call after the third wait finds 3 and returns true.
bool BigIslandRun::ClimbStep(int& jumps, int& wait) {
  SetHeld("Right", false, held_.right);
  SetHeld("Jump", false, held_.jump);
  // For 20 calls after a press the ground is not tested, so a hero who has not yet left it is not
  // taken for one who has landed.
  if (wait > 0) {
    --wait;
  } else if (Grounded() && !camera()->isGateScrolling()) {
    if (jumps == 3) return true;
    SetHeld("Jump", true, held_.jump);
    ++jumps;
    wait = 20;
  }
  return false;
}

// Presses fall on frames 0, 40, 80 and releases on 6, 46, 86. The release ignores the ledge, so a
// hop begun just before it still lets go.
void BigIslandRun::HopEvery40Frames(int frame, bool onTheLedge) {
  if (frame % 40 == 0 && !onTheLedge) SetHeld("Jump", true, held_.jump);
  if (frame % 40 == 6) SetHeld("Jump", false, held_.jump);
}

void BigIslandRun::FightFrame(EnemyActionCommon& boss, int frame, bool onTheLedge) {
  // The boss is remembered even when neither factory knows it, so the factories are asked and the
  // fight is counted once, not every frame.
  if (pilotedBoss_.get() != &boss) {
    const std::string& name = boss.gameObject()->name();
    pilotedBoss_.Reset(&boss);
    pilot_ = MakeBigIslandRefightPilot(name);
    if (!pilot_) pilot_ = MakeBigIslandFinalFightPilot(name);
    pilotFrame_ = 0;
    ++(pilot_ ? pilotedFights_ : shortenedFights_);
  }
  if (pilot_) {
    const eng::Vec3 hero = HeroAt();
    const FightView view{&boss, hero.x, hero.y, Grounded(), pilotFrame_++};
    HoldAll(pilot_->Step(view), held_);
    return;
  }
  // Repeated each frame, but the minimum never raises the life: 30 becomes 4, while 2 stays 2.
  boss.currentLifeCount = std::min(boss.currentLifeCount, kShortLife);
  SetHeld("Right", false, held_.right);
  SetHeld("Fire", true, held_.fire);
  HopEvery40Frames(frame, onTheLedge);
}

int BigIslandRun::PlayToTheEnd(int maxFrames) {
  int climbJumps = -1, climbWait = 0;  // -1: not yet over K's west end
  bool climbed = false;
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (Manager()->IsSwitching()) {
      HoldAll({}, held_);
      return frame;
    }
    if (!climbed && climbJumps < 0 && HeroAt().x >= kBigRunClimbX && HeroAt().x < kBigRunClimbX + 0.3f) {
      climbJumps = 0;
      SetHeld("Jump", false, held_.jump);
    }
    if (!climbed && climbJumps >= 0) {
      climbed = ClimbStep(climbJumps, climbWait);
      Frame();
      continue;
    }
    if (SpeakerShown()) {
      HoldAll({}, held_);
      SetHeld("Jump", frame % 2 == 0, held_.jump);
      Frame();
      continue;
    }
    // No hops along the ledge, where the life-up item lies at head height.
    const bool onTheLedge = camera()->gameObject()->transform().position().y > kBigRunLedgeCameraY;
    EnemyActionCommon* boss = FightingBoss();
    if (boss) {
      FightFrame(*boss, frame, onTheLedge);
      Frame();
      continue;
    }
    // Buttons left over from a fight are let go before walking on. Right and Jump are not tested,
    // because walking uses them itself.
    if (pilot_ || held_.left || held_.down || held_.fire) {
      pilot_.reset();
      HoldAll({}, held_);
    }
    SetHeld("Right", true, held_.right);
    HopEvery40Frames(frame, onTheLedge);
    Frame();
  }
  return -1;
}

void BigIslandRun::Play() {
  // 36000 frames are ten minutes at 60 frames a second.
  ASSERT_GE(PlayToTheEnd(60 * 600), 0) << "the run stopped at " << Where();
}

}  // namespace level_runs
