// The level and its dialog stack: "Select" and "Start" open the form picker
// and the pause dialog, the life reaches the picker at the start, and held
// keys are re-applied only when no cut scene is counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/core/dialog_stack_link.h"
#include "level_fixture.h"

namespace level_test {
namespace {

// A stand-in dialog stack on "queue_controller" recording what it is asked.
class FakeDialogStack : public eng::Component, public DialogStackLink {
  ENG_COMPONENT(FakeDialogStack)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>&) {}

  void ShowDlgPause() override { calls.push_back("ShowDlgPause"); }
  void ShowDlgAbility() override { calls.push_back("ShowDlgAbility"); }
  // The callbacks are left unnamed and dropped here and in the two calls below, so work that a
  // caller hangs on the end of a dialog never runs with this stack.
  void ShowDlgFail(float, std::function<void()>, bool) override { calls.push_back("ShowDlgFail"); }
  void ShowDlgCatscene(std::function<void()>) override { calls.push_back("ShowDlgCatscene"); }
  void HideDlgCatscene(bool) override { calls.push_back("HideDlgCatscene"); }
  void ShowDlgCharacter(std::vector<std::string>, std::string textId, std::function<void()>) override {
    calls.push_back("ShowDlgCharacter " + textId);
  }
  int GetCatsceneCount() const override { return catsceneCount; }
  // The text is matched whole by the tests, so its format matters: a count of 12 out of 12 is
  // stored as "Life 12/12".
  void DlgAbilityUpdateLifeCount(int count, int countMax) override {
    calls.push_back("Life " + std::to_string(count) + "/" + std::to_string(countMax));
  }
  void DlgAbilityUpdateEnergyCount(int, int, int) override {}
  void DlgAbilitySetAvaliable(int index) override { calls.push_back("SetAvaliable " + std::to_string(index)); }

  std::vector<std::string> calls;
  // Set by the tests directly. Showing or hiding a cut scene on this fake does not change it.
  int catsceneCount = 0;
};

ENG_REGISTER_COMPONENT(FakeDialogStack);

// Starts with a comma because LoadLevel appends it right after the last object of the scene's
// list.
constexpr const char* kStack = R"(, {"name": "queue_controller", "components": [{"type": "FakeDialogStack"}]})";

class LevelDialogStackTest : public LevelTest {
 protected:
  // Nothing is checked for null, so this needs a level loaded with kStack first.
  FakeDialogStack* Dialogs() const { return eng::Find("queue_controller")->GetComponent<FakeDialogStack>(); }
  // Looks for the exact string anywhere in the record; neither order nor repeats matter.
  bool Called(const std::string& call) const {
    const auto& calls = Dialogs()->calls;
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

TEST_F(LevelDialogStackTest, StartOpensThePauseAndSelectTheFormPickerWhenAllowed) {
  LoadLevel(kStack);
  Tap("Start");
  Tap("Select");
  EXPECT_TRUE(Called("ShowDlgPause"));
  EXPECT_TRUE(Called("ShowDlgAbility"));
  // The first Select has already recorded "ShowDlgAbility", so without the clear the check after
  // the lock would find that older call.
  Dialogs()->calls.clear();
  level->AllowShowAbility(false);
  Tap("Select");
  EXPECT_FALSE(Called("ShowDlgAbility")) << "a ride or grix locks the forms";
}

TEST_F(LevelDialogStackTest, TheStartStepGivesThePickerFullLife) {
  LoadLevel(kStack);
  EXPECT_TRUE(Called("Life 12/12"));
}

TEST_F(LevelDialogStackTest, HeldKeysComeBackOnlyWhenNoCutSceneIsCounted) {
  LoadLevel(kStack);
  Press("Right");
  Frame();
  // "Right" stays pressed through the whole test. The reset zeroes the direction although the key
  // is down, so a later 1 can only come from the restore.
  level->CurrentPlayerResetState();
  ASSERT_FLOAT_EQ(Hero()->dirMove, 0);
  Dialogs()->catsceneCount = 1;
  level->PlayerStateRestore();
  EXPECT_FLOAT_EQ(Hero()->dirMove, 0) << "a cut scene still open keeps the hero still";
  Dialogs()->catsceneCount = 0;
  level->PlayerStateRestore();
  EXPECT_FLOAT_EQ(Hero()->dirMove, 1);
}

// With no kStack in the scene there is no "queue_controller" to find; the taps must then pass
// without an error in the log.
TEST_F(LevelDialogStackTest, WithoutAStackTheButtonsWarnOnceAtTheStartAndDoNothing) {
  LoadLevel();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "queue_controller"));
  Tap("Start");
  Tap("Select");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
}  // namespace level_test
