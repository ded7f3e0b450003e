// Plays the caves' mine tunnel 0, where the level begins, headless with the
// virtual buttons scripted from the test: the trolley ride from the
// checkpoint past the pit (the hero climbs aboard, which wakes the zone
// above the trolley; it rolls over the gap, the hero jumps off onto the far
// ledge, the trolley falls where its track ends, vanishes and comes back to
// its place with its zone armed again), and the tunnel's other pieces on
// the way from the level's start.
#include <gtest/gtest.h>

#include <string>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/platforms/platform_move_action.h"
#include "services/audio/model_audio.h"

namespace {

class CavesPiecesScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  template <class T>
  static T* On(const char* name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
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
  auto* mover = On<PlatformMoveAction>("mover_trolley_0");
  auto* zone = On<DetectManager>("zone_trolley_0");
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

}  // namespace
