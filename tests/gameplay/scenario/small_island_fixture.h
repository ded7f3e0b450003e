#pragma once
// SmallIslandScenarioTest: the shipped small_island scene played headless,
// started directly as in development, with the virtual buttons scripted from
// the test through the shared game driver.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/common/object_names.h"
#include "support/game_driver.h"
#include "ui/dialogs/dlg_character.h"

namespace scenario_test {

class SmallIslandScenarioTest : public game_test::GameDriverTest {
 protected:
  SmallIslandScenarioTest() : GameDriverTest("cat_small_island") {}

  // Loads the level, takes its controller and camera and lets it settle.
  void StartLevel(const char* scene) {
    ASSERT_NE(eng::LoadScene(scene), nullptr);
    Frame();
    level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
    camera = eng::Find(ObjectNames::kCamera)->GetComponent<CameraController2>();
    ASSERT_TRUE(level && camera);
    ASSERT_TRUE(level->hasStarted());
    for (int i = 0; i < 30; ++i) Frame();
  }
  // Holds Fire (the hero repeats its shots) until done() holds; false when
  // it did not within maxFrames.
  bool FireUntil(const std::function<bool()>& done, int maxFrames) {
    Press("Fire");
    const bool ok = FramesUntil(done, maxFrames);
    Release("Fire");
    Frame();
    return ok;
  }
  // Holds Right from the start until the gate into block B has scrolled and
  // the first meeting with the Megadog, a little further on, has played.
  void WalkIntoBlockB() {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 600)) << HeroAt().x;
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    ASSERT_NO_FATAL_FAILURE(WatchCutScene("cat_scene_first_mega"));
  }
  // Waits for the in-level cut scene of that name to start (its trigger
  // shows its object) and plays it through: "Jump" passes each line of its
  // speaker dialog, and it ends when its object hides again. Buttons held
  // before stay held.
  void WatchCutScene(const char* name, int maxFrames = 900) {
    eng::GameObject* scene = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (scene = eng::Find(name)) != nullptr; }, maxFrames)) << HeroAt().x;
    eng::Ref<eng::GameObject> shown(scene);
    for (int i = 0; i < maxFrames && shown && shown->activeInHierarchy(); ++i) {
      if (SpeakerShown()) Hold("Jump", 1);
      else Frame();
    }
    ASSERT_FALSE(shown && shown->activeInHierarchy()) << name << " did not end";
  }
  // Frames, passing each speaker line with "Jump", until done() holds or
  // maxFrames have run (a boss's opening lines before its fight).
  template <class Done>
  void PassLinesUntil(Done done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      if (SpeakerShown()) Hold("Jump", 1);
      else Frame();
    }
  }
  // The component T on the object of that name, or null.
  template <class T>
  static T* NamedOn(const char* name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static bool SpeakerShown() {
    eng::GameObject* o = eng::Find(ObjectNames::kDlgCharacter);
    auto* speaker = o ? o->GetComponent<DlgCharacter>() : nullptr;
    return speaker && speaker->IsShown();
  }
  // Frames until a jump has passed its top and the hero stands again (rising
  // through a one-way platform touches the ground sensor too).
  bool FramesUntilLanded(int maxFrames) {
    return FramesUntil([&] { return Hero()->ownRB->velocity().y < 0; }, maxFrames) &&
           FramesUntil([&] { return Grounded() && Hero()->ownRB->velocity().y >= -0.01f; }, maxFrames);
  }
  // From block B's ground: on to hook_b_2, then a jump off it to the right
  // onto platform_b_1, where the hero stands still.
  void ClimbOntoPlatformB1() { ClimbOffHookOntoPlatform(kHookB2X); }
  // From block B's ground: hook_b_2, platform_b_1, the upward gate, block C.
  void ClimbIntoBlockC() { ClimbThroughUpwardGate(kHookB2X); }
  // From block C's platform_c_1: over the gap on platform_c_ferry.
  void RideTheFerryOverTheGap() { RideFerryOverGap(kFerryC); }
  // Blocks D and E repeat B's climb and C's gap one storey up, 11.9 further
  // right; the steps take the hook's x and the gap's shift.
  static constexpr float kHookB2X = 8.0f;
  static constexpr float kStoreyShiftX = 11.9f;
  // From the ground left of the hook at hookX: on to the hook, then a jump
  // off it to the right onto the platform beyond, where the hero stands still.
  void ClimbOffHookOntoPlatform(float hookX) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= hookX - 0.03f; }, 600)) << HeroAt().x;
    Release("Right");
    Frame();
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
    for (int i = 0; i < 10; ++i) Frame();
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
    Release("Right");
    for (int i = 0; i < 5; ++i) Frame();
  }
  // The hook, the platform beyond it, and a jump up through the gate above
  // it onto the next block's platform.
  void ClimbThroughUpwardGate(float hookX) {
    ASSERT_NO_FATAL_FAILURE(ClimbOffHookOntoPlatform(hookX));
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 60)) << HeroAt().y;
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  }

  // A ferry over a gap: where the hero waits on the near ledge, the ferry
  // centre's two ends of its run, where the hero walks off on the far ledge
  // and the height it rides above.
  struct FerryRun {
    const char* ferry;
    float waitAtX, nearX, farX, offX, rideY;
  };
  static constexpr FerryRun kFerryC{"platform_c_ferry", 10.8f, 11.5f, 12.3f, 12.95f, 2.2f};
  // From the ledge left of a gap: to its right end, where the hero waits for
  // the ferry to come to the near side of the gap; on board it rides as a
  // child of the ferry's carrier strip to the far side and walks off onto the
  // far ledge.
  void RideFerryOverGap(const FerryRun& run) {
    eng::GameObject* ferry = eng::Find(run.ferry);
    ASSERT_NE(ferry, nullptr) << run.ferry;
    const auto ferryX = [ferry] { return ferry->transform().position().x; };
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= run.waitAtX; }, 300)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return ferryX() <= run.nearX + 0.05f; }, 1200)) << ferryX();
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= ferryX() - 0.25f; }, 60)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return RidesFerry(run.ferry); }, 30))
        << HeroAt().x << ", " << HeroAt().y << " on " << (HeroObject()->parent() ? HeroObject()->parent()->name() : "-")
        << ", the ferry at " << ferryX();
    ASSERT_TRUE(FramesUntil([&] { return ferryX() >= run.farX - 0.05f; }, 1200)) << ferryX();
    EXPECT_TRUE(RidesFerry(run.ferry));
    EXPECT_GT(HeroAt().y, run.rideY) << "carried over the gap, not fallen into it";
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= run.offX; }, 120)) << HeroAt().x;
    Release("Right");
    Frame();
    EXPECT_FALSE(RidesFerry(run.ferry)) << "off the strip, the hero is back under the level root";
  }
  static constexpr FerryRun kFerryE{"platform_e_ferry", 22.7f, 23.4f, 24.2f, 24.85f, 4.4f};
  static constexpr FerryRun kFerryG{"platform_g_ferry", 38.3f, 39.0f, 42.0f, 42.65f, 4.4f};

  // Holds Right until the hero reaches x.
  void WalkRightTo(float x, int maxFrames = 900) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, maxFrames)) << HeroAt().x << " short of " << x;
    Release("Right");
  }
  // Runs to x and jumps there with Right held, until the hero stands again.
  void JumpRightFrom(float x) {
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(x));
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(150)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
  }
  // Stops, faces right and fires until the enemy of that name is dead.
  void ShootDown(const char* name) {
    eng::GameObject* root = eng::Find(name);
    auto* enemy = root ? root->GetComponentInChildren<EnemyActionCommon>() : nullptr;
    ASSERT_NE(enemy, nullptr) << name;
    Hold("Right", 1);
    ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 600))
        << name << " still stands, the hero at " << HeroAt().x << ", " << HeroAt().y;
  }
  // From the ground left of the hook at hookX: on to the hook and straight
  // up off it, through the hidden coin above it, and down again until the
  // hero stands or hangs once more.
  void JumpUpOffHookForTheHiddenCoin(float hookX) {
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(hookX - 0.03f));
    Frame();
    const int before = level->Parts().progress.playerCoinCount;
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
    for (int i = 0; i < 10; ++i) Frame();
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return Hero()->ownRB->velocity().y < 0; }, 120)) << HeroAt().y;
    ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState() || (Grounded() && Hero()->ownRB->velocity().y >= -0.01f); }, 120))
        << HeroAt().y;
    EXPECT_EQ(level->Parts().progress.playerCoinCount, before + 1) << "the hidden coin above the hook";
    if (Hero()->GetHungState()) {
      Press("Down");
      Hold("Jump", 1);
      Release("Down");
      ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
    }
    for (int i = 0; i < 5; ++i) Frame();
  }
  // From the far ledge of block C's gap on to the story box, block by block;
  // afterLeg, when set, runs as each block's part is done.
  void CrossOnToTheStoryBox(const std::function<void()>& afterLeg = {}) {
    const auto leg = [&] {
      if (afterLeg) afterLeg();
    };
    // D: the third checkpoint, spikes to jump, a hopper, B's climb again.
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(15.1f));
    EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_d");
    ASSERT_NO_FATAL_FAILURE(JumpRightFrom(16.3f));
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(17.9f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_d"));
    leg();
    ASSERT_NO_FATAL_FAILURE(JumpUpOffHookForTheHiddenCoin(kHookB2X + kStoreyShiftX));
    ASSERT_NO_FATAL_FAILURE(ClimbThroughUpwardGate(kHookB2X + kStoreyShiftX));
    leg();
    // E: C's gap again.
    ASSERT_NO_FATAL_FAILURE(RideFerryOverGap(kFerryE));
    // F: the fourth checkpoint, spikes under a ledge, a hopper, spikes, a
    // shooter.
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(27.0f));
    leg();
    EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_f");
    ASSERT_NO_FATAL_FAILURE(JumpRightFrom(28.3f));
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(30.5f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_f"));
    ASSERT_NO_FATAL_FAILURE(JumpRightFrom(31.7f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_f"));
    // G: the wide gap and its slow ferry, a hopper on the far side.
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(36.0f));
    leg();
    ASSERT_NO_FATAL_FAILURE(RideFerryOverGap(kFerryG));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_g"));
    // H: spikes under a ledge, a hopper, spikes, a shooter, then the box.
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(45.2f));
    leg();
    ASSERT_NO_FATAL_FAILURE(JumpRightFrom(45.8f));
    ASSERT_NO_FATAL_FAILURE(WalkRightTo(47.4f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_h"));
    ASSERT_NO_FATAL_FAILURE(JumpRightFrom(48.7f));
    ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_h"));
  }

  bool RidesFerry(const std::string& ferryName) const {
    const eng::GameObject* parent = HeroObject()->parent();
    return parent && parent->name() == "carrier" && parent->parent() && parent->parent()->name() == ferryName;
  }

  // Waits for the scene switch in progress to end; the new scene's level
  // controller and camera are taken (null outside a level). False when the
  // switch did not end.
  bool FinishSwitch() {
    if (!WaitForSwitch(900)) return false;
    eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
    level = common ? common->GetComponent<LevelController>() : nullptr;
    eng::GameObject* cam = eng::Find(ObjectNames::kCamera);
    camera = cam ? cam->GetComponent<CameraController2>() : nullptr;
    return true;
  }

  eng::GameObject* HeroObject() const { return level->GetActivePlayer(); }
  PlayerController* Hero() const { return HeroObject()->GetComponent<PlayerController>(); }
  eng::Vec3 HeroAt() const { return HeroObject()->transform().position(); }
  // The shipped hero's body box is 0.21 x 0.33.
  static constexpr float kHeroHalfWidth = 0.105f;
  static constexpr float kHeroHalfHeight = 0.165f;
  bool Grounded() const { return Hero()->checkGround->IsGrounded(); }
  // Warnings other than the icon table's stand-in sprites.
  std::vector<std::string> LevelWarnings() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.level != eng::LogLevel::Info && line.text.find("sprite table") == std::string::npos)
        out.push_back(line.text);
    return out;
  }

  LevelController* level = nullptr;
  CameraController2* camera = nullptr;
};

}  // namespace scenario_test
