#pragma once
// SmallIslandScenarioTest: the shipped small_island scene played headless,
// started directly as in development, with the virtual buttons scripted from
// the test through the shared game driver. The steps of the way through the
// island are small_island's scripted player's (tests/runs); a check it makes
// along a step fails the test here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "runs/small_island_run.h"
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
  // A step of the scripted player, then the checks it made along the way.
  template <class Step>
  void Played(Step step) {
    step();
    EXPECT_THAT(route.TakeFaults(), testing::IsEmpty());
  }
  bool FireUntil(const std::function<bool()>& done, int maxFrames) { return route.FireUntil(done, maxFrames); }
  void WalkIntoBlockB() {
    Played([&] { route.WalkIntoBlockB(); });
  }
  void WatchCutScene(const char* name, int maxFrames = 900) { route.WatchCutScene(name, maxFrames); }
  void PassLinesUntil(const std::function<bool()>& done, int maxFrames = 600) { route.PassLinesUntil(done, maxFrames); }
  template <class T>
  static T* NamedOn(const char* name) {
    return level_runs::LevelPlayer::NamedOn<T>(name);
  }
  static bool SpeakerShown() { return level_runs::LevelPlayer::SpeakerShown(); }
  bool FramesUntilLanded(int maxFrames) { return route.FramesUntilLanded(maxFrames); }
  void ClimbOntoPlatformB1() {
    Played([&] { route.ClimbOntoPlatformB1(); });
  }
  void ClimbIntoBlockC() {
    Played([&] { route.ClimbIntoBlockC(); });
  }
  void RideTheFerryOverTheGap() {
    Played([&] { route.RideTheFerryOverTheGap(); });
  }
  void CrossOnToTheStoryBox(const std::function<void()>& afterLeg = {}) {
    Played([&] { route.CrossOnToTheStoryBox(afterLeg); });
  }
  void WalkRightTo(float x, int maxFrames = 900) { route.RunRightTo(x, maxFrames); }
  void JumpRightFrom(float x) { route.JumpRightFrom(x); }
  void ShootDown(const char* name) { route.FaceRightAndShootDown(name); }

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
  // small_island's scripted player, whose steps the scenarios take.
  level_runs::SmallIslandRun route{*this};
};

}  // namespace scenario_test
