// Plays the shipped small_island headless from its start to the story box
// that finds the map: the level's win reaches the store bridge that the
// scene's kept platform_container made, only while the bridge's switch is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "services/platform/platform_container.h"
#include "services/platform/steam_client.h"
#include "services/platform/steam_manager.h"
#include "small_island_fixture.h"

namespace {

using MainConsts::LevelNames;
using scenario_test::SmallIslandScenarioTest;

class SmallIslandAchievementsTest : public SmallIslandScenarioTest {
 protected:
  void SetUp() override {
    SmallIslandScenarioTest::SetUp();
    SteamClient::Shared().Reset();
  }
  // The level from its start, with the bridge's switch as asked.
  void StartWithBridge(bool switchedOn) {
    ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
    auto* steam = dynamic_cast<SteamManager*>(PlatformContainer::Instance());
    ASSERT_NE(steam, nullptr) << "the level's platform_container makes the bridge";
    EXPECT_FALSE(steam->initSDKSuccess) << "the game ships with the switch off";
    steam->initSDKSuccess = switchedOn;
  }
  // Block A, the gate, block B and its first meeting, up into block C, over
  // the ferry, through the blocks beyond and into the story box; its reward leads on to the map.
  void RunToTheMap() {
    ASSERT_NO_FATAL_FAILURE(WalkIntoBlockB());
    ASSERT_NO_FATAL_FAILURE(ClimbIntoBlockC());
    ASSERT_NO_FATAL_FAILURE(RideTheFerryOverTheGap());
    ASSERT_NO_FATAL_FAILURE(CrossOnToTheStoryBox());
    eng::Ref<eng::GameObject> box(eng::Find("plot_box_map"));
    ASSERT_TRUE(box);
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return !box; }, 300)) << HeroAt().x;
    Release("Right");
    ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 300));
    EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(eng::GetActiveScene()->name(), "map");
  }
};

TEST_F(SmallIslandAchievementsTest, ARunToTheMapHandsFindMapToTheSwitchedOnBridge) {
  ASSERT_NO_FATAL_FAILURE(StartWithBridge(true));
  ASSERT_NO_FATAL_FAILURE(RunToTheMap());
  // The path's coins reach the first coin mark on the way, and the run takes
  // the hidden coin above block D's hook.
  EXPECT_EQ(SteamClient::Shared().AchievementsSet(),
            (std::vector<std::string>{"COLLECT_HIDE_COINS_1", "COLLECT_COINS_1", "FIND_MAP"}));
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandAchievementsTest, ARunToTheMapHandsNothingToTheBridgeWithItsSwitchOff) {
  ASSERT_NO_FATAL_FAILURE(StartWithBridge(false));
  ASSERT_NO_FATAL_FAILURE(RunToTheMap());
  EXPECT_TRUE(SteamClient::Shared().calls.empty());
  EXPECT_EQ(SteamClient::Shared().callbackRuns, 0);
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

}  // namespace
