// The boss scheduler at the 0.02 s physics step: entries in order or drawn,
// their pauses and counts, SetNewAction, the timer while switched off, and
// the boss's facing.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_fixture.h"

namespace boss_test {
namespace {

// A boss whose list the test writes and whose every run is recorded with the
// step it happened on.
class RecordingBoss : public BossCommon {
  ENG_COMPONENT(RecordingBoss)
 public:
  using BossCommon::actionList;
  using BossCommon::isRandomAction;
  using BossCommon::maxRepeatCount;
  using BossCommon::trFlip;

  // Entries with these times and counts, each recording its runs.
  void Fill(const std::vector<float>& times, const std::vector<int>& counts) {
    actionList.clear();
    for (size_t i = 0; i < times.size(); ++i) actionList.push_back({times[i], counts[i], {}});
    for (size_t i = 0; i < times.size(); ++i)
      AddAction(static_cast<int>(i), [this, i] { runs.push_back({step, static_cast<int>(i)}); });
  }

  struct Run {
    int step;
    int entry;
  };
  std::vector<Run> runs;
  int step = 0;
};
ENG_DEFINE_TYPE_INFO(RecordingBoss)

class SchedulerTest : public enemy_test::EnemyTest {
 protected:
  RecordingBoss* MakeBoss() {
    eng::GameObject* object = eng::CreateObject("boss", plane);
    flip = eng::CreateObject("flip", object);
    auto* made = object->AddComponent<RecordingBoss>();
    made->trFlip = flip;
    boss = made;
    Steps(1);  // its start step
    return made;
  }
  // Steps n frames, counting them on the boss.
  void Run(int n) {
    for (int i = 0; i < n; ++i) {
      ++boss->step;
      Steps(1);
    }
  }
  // The entries run so far, or only the first n of them.
  std::vector<int> Entries(size_t n = SIZE_MAX) const {
    std::vector<int> out;
    for (const auto& r : boss->runs)
      if (out.size() < n) out.push_back(r.entry);
    return out;
  }

