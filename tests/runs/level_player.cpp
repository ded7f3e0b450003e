/*
 * Plays the hero by pressing named buttons, letting frames pass and reading the game's own objects
 * in between. Walks, shots, jumps and scene waits rest on FramesUntil and differ in the buttons
 * held around it and the condition polled. The hero is looked up through the level controller on
 * each call, while the controller and the camera are kept in refs. A gtest ASSERT leaves only the
 * method it stands in, so a step built from other steps wraps them in ASSERT_NO_FATAL_FAILURE to
 * stop as well.
 */
#include "level_player.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/game_object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/common/object_names.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dlg_character.h"

namespace level_runs {

void LevelPlayer::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void LevelPlayer::Tap(const std::string& button) {
  Press(button);
  Release(button);
  Frame();
}

void LevelPlayer::Hold(const std::string& button, int frames) {
  Press(button);
  Frames(frames);
  Release(button);
  Frame();
}

bool LevelPlayer::FramesUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  // The last frame may have made the condition true, so it is asked once more. done can run
  // maxFrames + 1 times, and with maxFrames 0 it is still asked once.
  return done();
}

LevelController* LevelPlayer::level() {
  // The ref reads as empty once its level is gone, which sends the next call back to the search.
  // The result is null while no level is loaded.
  if (!level_) {
    eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
    level_.Reset(common ? common->GetComponent<LevelController>() : nullptr);
  }
  return level_.get();
}

CameraController2* LevelPlayer::camera() {
  if (!camera_) {
    eng::GameObject* cam = eng::Find(ObjectNames::kCamera);
    camera_.Reset(cam ? cam->GetComponent<CameraController2>() : nullptr);
  }
  return camera_.get();
}

GlobalManager* LevelPlayer::Manager() {
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  return services ? services->GetComponent<GlobalManager>() : nullptr;
}

// Needs a loaded level with an active player. The object is not kept, because the active player
// can change during a run: the ufo run waits for this object's name to change.
eng::GameObject* LevelPlayer::HeroObject() { return level()->GetActivePlayer(); }
PlayerController* LevelPlayer::Hero() { return HeroObject()->GetComponent<PlayerController>(); }
eng::Vec3 LevelPlayer::HeroAt() { return HeroObject()->transform().position(); }
bool LevelPlayer::Grounded() { return Hero()->checkGround->IsGrounded(); }

std::string LevelPlayer::Where() {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f, %.2f", HeroAt().x, HeroAt().y);
  return text;
}

bool LevelPlayer::FramesUntilLanded(int maxFrames) {
  // The fall must be seen first, or a hero who has not yet left the ground would count as landed.
  // Each wait has its own maxFrames, so 150 allows up to 300 frames.
  return FramesUntil([&] { return Hero()->ownRB->velocity().y < 0; }, maxFrames) &&
         FramesUntil([&] { return Grounded() && Hero()->ownRB->velocity().y >= -0.01f; }, maxFrames);
}

bool LevelPlayer::FireUntil(const std::function<bool()>& done, int maxFrames) {
  Press("Fire");
  // The result is kept so that Fire is let go whether or not the condition came true.
  const bool ok = FramesUntil(done, maxFrames);
  Release("Fire");
  Frame();
  return ok;
}

void LevelPlayer::RunRightTo(float x, int maxFrames) {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, maxFrames)) << HeroAt().x << " short of " << x;
  Release("Right");
}

void LevelPlayer::WalkRightTo(float x) {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
  Release("Right");
  Frame();
}

void LevelPlayer::WalkLeftTo(float x) {
  Press("Left");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x <= x; }, 900)) << HeroAt().x;
  Release("Left");
  Frame();
}

void LevelPlayer::JumpRightFrom(float x) {
  ASSERT_NO_FATAL_FAILURE(RunRightTo(x));
  // RunRightTo let go of Right without a frame, so pressing it here keeps the run going into the
  // jump.
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(150)) << Where();
  Release("Right");
}

void LevelPlayer::FaceRightAndShootDown(const char* name) {
  eng::GameObject* root = eng::Find(name);
  auto* enemy = root ? root->GetComponentInChildren<EnemyActionCommon>() : nullptr;
  ASSERT_NE(enemy, nullptr) << name;
  // One frame of Right turns the hero, and the released frame inside Hold follows before the first
  // shot.
  Hold("Right", 1);
  ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 600)) << name << " still stands, the hero at " << Where();
}

