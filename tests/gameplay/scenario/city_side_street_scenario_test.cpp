// Plays the city's side street 0, where the level begins, headless with the
// virtual buttons scripted from the test. The hero in its tank form meets
// the street's pieces in turn: the steel barrier turns even a tank shell
// away, the hopper on its mover hurries while the hero is in its zone and
// stops where it dies, and the brick wall across the street takes two
// shells a column before the way through to street A is open. In the
// standart form the lift carries the hero up to the awning over the wall.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "gameplay/hazards/wall_broken_action.h"
#include "gameplay/platforms/platform_move_action.h"
#include "services/common/main_consts.h"
#include "services/models/model_ability.h"

namespace {

class CityPiecesScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // The level from its start, the hero in the tank form (unlocked for the
  // slot, as an ability box would).
  void StartAsTheTank() {
    StartLevel("city");
    auto* abilities = eng::Find("model_ability")->GetComponent<ModelAbility>();
    ASSERT_GE(abilities->SetAvaliableAbility(MainConsts::Abilitys::tank), 0);
    level->Parts().forms.ChangeActivePlayer(MainConsts::Abilitys::tank);
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[2].get()) << "the tank is the hero";
  }
  static std::vector<eng::GameObject*> WallColumns() {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : eng::AllObjectsInOrder(false))
      if (o->GetComponent<WallBrokenAction>()) out.push_back(o);
    return out;
  }
  static PlatformMoveAction* Mover(const char* name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<PlatformMoveAction>() : nullptr;
  }
};

TEST_F(CityPiecesScenarioTest, TheSteelBarrierTurnsShellsAwayAndTheBrickWallFallsToThem) {
  StartAsTheTank();
  EXPECT_NEAR(HeroAt().x, -11, 0.05f);

  // A shell at the barrier is swallowed there with a spark, strong as it is.
  ASSERT_TRUE(FireUntil([] { return eng::Find("effect_fail(Clone)") != nullptr; }, 120));
  EXPECT_LT(eng::Find("effect_fail(Clone)")->transform().position().x, -9.8f) << "the spark is at the barrier";

  // Over the barrier.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -10.45f; }, 120)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -9.7f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));

  // The hopper on its mover: faster with the hero in its zone, and its
  // mover stops where it dies.
  PlatformMoveAction* walker = Mover("mover_walker_0");
  ASSERT_NE(walker, nullptr);
  EXPECT_FLOAT_EQ(walker->deltaPos.x, 0.008f) << "its own pace while the hero is outside its zone";
  WalkRightTo(-9.35f);
  ASSERT_TRUE(FramesUntil([&] { return walker->dirX > 0; }, 400)) << "it comes back towards the hero";
  EXPECT_GT(walker->deltaPos.x, 0.015f) << "hurried while the hero stands in its zone";
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_walker_0"); }, 900));
  Frame();
  EXPECT_FALSE(walker->isActive);

  // The brick wall: two shells a column, each shown cracked after the
  // first; then the way on to street A is open.
  WalkRightTo(-5.9f);
  std::vector<eng::GameObject*> columns = WallColumns();
  ASSERT_EQ(columns.size(), 2u) << "the builder's two columns";
  Press("Right");
  for (int i = 0; i < 60; ++i) Frame();
  Release("Right");
  EXPECT_LT(HeroAt().x, -5.4f) << "the wall stops the hero";
  ASSERT_TRUE(FireUntil([] { return WallColumns().size() == 1; }, 600));
  ASSERT_TRUE(FireUntil([] { return WallColumns().empty(); }, 600));
  WalkRightTo(-4.2f);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

TEST_F(CityPiecesScenarioTest, TheLiftCarriesTheHeroUpToTheAwningOverTheWall) {
  StartLevel("city");
  // Past the barrier and the hopper's zone, shot down on the way.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -10.45f; }, 120)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -9.7f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_walker_0"); }, 900));

  // The hero waits over the lift's shaft; the cab comes up out of it under
  // the hero's feet and carries it up, its lamps changing as it goes.
  eng::GameObject* cab = eng::Find("lift_cab_0");
  ASSERT_NE(cab, nullptr);
  auto* lamp = eng::Find("light_left")->GetComponent<eng::SpriteRenderer>();
  WalkRightTo(-6.05f);
  std::set<std::string> looks;
  ASSERT_TRUE(FramesUntil(
      [&] {
        if (lamp->sprite) looks.insert(lamp->sprite->id());
        return HeroAt().y > 1.6f + kHeroHalfHeight - 0.05f;
      },
      700))
      << HeroAt().y << ", the cab at " << cab->transform().position().y;
  EXPECT_EQ(looks.size(), 3u) << "the lamps run through their three frames";
  // Off to the right onto the awning, along it and down beyond the wall.
  WalkRightTo(-4.2f);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
