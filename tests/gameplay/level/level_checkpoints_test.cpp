// Checkpoints touched during play: the first touch makes the checkpoint the
// one a restart starts at; a checkpoint answers once per load of the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "gameplay/level/check_point_action.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// A trigger checkpoint at x = 0 on the floor, with its two shown objects.
constexpr const char* kTouchCheckpoint = R"(, {"name": "checkpoint_touch", "position": [0, 0.165, 0],
  "scale": [0.01, 0.01, 1], "components": [
    {"type": "BoxCollider2D", "isTrigger": true, "size": [30, 40]},
    {"type": "CheckPointAction", "objComplete": {"ref": "checkpoint_touch/complete"},
     "objPopup": {"ref": "checkpoint_touch/popup"}}],
  "children": [{"name": "complete", "active": false}, {"name": "popup", "active": false}]})";

void StandHeroAt(LevelController* level, float x) {
  eng::GameObject* hero = level->GetActivePlayer();
  hero->transform().setPosition({x, 0.165f, 0});
}

TEST_F(LevelTest, TheFirstTouchOfACheckpointIsWhereARestartBegins) {
  LoadLevel(kTouchCheckpoint);
  Frames(3);
  StandHeroAt(level, 0);
  Frames(3);
  EXPECT_EQ(Manager()->GetCheckpoint(), "checkpoint_touch");
  EXPECT_EQ(level->Parts().checkpoints.objCurrentCheckpoint.get(), eng::Find("checkpoint_touch"));
  EXPECT_NE(eng::Find("complete"), nullptr);
  EXPECT_NE(eng::Find("popup"), nullptr);
  EXPECT_EQ(level->Parts().checkpoints.nameLastCheckPoint, "checkpoint_begin") << "this load began at the begin";
  EXPECT_TRUE(level->Parts().rewards.IsNoDeath());

  // A second touch in the same load changes nothing.
  EXPECT_EQ(eng::Find("checkpoint_touch")->GetComponent<CheckPointAction>(), nullptr);
  level->Parts().checkpoints.SetCurrentCheckpoint(eng::Find("checkpoint_begin"));
  StandHeroAt(level, -3);
  Frames(3);
  StandHeroAt(level, 0);
  Frames(3);
  EXPECT_EQ(Manager()->GetCheckpoint(), "checkpoint_begin");

  // The next load began at the later checkpoint, and the checkpoint answers
  // again: the hero restarting on it shows its objects once more.
  level->Parts().checkpoints.SetCurrentCheckpoint(eng::Find("checkpoint_touch"));
  level->RestartLevel();
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(level->Parts().checkpoints.nameLastCheckPoint, "checkpoint_touch");
  EXPECT_FALSE(level->Parts().rewards.IsNoDeath());
  Frames(3);
  EXPECT_NE(eng::Find("popup"), nullptr);
}

}  // namespace
}  // namespace level_test
