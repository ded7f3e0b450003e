#pragma once
// SmallIslandScenarioTest: the shipped small_island scene played headless,
// started directly as in development, with the virtual buttons scripted from
// the test through the shared game driver.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "gameplay/camera/camera_controller2.h"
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
  void ClimbOntoPlatformB1() {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= 7.97f; }, 600)) << HeroAt().x;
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
  // From block B's ground: hook_b_2, platform_b_1, the upward gate, block C.
  void ClimbIntoBlockC() {
    ASSERT_NO_FATAL_FAILURE(ClimbOntoPlatformB1());
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 60)) << HeroAt().y;
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  }

  // From platform_c_1: to its right end, where the hero waits for the ferry
  // (platform_c_ferry) to come to the near side of the gap; on board it
  // rides as a child of the ferry's carrier strip to the far side and walks
  // off onto platform_c_2.
  void RideTheFerryOverTheGap() {
    eng::GameObject* ferry = eng::Find("platform_c_ferry");
    ASSERT_NE(ferry, nullptr);
    const auto ferryX = [ferry] { return ferry->transform().position().x; };
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= 10.8f; }, 300)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return ferryX() <= kFerryNearX + 0.05f; }, 400)) << ferryX();
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= ferryX() - 0.25f; }, 60)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return RidesTheFerry(); }, 30))
        << HeroAt().x << ", " << HeroAt().y << " on " << (HeroObject()->parent() ? HeroObject()->parent()->name() : "-")
        << ", the ferry at " << ferryX();
    ASSERT_TRUE(FramesUntil([&] { return ferryX() >= kFerryFarX - 0.05f; }, 300)) << ferryX();
    EXPECT_TRUE(RidesTheFerry());
    EXPECT_GT(HeroAt().y, 2.2f) << "carried over the gap, not fallen into it";
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= 12.95f; }, 120)) << HeroAt().x;
    Release("Right");
    Frame();
    EXPECT_FALSE(RidesTheFerry()) << "off the strip, the hero is back under the level root";
  }
  // The ferry's centre at the two ends of its run.
  static constexpr float kFerryNearX = 11.5f;
  static constexpr float kFerryFarX = 12.3f;
  bool RidesTheFerry() const {
    const eng::GameObject* parent = HeroObject()->parent();
    return parent && parent->name() == "carrier" && parent->parent() &&
           parent->parent()->name() == "platform_c_ferry";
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
