// What a hero finds in its level at its start step, and how it copes when
// the level lacks it.
#include "engine/core/world.h"
#include "player_test_support.h"

namespace player_test {
namespace {

class PlayerReferencesTest : public PlayerTest {};

TEST_F(PlayerReferencesTest, StartFindsTheLevelRootTheLevelAndTheAudio) {
  AddServicesWithAudio();
  PlayerController* pc = MakeHero({0, 2});
  Steps(1);
  EXPECT_EQ(pc->objScene.get(), plane);
  EXPECT_EQ(pc->GetLevelLink(), static_cast<PlayerLevelLink*>(level));
  EXPECT_EQ(pc->levelController.get(), static_cast<eng::Component*>(level));
  ASSERT_TRUE(pc->modelAudio);
  EXPECT_EQ(pc->modelAudio->gameObject()->name(), "global_manager");
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "PlayerController on"));
}

TEST_F(PlayerReferencesTest, MissingLevelPartsAreWarnedAboutAndHangingStillWorks) {
  // Both objects that SetUp built are gone, and one frame has run, before the hero exists, so its
  // start step meets a level without them.
  eng::Destroy(common);
  eng::Destroy(plane);
  Steps(1);
  // The fixture's pointers must be cleared by hand: MakeHero parents the hero to plane and writes
  // level->hero whenever level is set, so stale pointers would be used after the destroy.
  plane = nullptr;
  common = nullptr;
  level = nullptr;
  eng::GameObject* hook = Hook("hook_1", {0, 4});
  PlayerController* pc = MakeHero({0, 0});
  PlaceSensorAboveHook(*pc, *hook);
  // The downward speed brings the hook sensor onto the hook from above.
  pc->ownRB->setVelocity({0, -3});
  Steps(2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no \"50_plane\" in the scene"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no level controller on \"obj_common\""));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no ModelAudio on \"global_manager\""));
  EXPECT_TRUE(pc->GetHungState()) << "hangs in place, with nobody to carry it";
  pc->PlayerJump();
  EXPECT_FALSE(pc->GetHungState());
  // No frame runs between the jump and this check, so the force is still pending on the body and
  // can be compared directly.
  EXPECT_FLOAT_EQ(pc->ownRB->pendingForce().y, pc->jumpForceCurrent) << "a silent jump";
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
}  // namespace player_test
