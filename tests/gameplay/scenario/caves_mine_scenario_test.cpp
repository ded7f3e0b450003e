// Plays the caves' mine tunnel 0, below the shaft from the cave mouth, headless with the
// virtual buttons scripted from the test: the trolley ride from the
// checkpoint past the pit (the hero climbs aboard and walks to its front,
// which wakes the zone above that end; the trolley rolls over the gap, the
// hero jumps off onto the far ledge, the trolley falls where its track
// ends, vanishes and comes back to its place with its zone armed again);
// the tunnel's other pieces on the way from the mine's checkpoint; and an arrow
// stuck in the target on the trolley.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/hazards/fall_obj.h"
#include "gameplay/platforms/platform_dynamic_action.h"
#include "gameplay/platforms/platform_move_action.h"
#include "services/audio/model_audio.h"
#include "services/common/main_consts.h"
#include "services/models/model_ability.h"

namespace {

class CavesPiecesScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // The looping sound that plays, or "<none>".
  static std::string LoopClip() {
    auto* audio = Service<ModelAudio>();
    if (!audio || !audio->audSoundLoop || !audio->audSoundLoop->clip || !audio->audSoundLoop->isPlaying()) return "<none>";
    return audio->audSoundLoop->clip->name();
  }
  // From the trolley's checkpoint up onto the trolley, the zone untouched
  // until the hero walks to its front end.
  void ClimbAboardTheTrolley(const DetectManager& zone) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -8.7f; }, 120)) << HeroAt().x;
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -8.4f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntilLanded(120));
    EXPECT_FALSE(zone.isDetected) << "climbing aboard leaves the zone alone";
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return zone.isDetected; }, 60)) << HeroAt().x << ", " << HeroAt().y;
    Release("Right");
    Frame();
  }
};