void LevelPlayer::WatchCutScene(const char* name, int maxFrames) {
  eng::GameObject* scene = nullptr;
  ASSERT_TRUE(FramesUntil([&] { return (scene = eng::Find(name)) != nullptr; }, maxFrames)) << HeroAt().x;
  // The ref becomes empty if the scene object is destroyed, so the loop ends on that as well as on
  // hiding.
  eng::Ref<eng::GameObject> shown(scene);
  for (int i = 0; i < maxFrames && shown && shown->activeInHierarchy(); ++i) {
    // Passing a line takes two frames but one turn of the loop, so the real frame count can exceed
    // maxFrames.
    if (SpeakerShown()) Hold("Jump", 1);
    else Frame();
  }
  ASSERT_FALSE(shown && shown->activeInHierarchy()) << name << " did not end";
}

// Reports nothing when the turns run out, so a caller that depends on the condition must test it
// afterwards.
void LevelPlayer::PassLinesUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    if (SpeakerShown()) Hold("Jump", 1);
    else Frame();
  }
}

void LevelPlayer::TakeBox(const char* name) {
  eng::Ref<eng::GameObject> box(eng::Find(name));
  ASSERT_TRUE(box) << "no " << name;
  Press("Right");
  // The box counts as taken when its object is destroyed, which empties the ref.
  ASSERT_TRUE(FramesUntil([&] { return !box; }, 600)) << HeroAt().x;
  Release("Right");
}

void LevelPlayer::AwaitTheNextScene(int maxFrames) {
  ASSERT_TRUE(FramesUntil([] { return Manager()->IsSwitching(); }, maxFrames))
      << "the level did not end, the hero at " << Where();
}

bool LevelPlayer::Dead(const char* name) {
  eng::GameObject* o = eng::Find(name);
  // A name that finds no object counts as dead, since a fallen enemy may already have been
  // removed. So does an object without an EnemyActionCommon at or below it.
  if (!o) return true;
  auto* enemy = o->GetComponentInChildren<EnemyActionCommon>();
  return !enemy || enemy->isDead;
}

DlgCharacter* LevelPlayer::Speaker() {
  eng::GameObject* o = eng::Find(ObjectNames::kDlgCharacter);
  return o ? o->GetComponent<DlgCharacter>() : nullptr;
}

bool LevelPlayer::SpeakerShown() {
  DlgCharacter* speaker = Speaker();
  return speaker && speaker->IsShown();
}

void LevelPlayer::Check(bool ok, const std::string& what) {
  if (!ok) faults_.push_back(what + " (the hero at " + Where() + ")");
}

std::vector<std::string> LevelPlayer::TakeFaults() {
  std::vector<std::string> taken;
  taken.swap(faults_);
  return taken;
}

void LevelPlayer::SetHeld(const char* button, bool wanted, bool& held) {
  if (wanted == held) return;
  wanted ? Press(button) : Release(button);
  held = wanted;
}

void LevelPlayer::HoldAll(const HeldButtons& wanted, HeldButtons& held) {
  SetHeld("Left", wanted.left, held.left);
  SetHeld("Right", wanted.right, held.right);
  SetHeld("Jump", wanted.jump, held.jump);
  SetHeld("Fire", wanted.fire, held.fire);
  SetHeld("Down", wanted.down, held.down);
}

bool LevelPlayer::PlayPilot(FightPilot& pilot, const EnemyActionCommon& boss, int maxFrames,
                            const std::function<void()>& afterFrame) {
  HeldButtons held;
  bool over = false;
  for (int frame = 0; frame < maxFrames && !over; ++frame) {
    const eng::Vec3 hero = HeroAt();
    // The pilot sees the state before the frame, and held carries over from turn to turn so that
    // only changed buttons are sent.
    HoldAll(pilot.Step({&boss, hero.x, hero.y, Grounded(), frame}), held);
    Frame();
    if (afterFrame) afterFrame();
    // Tested after the frame, so afterFrame also runs for the deciding one. A vanished level ends
    // the fight too, and true does not say who fell: the caller must look at boss.isDead.
    over = boss.isDead || !level() || level()->isPlayerDead;
  }
  HoldAll({}, held);
  Frame();
  return over;
}

}  // namespace level_runs
