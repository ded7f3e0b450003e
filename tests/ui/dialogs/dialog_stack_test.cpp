// The dialog stack: pause, reset and backdrop decided by the first dialog,
// dialogs on top, the last close, menu mode, the fail dialog, the
// confirmation, the cut-scene count with the cover and the speaker dialog,
// and dialogs the scene lacks.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "ui/dialogs/dlg_catscene.h"
#include "ui/dialogs/dlg_pause.h"
#include "ui/dialogs/dlg_sure.h"

namespace dialog_test {
namespace {

using Calls = std::vector<std::string>;
const Calls kFirstDialog{"SetGameSceneActive false", "CurrentPlayerResetState", "CurrentPlayerDirReset"};

class DialogStackTest : public DialogTest {};

TEST_F(DialogStackTest, PauseThenConfirmationOnTopThenNoThenCloseThePause) {
  LoadScene();
  QueueDialogController* stack = Stack();
  stack->ShowDlgPause();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(Level()->calls, kFirstDialog);
  EXPECT_TRUE(BackdropShown());

  Tap("Down");  // "int_last_checkpoint"
  Tap("Jump");
  auto* sure = Dialog<DlgSure>("dlg_sure");
  ASSERT_TRUE(sure->ownDlg->IsShown());
  EXPECT_EQ(stack->Stack().size(), 2u);
  EXPECT_EQ(sure->transform().GetSiblingIndex(), sure->transform().parent()->transform().childCount() - 1)
      << "the confirmation draws above its siblings";
  // The list is the same as after the pause opened, so the second dialog neither paused nor reset
  // the hero again.
  EXPECT_EQ(Level()->calls, kFirstDialog) << "a dialog on top changes nothing else";
  EXPECT_EQ(sure->ownDlg->GetSelectNumber(), 0) << "the marker starts on int_no";

  Tap("Jump");  // "int_no"
  EXPECT_FALSE(sure->ownDlg->IsShown());
  EXPECT_TRUE(List("dlg_pause")->IsShown());
  // The pause dialog is still on the stack, so the time scale and the backdrop stay as the first
  // dialog set them; the last close gives them back.
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_TRUE(BackdropShown());

  Tap("Start");
  EXPECT_TRUE(stack->Stack().empty());
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(BackdropShown());
  EXPECT_EQ(InputLayers(), 1) << "only the bottom layer is left";
  EXPECT_EQ(Level()->calls.back(), "SetGameSceneActive true");
}

TEST_F(DialogStackTest, YesRunsTheActionBeforeTheConfirmationCloses) {
  LoadScene();
  QueueDialogController* stack = Stack();
  auto* sure = Dialog<DlgSure>("dlg_sure");
  bool shownWhenRun = false;
  size_t stackWhenRun = 0;
  // The action notes the state from inside the call. Once Tap returns the confirmation is already
  // closed, and the order could no longer be told.
  stack->ShowDlgSure([&] {
    shownWhenRun = sure->ownDlg->IsShown();
    stackWhenRun = stack->Stack().size();
  });
  // The marker starts on the "no" row, so one "Down" reaches "yes".
  Tap("Down");
  Tap("Jump");
  EXPECT_TRUE(shownWhenRun);
  // A size of 1 means the confirmation itself was still stacked while its action ran.
  EXPECT_EQ(stackWhenRun, 1u);
  EXPECT_FALSE(sure->ownDlg->IsShown());
  // The used action is dropped, so a later answer cannot run it again, which matters here because
  // it captures locals by reference.
  EXPECT_EQ(sure->actionSuccess, nullptr);
}

TEST_F(DialogStackTest, InTheMenuStackingNeverTouchesTimeOrTheHeroButTheBackdropFollows) {
  // The running scene's name alone makes this the menu; the menu flag of SceneOptions stays false,
  // so the menu's own objects are not asked for.
  LoadScene(SceneOptions{"menu", false, {}});
  QueueDialogController* stack = Stack();
  EXPECT_TRUE(stack->IsMenu());
  // 0.5 is neither the paused 0 nor the running 1, so a write of either by the stack would show at
  // the end.
  eng::Time::setTimeScale(0.5f);
  stack->ShowDlgSure([] {});
  EXPECT_TRUE(BackdropShown());
  stack->ShowDlgSettings();
  // The first "Fire" closes the settings on top, the second the confirmation below them.
  Tap("Fire");
  Tap("Fire");
  EXPECT_TRUE(stack->Stack().empty());
  EXPECT_FALSE(BackdropShown());
  EXPECT_EQ(eng::Time::timeScale(), 0.5f);
  EXPECT_TRUE(Level()->calls.empty());
}

TEST_F(DialogStackTest, TheFailDialogKeepsTheCallersTimeScaleAndShowsNoBackdropButResetsTheHero) {
  LoadScene();
  // As a value other than 0 and 1, 0.7 shows both a pause and a reset to normal speed.
  eng::Time::setTimeScale(0.7f);
  Stack()->ShowDlgFail(2.2f, [] {}, false);
  EXPECT_EQ(eng::Time::timeScale(), 0.7f);
  EXPECT_FALSE(BackdropShown());
  // Compared with kFirstDialog the SetGameSceneActive call is absent: the hero is reset, but the
  // level is not asked to pause.
  EXPECT_EQ(Level()->calls, (Calls{"CurrentPlayerResetState", "CurrentPlayerDirReset"}));
  EXPECT_EQ(Stack()->Stack().size(), 1u);
  EXPECT_EQ(InputLayers(), 1) << "the fail dialog pushes no layer";
}

// --- The cut-scene count and the cover --------------------------------------------------

TEST_F(DialogStackTest, TwoCoversRestoreTheHeroOnlyWhenTheSecondCloses) {
  LoadScene();
  QueueDialogController* stack = Stack();
  stack->ShowDlgCatscene(nullptr);
  stack->ShowDlgCatscene(nullptr);
  EXPECT_EQ(stack->GetCatsceneCount(), 2);
  // One bottom layer and one for each of the two covers make 3.
  EXPECT_EQ(InputLayers(), 3);
  stack->HideDlgCatscene(true);
  EXPECT_EQ(stack->GetCatsceneCount(), 1);
  // The stand-in level records the restore call; the real one does nothing
  // while the count is above 0, which the level's own tests cover.
  EXPECT_EQ(Level()->calls, Calls{"PlayerStateRestore"});
  stack->HideDlgCatscene(false);
  EXPECT_EQ(stack->GetCatsceneCount(), 0);
  // Each hide took one layer away, 3 to 2 to 1, whichever flag it was given.
  EXPECT_EQ(InputLayers(), 1);
  EXPECT_TRUE(stack->Stack().empty()) << "covers are never stacked";
  EXPECT_EQ(eng::Time::timeScale(), 1) << "the count never pauses";
}

TEST_F(DialogStackTest, TheCoversAfterHideActionRunsOnceAfterItsLayerIsGone) {
  LoadScene();
  // No layer count can be -1, so the value also tells an action that did not run.
  int layersWhenRun = -1;
  int runs = 0;
  Stack()->ShowDlgCatscene([&] {
    ++runs;
    layersWhenRun = InputLayers();
  });
  Stack()->HideDlgCatscene(false);
  // This second cover has no action. If the first cover's action were kept, hiding this one would
  // run it again and runs would be 2.
  Stack()->ShowDlgCatscene(nullptr);
  Stack()->HideDlgCatscene(false);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(layersWhenRun, 1);
}

TEST_F(DialogStackTest, TheSpeakerCountsUntilItClosesThenRunsTheActionThenRestoresTheHero) {
  LoadScene();
  QueueDialogController* stack = Stack();
  // Both start values are ones the run cannot produce (-1 covers, 99 calls), so an action that is
  // skipped fails the checks below.
  int countWhenRun = -1;
  size_t callsWhenRun = 99;
  // Reading the count and the number of recorded calls inside the action fixes its place between
  // the two steps: after the count drops, before the restore.
  stack->ShowDlgCharacter({"player_big"}, "intro", [&] {
    countWhenRun = stack->GetCatsceneCount();
    callsWhenRun = Level()->calls.size();
  });
  EXPECT_EQ(stack->GetCatsceneCount(), 1);
  EXPECT_TRUE(stack->Stack().empty()) << "the speaker is not stacked";
  EXPECT_EQ(eng::Time::timeScale(), 1) << "and does not pause";
  Tap("Jump");  // the press after the only phrase closes it
  EXPECT_EQ(countWhenRun, 0) << "the count drops before the caller's action";
  EXPECT_EQ(callsWhenRun, 0u) << "the restore comes after the caller's action";
  EXPECT_EQ(Level()->calls, Calls{"PlayerStateRestore"});
  EXPECT_EQ(InputLayers(), 1);
}

TEST_F(DialogStackTest, WithoutASpeakerNothingOpensOrCounts) {
  LoadScene(SceneOptions{"small_island", false, {}});
  // Clearing the controller's reference after the start stands for a scene without the speaker,
  // while everything else is built as usual.
  Stack()->dlgCharacter = nullptr;
  bool ran = false;
  Stack()->ShowDlgCharacter({"player_big"}, "intro", [&] { ran = true; });
  EXPECT_EQ(Stack()->GetCatsceneCount(), 0);
  // A dialog that could not open is not treated as one that closed, so the caller's action stays
  // unrun.
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ShowDlgCharacter without \"dlg_character\""));
}

