#pragma once
// BigIslandFightTest: big_island's fights played with the scripted players'
// moves (a level_runs::FightPilot), as the level runs play them: before each
// frame the pilot sees the fight and names the buttons held through it.
#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "boss_level_fixture.h"
#include "engine/platform/platform.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "runs/big_island_final_fight_pilots.h"
#include "runs/fight_pilot.h"

namespace scenario_test {

class BigIslandFightTest : public BossLevelScenarioTest {
 protected:
  // Holds Right, passing the lines met on the way, until the boss of that
  // name shows; then passes its lines.
  void WalkIntoTheFightWith(const char* boss) {
    Press("Right");
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (SpeakerShown() && !eng::Find(boss)) Hold("Jump", 1);
          return eng::Find(boss) != nullptr;
        },
        1800))
        << HeroAt().x;
    Release("Right");
    Frame();
    for (int i = 0; i < 20 && SpeakerShown(); ++i) Hold("Jump", 1);
    ASSERT_FALSE(SpeakerShown());
  }
  // Plays the pilot until the boss is dead; false when the hero died first
  // or the fight outlasted maxFrames. Every button is released afterwards;
  // afterFrame, when set, runs after each frame of the fight.
  bool PilotTheFight(level_runs::FightPilot& pilot, EnemyActionCommon& boss, int maxFrames,
                     const std::function<void()>& afterFrame = nullptr) {
    PlayPilot(pilot, boss, maxFrames, afterFrame);
    return !level->isPlayerDead && boss.isDead;
  }

  // The boss of that name, shown, fought with its pilot from the last
  // fights' factory until it is dead.
  void WinWithItsPilot(const char* bossName, const std::function<void()>& afterFrame = nullptr) {
    eng::GameObject* object = eng::Find(bossName);
    ASSERT_NE(object, nullptr) << bossName;
    auto* boss = object->GetComponent<EnemyActionCommon>();
    ASSERT_NE(boss, nullptr);
    std::unique_ptr<level_runs::FightPilot> pilot = level_runs::MakeBigIslandFinalFightPilot(bossName);
    ASSERT_NE(pilot, nullptr) << bossName;
    ASSERT_TRUE(PilotTheFight(*pilot, *boss, 60 * 90, afterFrame))
        << bossName << " life left " << boss->currentLifeCount << ", hero at x " << HeroAt().x;
  }
  // The share of an x span [x - halfWidth, x + halfWidth] inside the
  // camera's view.
  float ShareInView(float x, float halfWidth) const {
    const float cam = camera->gameObject()->transform().position().x;
    const float lo = std::max(x - halfWidth, cam - camera->halfWidth());
    const float hi = std::min(x + halfWidth, cam + camera->halfWidth());
    return std::max(0.0f, hi - lo) / (2 * halfWidth);
  }
  // From the checkpoint after Legoman: the fat dog's fight won with its
  // pilot, then the cell scene, after which the hero is grix and the
  // Megadog fights.
  void ReachTheLastFight() {
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith("boss_fatdog"));
    ASSERT_NO_FATAL_FAILURE(WinWithItsPilot("boss_fatdog"));
    ASSERT_NO_FATAL_FAILURE(WatchCutScene("cell_scene"));
    ASSERT_NE(eng::Find("boss_megadog"), nullptr) << "the cell scene shows the Megadog";
  }

};

// A table of big_island fight cases played on each screen shape: Case has
// screenWidth and screenHeight fields (see screen_shapes.h), and each case
// loads big_island at its shape; a TEST_F of the fixture plays at 16:9.
template <class Case>
class BigIslandShapedFightTest : public BigIslandFightTest, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    BigIslandFightTest::SetUp();
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info(); info && info->value_param())
      eng::Platform::SetScreen(this->GetParam().screenWidth, this->GetParam().screenHeight, 96);
    StartLevel("big_island");
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    BigIslandFightTest::TearDown();
  }
};

}  // namespace scenario_test
