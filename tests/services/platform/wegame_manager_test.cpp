// The WeGame bridge: its start and its lines, the 0.1 s pump, the offline
// states and the shutdown, played against the recording client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "services/platform/wegame_client.h"
#include "services/platform/wegame_manager.h"
#include "support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;
using eng::LogLevel;

class WeGameBridgeTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    client().Reset();
    // The time scale is global, so it is set here and put back in TearDown; otherwise the
    // half-speed test would slow the tests after it.
    eng::Time::setTimeScale(1);
    wegame = eng::CreateObject("wegame")->AddComponent<WeGameManager>();
  }
  void TearDown() override {
    eng::Time::setTimeScale(1);
    EngineTest::TearDown();
  }
  static WeGameClient& client() { return WeGameClient::Shared(); }
  // Started with a client that answers success; the log starts empty.
  void StartReady() {
    // A failed ASSERT ends only this helper, and the test that called it runs on.
    client().startSucceeds = true;
    ASSERT_TRUE(wegame->Init());
    log.Clear();
  }
  // Counts Info lines whose whole text matches, so a repeated line shows up as 2 where Contains
  // would hide it.
  int Lines(const std::string& text) const {
    int n = 0;
    for (const eng::LogLine& line : log.lines()) n += line.level == LogLevel::Info && line.text == text;
    return n;
  }

  WeGameManager* wegame = nullptr;
};

TEST_F(WeGameBridgeTest, AStartThatSucceedsLogsAndRegistersTheStateHandler) {
  client().startSucceeds = true;
  EXPECT_TRUE(wegame->Init());
  EXPECT_TRUE(wegame->initSDKSuccess);
  EXPECT_EQ(Lines("WeGame SDK initialization Success"), 1);
  EXPECT_EQ(client().calls, (Calls{"Start:" + std::to_string(wegame->gameID), "Register:SystemStateChanged"}));
}

TEST_F(WeGameBridgeTest, AStartThatFailsLogsAndNeitherPumpsNorFinalizes) {
  // startSucceeds is left as Reset() sets it, which makes the start fail.
  EXPECT_FALSE(wegame->Init());
  EXPECT_FALSE(wegame->initSDKSuccess);
  EXPECT_EQ(Lines("WeGame SDK initialization failure"), 1);
  EXPECT_EQ(Lines("WeGame SDK initialization Success"), 0);
  // Thirty frames are about half a second, long enough for several pumps if one were running.
  Frames(30);
  EXPECT_EQ(client().eventRuns, 0);
  // The expected call is built now because gameID cannot be read once the quit has destroyed the
  // component.
  const std::string started = "Start:" + std::to_string(wegame->gameID);
  wegame->Shutdown();
  engine().Quit();  // the bridge is gone from here on
  EXPECT_EQ(client().calls, Calls{started});
  EXPECT_EQ(Lines("WeGame finalize"), 0);
}

TEST_F(WeGameBridgeTest, ThePumpRunsEveryTenthOfAScaledSecond) {
  StartReady();
  Frames(5);  // 0.083 s
  EXPECT_EQ(client().eventRuns, 0) << "the first pump comes 0.1 s after the start";
  // Seven frames make about 0.117 s, just past the first pump and well short of the second.
  Frames(2);
  EXPECT_EQ(client().eventRuns, 1);
  Frames(54);  // one second after the start, give or take a frame
  // 5 + 2 + 54 = 61 frames, about 1.02 s, so ten pumps are due. One fewer is allowed because 0.1 s
  // falls right on a frame edge, where rounding can delay a pump by a frame.
  EXPECT_GE(client().eventRuns, 9);
  EXPECT_LE(client().eventRuns, 10);

  // At half speed a pump takes twice the frames.
  const int before = client().eventRuns;
  eng::Time::setTimeScale(0.5f);
  // 120 frames are two seconds unscaled but one second at half speed, so about ten pumps are due
  // again.
  Frames(120);
  EXPECT_GE(client().eventRuns - before, 9);
  EXPECT_LE(client().eventRuns - before, 11);
}

TEST_F(WeGameBridgeTest, OnlyASuccessfulChangeToOfflineOrExitLogsOffline) {
  // The online row has a good result with another state, and the last row an offline state with a
  // failed result, so a handler that checks just one of the two fails here.
  const struct {
    const char* label;
    WeGameClient::Result result;
    int state;
    int lines;
  } cases[] = {
      {"offline", WeGameClient::Result::Success, WeGameClient::kStatePlatformOffline, 1},
      {"exit", WeGameClient::Result::Success, WeGameClient::kStatePlatformExit, 1},
      {"online", WeGameClient::Result::Success, 1, 0},
      {"failed change to offline", WeGameClient::Result::Failure, WeGameClient::kStatePlatformOffline, 0},
  };
  StartReady();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // One running bridge serves all rows, so the log is emptied to keep lines from adding up.
    log.Clear();
    client().Post(WeGameClient::EventType::SystemStateChanged, {c.result, c.state});
    EXPECT_EQ(Lines("WeGame platform offline"), 0) << "handled by the pump, not when it comes";
    // Seven frames are longer than the pump's interval, so at least one pump falls after the event
    // was posted.
    Frames(7);
    EXPECT_EQ(Lines("WeGame platform offline"), c.lines);
  }
}

TEST_F(WeGameBridgeTest, ShutdownUnregistersStopsThePumpFinalizesAndLogsOnce) {
  StartReady();
  Frames(7);
  // Clears the call list alone; a full Reset() would also touch the client's other state.
  client().calls.clear();
  wegame->Shutdown();
  // The order counts: handlers are taken off before the client is finalized.
  EXPECT_EQ(client().calls, (Calls{"Unregister:SystemStateChanged", "UnregisterAll", "Finalize"}));
  EXPECT_EQ(Lines("WeGame finalize"), 1);
  const int runs = client().eventRuns;
  client().Post(WeGameClient::EventType::SystemStateChanged, {WeGameClient::Result::Success, 2});
  Frames(30);
  EXPECT_EQ(client().eventRuns, runs) << "the pump stopped";

  // The quit reaches a bridge that was already shut down by hand and must not finalize it again.
  engine().Quit();
  EXPECT_EQ(Lines("WeGame finalize"), 1) << "finalized once";
}

TEST_F(WeGameBridgeTest, TheQuitShutsARunningBridgeDownAndAchievementsAreNotHandedOver) {
  StartReady();
  client().calls.clear();
  wegame->SetAchievement("FIND_MAP");
  wegame->ClearAllAchievements();
  EXPECT_TRUE(client().calls.empty());
  // Without a Shutdown() call from the test, the quit itself must produce the same three calls in
  // the same order.
  engine().Quit();
  EXPECT_EQ(client().calls, (Calls{"Unregister:SystemStateChanged", "UnregisterAll", "Finalize"}));
  EXPECT_EQ(Lines("WeGame finalize"), 1);
}

}  // namespace