TEST_F(DialogStackTest, WhileTheCoverShowsNoButtonDoesAnything) {
  LoadScene();
  Stack()->ShowDlgCatscene(nullptr);
  EXPECT_TRUE(Dialog<DlgCatscene>("dlg_catscene")->IsShown());
  for (const char* button : {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"}) Tap(button);
  EXPECT_TRUE(Stack()->Stack().empty()) << "Start did not open the pause dialog";
  // The bottom layer and the cover's own: none of the eight presses opened another dialog or
  // closed the cover.
  EXPECT_EQ(InputLayers(), 2);
  Stack()->HideDlgCatscene(false);
  EXPECT_FALSE(Dialog<DlgCatscene>("dlg_catscene")->IsShown());
}

// --- A scene that lacks dialogs ---------------------------------------------------------------

struct MissingCase {
  // Becomes the last part of the generated test name, so it must be unique among the cases and
  // made of letters and digits.
  const char* name;
  // Selects the reference the test clears, and is also the text that the logged warning has to
  // contain.
  const char* objectName;
  // Opens the dialog under test through the controller, the way game code would ask for it.
  std::function<void(QueueDialogController&)> open;
};

class MissingDialogTest : public DialogTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingDialogTest, WarnsAndOpensNothing) {
  const MissingCase& c = GetParam();
  LoadScene(SceneOptions{"small_island", false, {}});
  // Removed after the start so the other dialogs are built as usual.
  QueueDialogController* stack = Stack();
  // One of these lines matches per case. A new case needs a line of its own here; otherwise
  // nothing is cleared, the dialog opens and the checks fail.
  if (std::string(c.objectName) == "dlg_pause") stack->dlgPause = nullptr;
  if (std::string(c.objectName) == "dlg_ability") stack->dlgAbility = nullptr;
  if (std::string(c.objectName) == "dlg_fail") stack->dlgFail = nullptr;
  if (std::string(c.objectName) == "dlg_sure") stack->dlgSure = nullptr;
  if (std::string(c.objectName) == "dlg_catscene") stack->dlgCatscene = nullptr;
  if (std::string(c.objectName) == "dlg_audio") stack->dlgAudio = nullptr;
  if (std::string(c.objectName) == "dlg_lang") stack->dlgLang = nullptr;
  // Messages from the scene's start are dropped, so a match can come only from the call under
  // test.
  log.Clear();
  c.open(*stack);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, c.objectName));
  EXPECT_TRUE(stack->Stack().empty());
  // The cover case also hides, so this checks that a hide without an open cover does not take the
  // count to -1.
  EXPECT_EQ(stack->GetCatsceneCount(), 0);
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_FALSE(BackdropShown());
  EXPECT_EQ(InputLayers(), 1);
  // Neither a pause nor a reset nor, in the cover case, a restore was asked of the level.
  EXPECT_TRUE(Level()->calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDialogTest,
    ::testing::Values(MissingCase{"Pause", "dlg_pause", [](QueueDialogController& s) { s.ShowDlgPause(); }},
                      MissingCase{"Ability", "dlg_ability", [](QueueDialogController& s) { s.ShowDlgAbility(); }},
                      MissingCase{"Fail", "dlg_fail",
                                  [](QueueDialogController& s) { s.ShowDlgFail(1, [] {}, true); }},
                      MissingCase{"Sure", "dlg_sure", [](QueueDialogController& s) { s.ShowDlgSure([] {}); }},
                      MissingCase{"Audio", "dlg_audio", [](QueueDialogController& s) { s.ShowDlgAudio(); }},
                      MissingCase{"Lang", "dlg_lang", [](QueueDialogController& s) { s.ShowDlgLang(); }},
                      MissingCase{"Cover", "dlg_catscene",
                                  [](QueueDialogController& s) {
                                    s.ShowDlgCatscene(nullptr);
                                    // The flag asks for the hero's restore, yet with no cover in
                                    // the scene nothing may be recorded.
                                    s.HideDlgCatscene(true);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogStackTest, ASceneWithoutBackdropOrLevelStillStacksWithWarnings) {
  LoadScene(SceneOptions{"small_island", false, {"obj_common"}});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "obj_common"));
  // No backdrop either: dropped after the start.
  Stack()->blackBack = nullptr;
  Stack()->ShowDlgPause();
  EXPECT_EQ(Stack()->Stack().size(), 1u);
  EXPECT_EQ(eng::Time::timeScale(), 1) << "without the level nothing pauses";
  // Closing takes the same path without a level and a backdrop, so it has to cope with both being
  // absent too.
  Tap("Fire");
  EXPECT_TRUE(Stack()->Stack().empty());
}

}  // namespace
}  // namespace dialog_test
