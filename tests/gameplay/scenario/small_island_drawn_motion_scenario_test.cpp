// Drawn motion in the shipped small_island: while the hero runs along block
// A's ground, the frames (60 a second) place the hero and the following
// camera between their last two physics steps (50 a second), so both advance
// on every frame by the same amount instead of standing still one frame in
// six, and the parallax background slides with the drawn view; while the gate into block B scrolls, both are drawn exactly where the
// scroll puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/step_motion.h"
#include "gameplay/camera/paralax_box.h"
#include "small_island_fixture.h"

namespace {

using scenario_test::SmallIslandScenarioTest;

// The hero's running speed on flat ground, world units per second.
constexpr float kRunSpeed = 2.2f;
constexpr float kPerFrame = kRunSpeed / 60;

class SmallIslandDrawnMotionTest : public SmallIslandScenarioTest {
 protected:
  float DrawnHeroX() const { return eng::StepMotion::DrawnPosition(*HeroObject()).x; }
  float DrawnCameraX() const { return eng::StepMotion::DrawnPosition(*camera->gameObject()).x; }
  // The parallax background sliding across the current block.
  ParalaxBox* ActiveParalax() const {
    for (ParalaxBox* box : eng::FindObjectsOfType<ParalaxBox>())
      if (box->GetActive() && box->paralaxX) return box;
    return nullptr;
  }
  float CameraX() const { return camera->transform().position().x; }
};

TEST_F(SmallIslandDrawnMotionTest, RunningHeroViewAndBackgroundAdvanceOnEveryDrawnFrameByTheSameAmount) {
  StartLevel("small_island");
  Press("Right");
  // Under way, and the camera caught up with the hero's pace.
  for (int i = 0; i < 40; ++i) Frame();
  ASSERT_NEAR(Hero()->ownRB->velocity().x, kRunSpeed, 1e-3f);

  ParalaxBox* paralax = ActiveParalax();
  ASSERT_NE(paralax, nullptr);
  // It slides by its travel over the camera's range for each unit the view moves.
  float paralaxPerFrame = kPerFrame * paralax->deltaPos().x / (camera->maxPos().x - camera->minPos().x);
  ASSERT_GT(std::abs(paralaxPerFrame), 1e-4f);
  auto drawnParalaxX = [&] { return eng::StepMotion::DrawnPosition(*paralax->gameObject()).x; };

  float hero = DrawnHeroX(), view = DrawnCameraX(), background = drawnParalaxX(), logical = HeroAt().x;
  int logicalStands = 0;
  for (int i = 0; i < 120; ++i) {
    Frame();
    ASSERT_FALSE(camera->isGateScrolling()) << "frame " << i << ": the run reached the gate";
    float heroNow = DrawnHeroX(), viewNow = DrawnCameraX();
    EXPECT_NE(heroNow, hero) << "frame " << i;
    EXPECT_NEAR(heroNow - hero, kPerFrame, 0.1f * kPerFrame) << "frame " << i;
    EXPECT_NEAR(viewNow - view, kPerFrame, 0.1f * kPerFrame) << "frame " << i;
    float backgroundNow = drawnParalaxX();
    EXPECT_NEAR(backgroundNow - background, paralaxPerFrame, 0.1f * std::abs(paralaxPerFrame)) << "frame " << i;
    logicalStands += HeroAt().x == logical;
    hero = heroNow;
    view = viewNow;
    background = backgroundNow;
    logical = HeroAt().x;
  }
  // What game logic reads still moves in whole steps.
  EXPECT_EQ(logicalStands, 20);
}

TEST_F(SmallIslandDrawnMotionTest, GateScrollIsDrawnWhereItPutsTheHeroAndTheView) {
  StartLevel("small_island");
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 600)) << HeroAt().x;
  // The frame the scroll began in still shows the run's last step under
  // way; from the next one on the scroll moves both by code.
  Frame();
  int scrollFrames = 1;
  while (camera->isGateScrolling() && scrollFrames < 300) {
    EXPECT_EQ(DrawnCameraX(), CameraX()) << "scroll frame " << scrollFrames;
    EXPECT_EQ(DrawnHeroX(), HeroAt().x) << "scroll frame " << scrollFrames;
    Frame();
    ++scrollFrames;
  }
  EXPECT_GT(scrollFrames, 30);
  // Running again: the drawn view trails the logical one by under a step.
  for (int i = 0; i < 30; ++i) {
    Frame();
    EXPECT_LE(std::abs(CameraX() - DrawnCameraX()), kRunSpeed * 0.02f + 1e-4f) << "frame " << i;
  }
}

}  // namespace
