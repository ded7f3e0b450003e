#pragma once
// The enemy test level with an arena for the bosses: an object under
// "50_plane" at world x 10 with world scale 0.01, so that spots are in
// rectangle units as in the levels. Bosses are made from template texts
// (their scene-set fields read as the scenes read them) and placed in the
// arena; their animators play small controllers that hold every trigger and
// flag the bosses set, with no transitions, so a set trigger stays readable.
#include <string>

#include "engine/animation/animator.h"
#include "gameplay/enemies/enemy_fixture.h"

namespace boss_test {

class BossTest : public enemy_test::EnemyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers the template text "object" (the JSON of one object) as name,
  // makes it under the arena at local (x, y) and returns it; its start steps
  // run in the next frame.
  eng::GameObject* MakeInArena(const std::string& name, const std::string& object, float x, float y = 7);
  // The animator on the child at path of object.
  static eng::Animator* AnimatorAt(eng::GameObject& object, const std::string& path);
  // Puts the hero at the arena's local x (its world x computed as a boss's).
  void HeroAtArenaX(float x);

  eng::GameObject* arena = nullptr;
};

// Template texts of the four bosses as the arenas hold them: the boss class
// with entries actions (time 0, count 1, so one runs per step once started),
// its EnemyActionCommon, the flip child "flip" (x scale flipScale) with its
// animator and relay, and the secondary animators.
std::string ToadText(int entries = 2);
std::string CowduckText(int entries = 2);
std::string OldDuckText(int entries = 3);
std::string WhiteCatText(int entries = 3);
// The story bosses: the fat dog with an "enemy_damage" part "hurt" where its
// bombs land (catSceneValya and bombSample left to the test; the first entry
// runs firstCount times), Legoman with
// three bricks "brick0".."brick2" under "bricks" listed in allBrick, the
// Megadog with its legs sprite "legs" and the two leg sprites.
std::string FatDogText(int entries = 4, int firstCount = 1, bool random = false);
std::string LegomanText(int entries = 1);
std::string MegadogText(int entries = 8);

}  // namespace boss_test
