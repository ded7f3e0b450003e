// Replay determinism: small_island played headless twice with the same
// script and random seed ends in the same state, and that state is the one
// recorded below.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "gameplay/robust/headless_run.h"

namespace robust_test {
namespace {

constexpr int kReplayFrames = 3000;
constexpr std::uint32_t kReplaySeed = 7;
// Frames the hero walks right at the start: through block A and its gate,
// whose scroll runs on the wall clock, into block B.
constexpr int kWalkFrames = 700;

// The state hash of the recorded run. It changes whenever gameplay changes
// what happens in the run; then update it on purpose, giving the reason in
// the commit message. A change nobody meant is a behaviour drift to find.
constexpr std::uint64_t kRecordedHash = 3615613831400058973ull;

std::string ReplayScript() {
  return "virtual press Right\nwait " + std::to_string(kWalkFrames) + "\nvirtual release Right\n" +
         MonkeyScript(kReplaySeed, kReplayFrames - kWalkFrames);
}

std::uint64_t PlayedStateHash() {
  HeadlessRun run(kReplaySeed);
  EXPECT_TRUE(run.Start("small_island", ReplayScript()));
  run.Frames(kWalkFrames);
  EXPECT_NE(eng::Find("content_b"), nullptr) << "the walk did not pass the gate into block B";
  run.Frames(kReplayFrames - kWalkFrames);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
  return run.StateHash();
}

TEST(ReplayTest, SameScriptAndSeedEndInTheSameState) { EXPECT_EQ(PlayedStateHash(), PlayedStateHash()); }

TEST(ReplayTest, RecordedRunEndsInTheRecordedState) { EXPECT_EQ(PlayedStateHash(), kRecordedHash); }

}  // namespace
}  // namespace robust_test
