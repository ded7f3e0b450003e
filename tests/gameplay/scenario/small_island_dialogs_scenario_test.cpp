// Plays the shipped small_island scene headless with its dialogs, the
// virtual buttons scripted from the test: a slot with the arrow form
// unlocked, the second checkpoint reached, a pause and resume, the form
// picker switching to the arrow form, and the pause dialog's way back to the
// last checkpoint behind its confirmation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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
#include "support/engine_fixture.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/queue_dialog_controller.h"

namespace {

class SmallIslandDialogsTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() / ("cat_small_island_dialogs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    eng::Platform::SetDataFolderOverride(dataDir_.string());
    EngineTest::SetUp();
    eng::Time::setTimeScale(1);
    engine().SetWallClock([this] { return clockMs_; });
    engine().GetSystem<eng::InputSystem>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    eng::Time::setTimeScale(1);
    eng::Platform::SetDataFolderOverride("");
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  void Frame() {
    clockMs_ += 1000.0 / 60.0;
    engine().RunFrame(1.0f / 60.0f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Press(const char* button) { engine().GetSystem<eng::InputSystem>().virtualButtons().Press(button); }
  void Release(const char* button) { engine().GetSystem<eng::InputSystem>().virtualButtons().Release(button); }
  void Tap(const char* button) {
    Press(button);
    Frame();
    Release(button);
    Frame();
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

  GlobalManager* Manager() const { return eng::Find(ObjectNames::kServices)->GetComponent<GlobalManager>(); }
  // Frames until done() holds; false when it did not within maxFrames.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Frame();
    return done();
  }
  float HeroX() const { return level->GetActivePlayer()->transform().position().x; }
  int Layers() const { return eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>()->LayerCount(); }
  DialogCommon* List(const char* name) const { return eng::Find(name)->GetComponent<DialogCommon>(); }

  LevelController* level = nullptr;
  QueueDialogController* stack = nullptr;

 private:
  std::filesystem::path dataDir_;
  double clockMs_ = 100000;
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
  Tap("Start");
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(List("dlg_pause")->IsShown());
  Tap("Jump");  // "int_resume"
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_TRUE(stack->Stack().empty());
  EXPECT_EQ(Layers(), 2);

  // The form picker shows the unlocked arrow form; choosing it switches the
  // hero, who then walks on.
  Tap("Select");
  DialogCommon* picker = List("dlg_ability");
  ASSERT_TRUE(picker->IsShown());
  EXPECT_TRUE(picker->Rows()[1].Visible);
  Tap("Down");
  Tap("Jump");
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[1].get());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  const float before = HeroX();
  Press("Right");
  Frames(40);
  Release("Right");
  EXPECT_GT(HeroX(), before + 0.3f);

  // The pause dialog's checkpoint row asks first; "int_yes" leaves for the
  // last checkpoint.
  Tap("Start");
  Tap("Down");
  Tap("Jump");
  EXPECT_TRUE(List("dlg_sure")->IsShown());
  EXPECT_EQ(stack->Stack().size(), 2u);
  Tap("Down");
  Tap("Jump");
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