TEST_F(CavesPiecesScenarioTest, TheTrolleyRollsOverTheGapFallsVanishesAndComesBack) {
  StartLevelAt("caves", "obj_checkpoint_trolley");
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(HeroAt().x, -8.8f, 0.05f);
  eng::GameObject* trolley = eng::Find("trolley_0");
  auto* mover = NamedOn<PlatformMoveAction>("mover_trolley_0");
  auto* zone = NamedOn<DetectManager>("zone_trolley_0");
  ASSERT_TRUE(trolley && mover && zone);
  const eng::Vec3 home = trolley->transform().position();
  EXPECT_FALSE(mover->isActive) << "it waits for the hero";

  // Aboard, at its front: the zone fires and the trolley rolls, rumbling.
  ASSERT_NO_FATAL_FAILURE(ClimbAboardTheTrolley(*zone));
  EXPECT_TRUE(mover->isActive);
  EXPECT_EQ(LoopClip(), "trolley_loop");
  ASSERT_TRUE(FramesUntil([&] { return trolley->transform().position().x > home.x + 0.3f; }, 60));
  EXPECT_GT(HeroAt().y, 0.4f) << "the hero rides on top";

  // Over the gap the hero jumps off onto the far ledge.
  ASSERT_TRUE(FramesUntil([&] { return trolley->transform().position().x >= -6.3f; }, 240));
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -4.9f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  EXPECT_NEAR(HeroAt().y, kHeroHalfHeight, 0.03f) << "on the ledge, not in the gap";

  // Where the track ends it stops and falls, then vanishes.
  ASSERT_TRUE(FramesUntil([&] { return !mover->isActive; }, 240));
  EXPECT_EQ(LoopClip(), "<none>") << "the rumble stops with it";
  const float stopY = trolley->transform().position().y;
  ASSERT_TRUE(FramesUntil([&] { return !trolley->activeSelf(); }, 60));
  EXPECT_LT(trolley->transform().position().y, stopY - 0.1f) << "it fell before it vanished";

  // Two seconds on it is back at its place, stopped, its zone armed again.
  ASSERT_TRUE(FramesUntil([&] { return trolley->activeSelf(); }, 150));
  EXPECT_NEAR(trolley->transform().position().x, home.x, 1e-3f);
  EXPECT_NEAR(trolley->transform().position().y, home.y, 1e-3f);
  EXPECT_FALSE(mover->isActive);
  EXPECT_FALSE(zone->isDetected);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(trolley->transform().position().x, home.x, 1e-3f) << "it waits for the next ride";
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

TEST_F(CavesPiecesScenarioTest, TheTunnelsStonesFenceSlabGratingAndTimedSlabs) {
  StartLevelAt("caves", "obj_checkpoint_mine");
  EXPECT_NEAR(HeroAt().x, -20.6f, 0.05f);
  const int lives = level->Parts().progress.playerLifeCount;

  // The first zone drops its stone behind a hero who walks on; the second
  // zone's stone would land on one who does not stop, so the hero stops.
  auto* first = NamedOn<FallObj>("stone_0");
  auto* second = NamedOn<FallObj>("stone_1");
  ASSERT_TRUE(first && second);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return first->isActive; }, 120)) << HeroAt().x;
  ASSERT_TRUE(FramesUntil([&] { return second->isActive; }, 120)) << HeroAt().x;
  Release("Right");
  int shatters = 0;
  ASSERT_TRUE(FramesUntil(
      [&] {
        shatters += eng::Find("effect_stone(Clone)") ? 1 : 0;
        return !eng::Find("stone_0") && !eng::Find("stone_1");
      },
      120));
  EXPECT_GT(shatters, 0) << "they shatter on the ground";
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(level->Parts().progress.playerLifeCount, lives) << "neither stone fell on the hero";

  // The crystal fence swallows the standart form's shots; the cane's go
  // through it and down the hopper behind it.
  WalkRightTo(-16.9f);
  ASSERT_TRUE(FireUntil([] { return eng::Find("effect_fail(Clone)") != nullptr; }, 120));
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_FALSE(Dead("enemy_hopper_0")) << "no weak shot reached it";
  auto* abilities = eng::Find("model_ability")->GetComponent<ModelAbility>();
  ASSERT_GE(abilities->SetAvaliableAbility(MainConsts::Abilitys::cane), 0);
  level->Parts().forms.ChangeActivePlayer(MainConsts::Abilitys::cane);
  for (int i = 0; i < 10; ++i) Frame();
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_0"); }, 600));
  level->Parts().forms.ChangeActivePlayer(MainConsts::Abilitys::standart);
  for (int i = 0; i < 10; ++i) Frame();

  // Over the fence; the crate rides the sliding slab.
  eng::GameObject* crate = eng::Find("box_0");
  ASSERT_NE(crate, nullptr);
  const float crateX = crate->transform().position().x;
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -16.75f; }, 120)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -16.1f; }, 120)) << HeroAt().x << ", " << HeroAt().y;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  ASSERT_TRUE(FramesUntil([&] { return std::fabs(crate->transform().position().x - crateX) > 0.3f; }, 200))
      << "the crate stays where the slab left it";
  ASSERT_NE(crate->parent(), nullptr);
  EXPECT_EQ(crate->parent()->name(), "carrier");
  EXPECT_GT(crate->transform().position().y, 0.6f) << "on the slab";

  // Under the grating a jump goes up through it; the crate on it stays.
  eng::GameObject* crateAbove = eng::Find("box_1");
  ASSERT_NE(crateAbove, nullptr);
  const float crateAboveY = crateAbove->transform().position().y;
  WalkRightTo(-13.3f);
  for (int i = 0; i < 30; ++i) Frame();
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y - kHeroHalfHeight > 0.9f; }, 60))
      << "the grating stopped the hero at " << HeroAt().y;
  ASSERT_TRUE(FramesUntilLanded(120));
  EXPECT_NEAR(crateAbove->transform().position().y, crateAboveY, 0.02f) << "the crate rests on the grating";

  // The crystal slabs over the pit come one after another: once the last is
  // shown all three stand, and the hero walks across.
  auto* last = NamedOn<PlatformDynamicAction>("timed_2");
  ASSERT_NE(last, nullptr);
  WalkRightTo(-11.4f);
  ASSERT_TRUE(FramesUntil([&] { return last->curType != PlatformDynamicAction::counterType::showTime; }, 200));
  ASSERT_TRUE(FramesUntil([&] { return last->curType == PlatformDynamicAction::counterType::showTime; }, 200));
  for (const char* slab : {"platform_timed_0", "platform_timed_1", "platform_timed_2"})
    EXPECT_NE(eng::Find(slab), nullptr) << slab << " is shown";
  WalkRightTo(-8.9f);
  EXPECT_NEAR(HeroAt().y, kHeroHalfHeight, 0.03f) << "across the pit on the ground beyond";
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

// The target on the trolley's side is a place for the arrow form's arrows
// to stick: one shot from beside the waiting trolley becomes a hook on it.
TEST_F(CavesPiecesScenarioTest, AnArrowSticksInTheTargetOnTheTrolley) {
  StartLevelAt("caves", "obj_checkpoint_trolley");
  for (int i = 0; i < 30; ++i) Frame();
  auto* abilities = eng::Find("model_ability")->GetComponent<ModelAbility>();
  ASSERT_GE(abilities->SetAvaliableAbility(MainConsts::Abilitys::arrow), 0);
  level->Parts().forms.ChangeActivePlayer(MainConsts::Abilitys::arrow);
  for (int i = 0; i < 10; ++i) Frame();
  eng::GameObject* trolley = eng::Find("trolley_0");
  ASSERT_NE(trolley, nullptr);
  const auto stuck = [trolley] {
    bool found = false;
    trolley->ForEachInSubtree([&](eng::GameObject& o) { found = found || o.tag() == "hook"; });
    return found;
  };
  ASSERT_TRUE(Hero()->GetFaceRight()) << "it starts facing the trolley";
  ASSERT_TRUE(FireUntil(stuck, 120));
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
