#pragma once
// BigIslandFightTest: big_island's fights played with the scripted players'
// moves (a level_runs::FightPilot), as the level runs play them: before each
// frame the pilot sees the fight and names the buttons held through it.
#include <memory>

#include "boss_level_fixture.h"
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
  // or the fight outlasted maxFrames. Every button is released afterwards.
  bool PilotTheFight(level_runs::FightPilot& pilot, EnemyActionCommon& boss, int maxFrames) {
    Held held;
    for (int frame = 0; frame < maxFrames && !level->isPlayerDead && !boss.isDead; ++frame) {
      level_runs::FightView view;
      view.boss = &boss;
      view.heroX = HeroAt().x;
      view.heroY = HeroAt().y;
      view.heroGrounded = Grounded();
      view.frame = frame;
      const level_runs::HeldButtons wanted = pilot.Step(view);
      HoldIf("Left", wanted.left, held.left);
      HoldIf("Right", wanted.right, held.right);
      HoldIf("Jump", wanted.jump, held.jump);
      HoldIf("Fire", wanted.fire, held.fire);
      HoldIf("Down", wanted.down, held.down);
      Frame();
    }
    for (const char* button : {"Left", "Right", "Jump", "Fire", "Down"}) Release(button);
    Frame();
    return !level->isPlayerDead && boss.isDead;
  }
  // The boss of that name, shown, fought with its pilot from the last
  // fights' factory until it is dead.
  void WinWithItsPilot(const char* bossName) {
    eng::GameObject* object = eng::Find(bossName);
    ASSERT_NE(object, nullptr) << bossName;
    auto* boss = object->GetComponent<EnemyActionCommon>();
    ASSERT_NE(boss, nullptr);
    std::unique_ptr<level_runs::FightPilot> pilot = level_runs::MakeBigIslandFinalFightPilot(bossName);
    ASSERT_NE(pilot, nullptr) << bossName;
    ASSERT_TRUE(PilotTheFight(*pilot, *boss, 60 * 90))
        << bossName << " life left " << boss->currentLifeCount << ", hero at x " << HeroAt().x;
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

 private:
  struct Held {
    bool left = false, right = false, jump = false, fire = false, down = false;
  };
  // One edge when the wanted state differs from the held one.
  void HoldIf(const char* button, bool wanted, bool& state) {
    if (wanted == state) return;
    wanted ? Press(button) : Release(button);
    state = wanted;
  }
};

}  // namespace scenario_test
