// The level's handler layer: what each virtual button does to the hero, the
// horizontal accumulation through presses, releases and resets, and the
// layer's shape.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

// One step of a case: "L+" / "L-" press / release Left, "R+" / "R-" the same
// for Right, "reset" the level's hero reset with its direction reset (what a
// gate scroll or a cut scene does with keys still held).
struct AccumulationCase {
  const char* name;
  const char* steps;
  float dirMove;  // after the last step
};

void PrintTo(const AccumulationCase& c, std::ostream* os) { *os << "\"" << c.steps << "\""; }

class LevelInputTest : public LevelTest, public ::testing::WithParamInterface<AccumulationCase> {
 protected:
  void Run(const std::string& steps) {
    std::istringstream in(steps);
    for (std::string step; in >> step;) {
      if (step == "L+") Press("Left");
      else if (step == "L-") Release("Left");
      else if (step == "R+") Press("Right");
      else if (step == "R-") Release("Right");
      else if (step == "reset") {
        level->CurrentPlayerResetState();
        level->CurrentPlayerDirReset();
      } else ADD_FAILURE() << "unknown step " << step;
      Frame();
    }
  }
};

TEST_P(LevelInputTest, HorizontalInputAccumulates) {
  LoadLevel();
  ASSERT_NE(Hero(), nullptr);
  Run(GetParam().steps);
  EXPECT_FLOAT_EQ(Hero()->dirMove, GetParam().dirMove) << GetParam().steps;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelInputTest,
    ::testing::Values(
        AccumulationCase{"LeftWalksLeft", "L+", -1},
        AccumulationCase{"LeftReleasedStops", "L+ L-", 0},
        AccumulationCase{"BothHeldStandStill", "L+ R+", 0},
        AccumulationCase{"LeftLetGoWhileRightHeldWalksRight", "L+ R+ L-", 1},
        AccumulationCase{"RightLetGoWhileLeftHeldWalksLeft", "R+ L+ R-", -1},
        AccumulationCase{"BothLetGoStop", "L+ R+ L- R-", 0},
        AccumulationCase{"ReleaseOfAKeyHeldThroughAResetIsIgnored", "L+ reset L-", 0},
        AccumulationCase{"RightAfterTheResetThenLeftLetGoCountsTwice", "L+ reset R+ L-", 2},
        // The accumulator alone would leave 1 here and the hero walking right
        // with no key down.
        AccumulationCase{"LastKeyLetGoAfterAResetStops", "L+ reset R+ L- R-", 0},
        AccumulationCase{"MirroredLastKeyLetGoAfterAResetStops", "R+ reset L+ R- L-", 0},
        AccumulationCase{"WalkingOnAfterAResetKeepsTheHeldKey", "R+ reset R- R+", 1}),
    [](const ::testing::TestParamInfo<AccumulationCase>& info) { return std::string(info.param.name); });

TEST_F(LevelTest, TheHeroStopsOnceTheLastKeyIsLetGoAfterAReset) {
  LoadLevel();
  Frames(30);  // settled on the floor
  Press("Left");
  Frame();
  level->CurrentPlayerResetState();
  level->CurrentPlayerDirReset();
  Press("Right");
  Frame();
  Release("Left");
  Frames(5);
  eng::Vec3 before = Hero()->transform().position();
  Frames(5);
  EXPECT_GT(Hero()->transform().position().x, before.x + 0.1f);  // walks right with Right held
  Release("Right");
  Frames(2);
  before = Hero()->transform().position();
  Frames(10);
  EXPECT_NEAR(Hero()->transform().position().x, before.x, 1e-3f);
  EXPECT_FLOAT_EQ(Hero()->ownRB->velocity().x, 0);
}

TEST_F(LevelTest, VerticalAndFireButtonsReachTheHero) {
  LoadLevel();
  Press("Up");
  Frame();
  EXPECT_FLOAT_EQ(Hero()->dirVer, 1);
  Press("Down");
  Frame();
  EXPECT_FLOAT_EQ(Hero()->dirVer, -1);
  Release("Down");  // Up still held
  Frame();
  EXPECT_FLOAT_EQ(Hero()->dirVer, 1);
  Release("Up");
  Frame();
  EXPECT_FLOAT_EQ(Hero()->dirVer, 0);
  Press("Fire");
  Frame();
  EXPECT_TRUE(Hero()->isUsePress);
  Release("Fire");
  Frame();
  EXPECT_FALSE(Hero()->isUsePress);
}

TEST_F(LevelTest, JumpLiftsTheHeroOffTheFloor) {
  LoadLevel();
  Frames(30);
  const float standing = Hero()->transform().position().y;
  Press("Jump");
  Frames(10);
  EXPECT_GT(Hero()->transform().position().y, standing + 0.5f);
}

TEST_F(LevelTest, TheLayerHoldsOneEntryPerButtonInBothLists) {
  LoadLevel();
  auto* input = eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>();
  ASSERT_EQ(input->LayerCount(), 2);  // the bottom layer and the level's
  ASSERT_EQ(level->Parts().input.downList->size(), 8u);
  ASSERT_EQ(level->Parts().input.upList->size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(static_cast<bool>((*level->Parts().input.downList)[i])) << i;
  // Jump, Select and Start act on the press only.
  const std::vector<bool> hasRelease = {true, true, true, true, false, true, false, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<bool>((*level->Parts().input.upList)[i]), hasRelease[i]) << i;
}

TEST_F(LevelTest, SelectAndStartDoNothingUntilTheDialogsExist) {
  LoadLevel();
  const float time = eng::Time::timeScale();
  Press("Select");
  Press("Start");
  Frame();
  EXPECT_EQ(eng::Time::timeScale(), time);
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[0].get());
}

TEST_F(LevelTest, HeldKeysAreReappliedOnlyWhenOneDirectionIsHeld) {
  LoadLevel();
  Press("Right");
  Frame();
  level->CurrentPlayerResetState();
  level->PlayerStateRestore();
  EXPECT_FLOAT_EQ(Hero()->dirMove, 1);
  Press("Left");
  Frame();
  level->CurrentPlayerResetState();
  level->PlayerStateRestore();
  EXPECT_FLOAT_EQ(Hero()->dirMove, 0);
}

}  // namespace
}  // namespace level_test
