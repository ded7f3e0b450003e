// Plays the shipped small_island scene headless with its dialogs, the
// virtual buttons scripted from the test: a slot with the arrow form
// unlocked, the second checkpoint reached, a pause and resume, the form
// picker switching to the arrow form, and the pause dialog's way back to the
// last checkpoint behind its confirmation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/common/object_names.h"
#include "services/scenes/global_manager.h"
#include "services/models/model_slots.h"
#include "small_island_fixture.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/queue_dialog_controller.h"

namespace {

class SmallIslandDialogsTest : public scenario_test::SmallIslandScenarioTest {
 protected:
  void TearDown() override {
    SmallIslandScenarioTest::TearDown();
    eng::Time::setTimeScale(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // Loads small_island once to choose the slot, unlocks the arrow form in it,
  // then loads the level again so that it starts with that slot.
  void StartWithArrowUnlocked() {
    ASSERT_NE(eng::LoadScene("small_island"), nullptr);
    Frame();
    auto* slots = eng::Find(ObjectNames::kServices)->GetComponent<ModelSlots>();
    auto list = slots->GetAbilityList();
    ASSERT_TRUE(list);
    list->push_back({MainConsts::Abilitys::arrow, 12});
    slots->SetAbilityList(list);
    // As every way out of a level does.
    eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>()->RemoveAllFunc();
    ASSERT_NE(eng::LoadScene("small_island"), nullptr);
    Frames(30);
    level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
    stack = eng::Find(ObjectNames::kDialogStack)->GetComponent<QueueDialogController>();
    ASSERT_TRUE(level && stack);
  }

  float HeroX() const { return level->GetActivePlayer()->transform().position().x; }
  int Layers() const { return eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>()->LayerCount(); }
  DialogCommon* List(const char* name) const { return eng::Find(name)->GetComponent<DialogCommon>(); }

  QueueDialogController* stack = nullptr;
};

TEST_F(SmallIslandDialogsTest, PauseResumeChooseTheArrowFormAndAskForTheLastCheckpoint) {
  StartWithArrowUnlocked();
  EXPECT_EQ(Layers(), 2) << "the bottom layer and the level's";

  // Right through the gate to the second checkpoint.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == "obj_checkpoint_b"; }, 900)) << HeroX();
  Release("Right");
  Frames(10);

  // Pause and resume: time stops under the pause dialog and its backdrop.
  Hold("Start", 1);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(List("dlg_pause")->IsShown());
  Hold("Jump", 1);  // "int_resume"
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_TRUE(stack->Stack().empty());
  EXPECT_EQ(Layers(), 2);

  // The form picker shows the unlocked arrow form; choosing it switches the
  // hero, who then walks on.
  Hold("Select", 1);
  DialogCommon* picker = List("dlg_ability");
  ASSERT_TRUE(picker->IsShown());
  EXPECT_TRUE(picker->Rows()[1].Visible);
  Hold("Down", 1);
  Hold("Jump", 1);
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[1].get());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  const float before = HeroX();
  Press("Right");
  Frames(40);
  // A little further on, the first meeting with the Megadog plays.
  ASSERT_NO_FATAL_FAILURE(WatchCutScene("cat_scene_first_mega"));
  Release("Right");
  EXPECT_GT(HeroX(), before + 0.3f);

  // The pause dialog's checkpoint row asks first; "int_yes" leaves for the
  // last checkpoint.
  Hold("Start", 1);
  Hold("Down", 1);
  Hold("Jump", 1);
  EXPECT_TRUE(List("dlg_sure")->IsShown());
  EXPECT_EQ(stack->Stack().size(), 2u);
  Hold("Down", 1);
  Hold("Jump", 1);
  ASSERT_TRUE(Manager()->IsSwitching()) << "the level restarts";

  // The level reloads at the checkpoint reached, with only the bottom layer
  // and the new level's on the input stack.
  ASSERT_TRUE(FramesUntil([&] { return !Manager()->IsSwitching(); }, 600));
  Frames(5);
  level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  ASSERT_NE(level, nullptr);
  EXPECT_NEAR(HeroX(), 5.0f, 0.05f);
  EXPECT_EQ(Layers(), 2);
  EXPECT_EQ(eng::Time::timeScale(), 1);
}

}  // namespace
