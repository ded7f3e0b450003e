// Monkey input: every shipped scene played headless from its start with
// seeded random presses of the eight virtual buttons and random pad axes.
// Nothing may crash, trip a sanitizer or log an error, and the services
// object stays the only one. tools/monkey.sh runs one scene for longer, with
// another seed (CAT_MONKEY_FRAMES, CAT_MONKEY_SEED).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gameplay/robust/headless_run.h"

namespace robust_test {
namespace {

// Frames per scene. Headless frames draw nothing, so even under the
// sanitizers a scene's 20,000 frames stay well under a minute.
constexpr int kMonkeyFrames = 20000;
constexpr std::uint32_t kSeed = 1;
// How often the services object is counted.
constexpr int kCheckEvery = 100;

struct MonkeyCase {
  std::string scene;
  std::uint32_t seed;
  int frames;
};

int EnvOr(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// Plays the case and reports the first broken rule with its frame.
void Play(const MonkeyCase& c) {
  HeadlessRun run(c.seed);
  ASSERT_TRUE(run.Start(c.scene, MonkeyScript(c.seed, c.frames))) << c.scene;
  run.Frames(1);
  const int services = run.ServicesObjects();
  ASSERT_LE(services, 1);
  for (int frame = 1; frame < c.frames; frame += kCheckEvery) {
    run.Frames(std::min(kCheckEvery, c.frames - frame));
    ASSERT_EQ(run.ServicesObjects(), services) << "by frame " << frame + kCheckEvery;
    ASSERT_THAT(run.Errors(), ::testing::IsEmpty()) << "by frame " << frame + kCheckEvery;
  }
}

class MonkeyTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, RandomInputNeitherBreaksTheGameNorLogsAnError) {
  Play({GetParam(), static_cast<std::uint32_t>(EnvOr("CAT_MONKEY_SEED", kSeed)),
        EnvOr("CAT_MONKEY_FRAMES", kMonkeyFrames)});
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, ::testing::ValuesIn(ShippedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace robust_test
