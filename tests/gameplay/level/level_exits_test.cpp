// The ways out of a level: what each exit leaves behind, one switch at a
// time (a refused exit changes nothing), the death's restart at the last
// checkpoint, and the time scale the next scene starts with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

using MainConsts::LevelNames;

class ExitTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    eng::SceneLoader::RegisterSceneText("outro", R"({"objects": []})");
  }
  // A level restarted at checkpoint_later, then slowed and without input,
  // as after a death.
  void LoadAtLaterCheckpoint() {
    LoadLevel("", [this] { Manager()->SetCheckpoint("checkpoint_later"); });
    eng::Time::setTimeScale(0.7f);
    Input()->SetInputActive(false);
  }
  float HeroX() const { return level->GetActivePlayer()->transform().position().x; }
};

TEST_F(ExitTest, EachExitSwitchesThroughTheLoadingScene) {
  struct Case {
    const char* name;
    std::function<void(LevelController*)> exit;
    LevelNames target;
    const char* checkpointAfter;
    bool inputOn;
  };
  const std::vector<Case> cases = {
      {"LoadMap", [](LevelController* l) { l->LoadMap(); }, LevelNames::map, "", false},
      {"LoadMenu", [](LevelController* l) { l->LoadMenu(); }, LevelNames::menu, "", false},
      {"LoadOutro", [](LevelController* l) { l->Parts().exits.LoadOutro(); }, LevelNames::outro, "", false},
      {"RestartLevel", [](LevelController* l) { l->RestartLevel(); }, LevelNames::small_island, "checkpoint_later",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadAtLaterCheckpoint();
    c.exit(level);
    EXPECT_TRUE(Manager()->IsSwitching());
    EXPECT_EQ(Manager()->GetNextScene(), c.target);
    EXPECT_EQ(Manager()->GetCheckpoint(), c.checkpointAfter);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(Input()->LayerCount(), 1) << "only the bottom layer is left";
    EXPECT_EQ(Input()->IsInputActive(), c.inputOn);
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(eng::GetActiveScene()->name(), MainConsts::ToString(c.target));
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Input()->IsInputActive());
  }
}

TEST_F(ExitTest, ARefusedSecondExitChangesNothing) {
  LoadAtLaterCheckpoint();
  level->RestartLevel();
  eng::Time::setTimeScale(0.7f);  // a hit in the frames before the loading scene starts
  level->LoadMap();
  level->LoadMenu();
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::small_island);
  EXPECT_EQ(Manager()->GetCheckpoint(), "checkpoint_later") << "the restart's checkpoint is kept";
  EXPECT_EQ(eng::Time::timeScale(), 0.7f) << "a refused exit does not touch the time scale";
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "is under way"));

  // The first exit goes on: the level again, at the kept checkpoint, and the
  // time scale of the request, not the hit's.
  ASSERT_TRUE(FinishSwitch());
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(HeroX(), 3, 1e-4f);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_EQ(Input()->LayerCount(), 2) << "the bottom layer and the new level's";
}

TEST_F(ExitTest, ADeathRestartsTheLevelAtTheLastCheckpointWithFullLife) {
  LoadLevel();
  level->Parts().checkpoints.SetCurrentCheckpoint(eng::Find("checkpoint_later"));
  EXPECT_EQ(level->TryChangeLifeCount(-50), 0);
  // Not at once: the restart waits 2.2 s of game time at the slowed scale.
  Frames(60);
  EXPECT_FALSE(Manager()->IsSwitching());
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 300));
  ASSERT_TRUE(FinishSwitch());
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(HeroX(), 3, 1e-4f);
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_EQ(level->Parts().progress.playerLifeCount, 12);
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Input()->IsInputActive());
}

}  // namespace
}  // namespace level_test
