// The per-level life model: the maximum life fixed at the level's start and
// a new maximum written back into the slot.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "services/models/model_lifes.h"
#include "slots_test_support.h"

using namespace slots_test;
using eng::LogLevel;

namespace {

class ModelLifesTest : public SlotsFixture {
 protected:
  // The order matters: a slot must be chosen before SetLife, which is skipped without one, and the
  // log is cleared just before the model starts so that only its own warnings are counted.
  void StartLevel(int storedLife) {
    Start();
    slots->ChangeCurrentSlot(0);
    slots->SetLife(storedLife);
    log.Clear();
    RestartLevel();
  }
  // Makes a new life model on the same slot model, which stands for entering a level again with
  // the slot's data kept.
  void RestartLevel() {
    lifes = std::make_shared<ModelLifes>();
    lifes->modelSlots = slots.get();
    lifes->Init();
  }

  std::shared_ptr<ModelLifes> lifes;
};

struct StartLifeCase {
  const char* name;
  int stored;
  int expectedMax;
  bool warns;
};

// A stored -1 means "not set" and gives 12 silently. Other values below 1 also give 12 but warn,
// and values above 24 are cut to 24, so 30 becomes 24 with a warning.
TEST_F(ModelLifesTest, MaximumLifeAtTheLevelsStart) {
  const std::vector<StartLifeCase> cases = {
      {"default", -1, 12, false},      {"raised", 15, 15, false},
      {"lowest", 1, 1, false},         {"limit", 24, 24, false},
      {"no life", 0, 12, true},        {"negative", -7, 12, true},
      {"above the limit", 30, 24, true},
  };
  for (const StartLifeCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevel(c.stored);
    EXPECT_EQ(lifes->GetLifeMax(), c.expectedMax);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
    EXPECT_EQ(slots->GetLife(), c.stored);  // reading never rewrites the slot
  }
}

TEST_F(ModelLifesTest, NewMaximumReachesTheSlotButNotThisLevel) {
  StartLevel(-1);
  lifes->SetLifeMax(13);
  EXPECT_EQ(lifes->GetLifeMax(), 12);
  EXPECT_EQ(store->GetSlot(0).lifeCount, 13);
  EXPECT_EQ(FileSlot(0).lifeCount, -1);  // the file waits for the next save
  RestartLevel();
  EXPECT_EQ(lifes->GetLifeMax(), 13);
}

// The accepted range is 1 to 24, and a refused value is dropped, not clamped: 25 leaves the stored
// 15 alone.
TEST_F(ModelLifesTest, MaximumOutsideThePlayableRangeIsRefused) {
  StartLevel(15);
  for (int count : {0, -1, 25, 1000}) {
    SCOPED_TRACE(count);
    log.Clear();
    lifes->SetLifeMax(count);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(store->GetSlot(0).lifeCount, 15);
  }
}

TEST_F(ModelLifesTest, WithoutASlotModelTheDefaultIsUsed) {
  lifes = std::make_shared<ModelLifes>();
  lifes->Init();
  EXPECT_EQ(lifes->GetLifeMax(), 12);
  lifes->SetLifeMax(14);
  // Two in total, over the start and the attempted write, neither of which has a slot model to
  // use.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