  RecordingBoss* boss = nullptr;
  eng::GameObject* flip = nullptr;
};

// Steps between two runs, allowing one step of slack for the float timer.
void ExpectGap(const RecordingBoss::Run& from, const RecordingBoss::Run& to, int steps) {
  EXPECT_NEAR(to.step - from.step, steps, 1) << "runs of entries " << from.entry << " and " << to.entry;
}

TEST_F(SchedulerTest, SequentialListRunsEachEntryItsCountWithItsPause) {
  MakeBoss();
  boss->Fill({1, 0.5f, 2}, {2, 1, 1});
  boss->SetActive(true);
  Run(280);
  ASSERT_GE(boss->runs.size(), 6u);
  EXPECT_EQ(Entries(6), (std::vector<int>{0, 0, 1, 2, 0, 0}));
  EXPECT_EQ(boss->runs[0].step, 1);  // the first fixed step after the switch
  ExpectGap(boss->runs[0], boss->runs[1], 50);
  ExpectGap(boss->runs[1], boss->runs[2], 50);
  ExpectGap(boss->runs[2], boss->runs[3], 25);
  ExpectGap(boss->runs[3], boss->runs[4], 100);
}

TEST_F(SchedulerTest, TheTimerWaitsWhileTheSchedulerIsOff) {
  MakeBoss();
  boss->Fill({1, 1}, {1, 1});
  Run(10);
  EXPECT_TRUE(boss->runs.empty());
  boss->SetActive(true);
  Run(20);
  boss->SetActive(false);
  Run(100);
  ASSERT_EQ(boss->runs.size(), 1u);
  boss->SetActive(true);
  Run(40);
  ASSERT_EQ(boss->runs.size(), 2u);
  // 20 active steps before the pause and about 30 after it.
  EXPECT_NEAR(boss->runs[1].step - boss->runs[0].step, 150, 1);
}

TEST_F(SchedulerTest, SetNewActionRunsTheFollowingEntryOnTheNextStepWithItsCountFromZero) {
  MakeBoss();
  boss->Fill({1, 1, 1}, {3, 2, 1});
  boss->SetActive(true);
  Run(10);
  ASSERT_EQ(Entries(), (std::vector<int>{0}));
  EXPECT_TRUE(boss->CallMethod("SetNewAction"));  // a clip event
  Run(1);
  ASSERT_EQ(Entries(), (std::vector<int>{0, 1}));
  EXPECT_EQ(boss->runs[1].step, 11);
  Run(110);
  ASSERT_GE(boss->runs.size(), 4u);
  EXPECT_EQ(Entries(4), (std::vector<int>{0, 1, 1, 2}));
}

struct RandomCase {
  std::string label;
  int entries;
  int maxRepeat;
  std::deque<double> draws;
  std::vector<int> runs;
};

void PrintTo(const RandomCase& c, std::ostream* os) { *os << c.label; }

class RandomScheduler : public SchedulerTest, public ::testing::WithParamInterface<RandomCase> {};

TEST_P(RandomScheduler, DrawsPickTheNextEntryWithinTheRepeatCap) {
  const RandomCase& c = GetParam();
  MakeBoss();
  boss->Fill(std::vector<float>(static_cast<size_t>(c.entries), 0), std::vector<int>(static_cast<size_t>(c.entries), 1));
  boss->isRandomAction = true;
  boss->maxRepeatCount = c.maxRepeat;
  eng::Random::ForceValues(c.draws);
  boss->SetActive(true);
  Run(static_cast<int>(c.runs.size()));
  eng::Random::ClearForced();
  EXPECT_EQ(Entries(), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RandomScheduler,
    ::testing::Values(
        // The first entry counts as one pick: a fourth pick in a row moves on.
        RandomCase{"cap_3", 3, 3, {0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}},
        RandomCase{"draws_followed", 3, 3, {2, 1, 1, 0}, {0, 2, 1, 1, 0}},
        RandomCase{"cap_1_never_twice", 2, 1, {0, 0, 0, 0}, {0, 1, 0, 1, 0}},
        RandomCase{"cap_1_wraps_past_the_last", 3, 1, {2, 2, 2, 2}, {0, 2, 0, 2, 0}},
        RandomCase{"cap_1_one_entry_keeps_running", 1, 1, {0, 0, 0}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<RandomCase>& info) { return info.param.label; });

TEST_F(SchedulerTest, FacingMirrorsTheArtAndOnlyFlipsChangeTheDirection) {
  MakeBoss();
  boss->SetFaceDirection(-1);
  EXPECT_FLOAT_EQ(flip->transform().localScale().x, -1);
  EXPECT_EQ(boss->FaceDirection(), 1);
  EXPECT_TRUE(boss->CallMethod("SetFlip", -1));  // a clip event
  EXPECT_EQ(boss->FaceDirection(), -1);
  EXPECT_FLOAT_EQ(flip->transform().localScale().x, -1);
  boss->Flip();
  EXPECT_EQ(boss->FaceDirection(), 1);
  EXPECT_FLOAT_EQ(flip->transform().localScale().x, 1);
}

TEST_F(SchedulerTest, AnEmptyListWarnsOnceAndPlayGoesOn) {
  MakeBoss();
  boss->SetActive(true);
  Run(20);
  boss->SetNewAction();
  EXPECT_EQ(Warnings("\"boss\": the scheduler runs with an empty action list"), 1);
  EXPECT_TRUE(boss->IsActive());
}

TEST_F(SchedulerTest, AnActionBeyondTheListWarnsOnceAndTheOthersRun) {
  MakeBoss();
  boss->Fill({0, 0}, {1, 1});
  boss->AddAction(2, [] {});
  boss->AddAction(2, [] {});
  boss->AddAction(-1, [] {});
  EXPECT_EQ(Warnings("\"boss\": no entry 2 in actionList"), 1);
  EXPECT_EQ(Warnings("no entry -1"), 1);
  boss->SetActive(true);
  Run(3);
  EXPECT_EQ(Entries(), (std::vector<int>{0, 1, 0}));
}

TEST_F(SchedulerTest, WithoutTrFlipTheDirectionStillChanges) {
  MakeBoss();
  boss->trFlip = nullptr;
  boss->Flip();
  boss->SetFlip(1);
  EXPECT_EQ(boss->FaceDirection(), 1);
  EXPECT_EQ(Warnings("\"boss\": no trFlip"), 1);
}

}  // namespace
}  // namespace boss_test
