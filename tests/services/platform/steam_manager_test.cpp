// The Steam bridge: with its switch off it calls nothing; with it on, what
// each operation hands the client, the warning hook, the pump and the quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "services/platform/steam_client.h"
#include "services/platform/steam_manager.h"
#include "support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

class SteamBridgeTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The recording client is shared by the whole process, so calls left by an earlier test must
    // go. It is cleared before the component is added, so calls made during creation would be
    // noticed too.
    client().Reset();
    steam = eng::CreateObject("steam")->AddComponent<SteamManager>();
  }
  static SteamClient& client() { return SteamClient::Shared(); }
  // Off and on again: the bridge's enable step runs once more.
  void ReEnable() {
    steam->setEnabled(false);
    steam->setEnabled(true);
  }

  SteamManager* steam = nullptr;
};

TEST_F(SteamBridgeTest, WithItsSwitchOffTheBridgeCallsNothing) {
  EXPECT_FALSE(steam->Init());
  steam->SetAchievement("FIND_MAP");
  steam->ClearAllAchievements();
  ReEnable();
  Frames(5);
  // This is read before the quit because the steam pointer must not be used after it. The shared
  // client outlives the engine and can still be read.
  EXPECT_EQ(steam->m_SteamAPIWarningMessageHook, nullptr);
  engine().Quit();  // the bridge is gone from here on
  EXPECT_TRUE(client().calls.empty());
  EXPECT_EQ(client().callbackRuns, 0);
}

TEST_F(SteamBridgeTest, WithItsSwitchOnEachIdIsSetThenStored) {
  steam->initSDKSuccess = true;
  EXPECT_TRUE(steam->Init());
  steam->SetAchievement("WIN_BOSS_1");
  steam->SetAchievement("LIFE_UP_1");
  // Every id is followed by its own store, not by one store at the end.
  EXPECT_EQ(client().calls,
            (Calls{"SetAchievement:WIN_BOSS_1", "StoreStats", "SetAchievement:LIFE_UP_1", "StoreStats"}));

  client().Reset();
  steam->ClearAllAchievements();
  // The size counts all recorded calls, and the last one is a clear, so no store follows the
  // clears.
  ASSERT_EQ(client().calls.size(), 22u);
  EXPECT_EQ(client().calls.front(), "ClearAchievement:COMLETE_CITY");
  EXPECT_EQ(client().calls.back(), "ClearAchievement:LIFE_UP_6");
}

TEST_F(SteamBridgeTest, TheWarningHookIsInstalledOnceAndWarnsInTheLog) {
  steam->initSDKSuccess = true;
  // The component was first enabled with its switch off, so the hook needs another enable step.
  // The second round must find it installed and leave it.
  ReEnable();
  ReEnable();
  EXPECT_EQ(client().calls, Calls{"SetWarningMessageHook"});
  ASSERT_NE(client().hook, nullptr);
  EXPECT_EQ(client().hook, steam->m_SteamAPIWarningMessageHook);
  client().hook(1, "stats not received yet");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "stats not received yet"));
}

TEST_F(SteamBridgeTest, WithItsSwitchOnEveryFrameRunsTheCallbacksAndTheQuitShutsDown) {
  steam->initSDKSuccess = true;
  Frames(4);
  EXPECT_EQ(client().callbackRuns, 4);
  // The switch is read while running: with it off, the count stays at 4 through two more frames.
  steam->initSDKSuccess = false;
  Frames(2);
  EXPECT_EQ(client().callbackRuns, 4);
  steam->initSDKSuccess = true;
  engine().Quit();
  // Pumping is counted in callbackRuns and not listed. The hook is missing from the list because
  // the enable step ran before the switch was on.
  EXPECT_EQ(client().calls, Calls{"Shutdown"});
}

}  // namespace
