// The main menu and the slot dialog on the bare dialog scene with the menu's
// objects, running as the `menu` scene.
#include <set>

#include "../dialogs/dialog_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/scenery/animation_events.h"
#include "services/models/model_slots.h"
#include "ui/menu/dlg_slots.h"
#include "ui/menu/hidden_codes.h"
#include "ui/menu/menu_controller.h"
#include "ui/menu/slot_progress.h"

namespace dialog_test {
namespace {
using MainConsts::LevelNames;

// Raw keys scripted per step; edges are cleared by Next.
class RawKeys : public InputDevices {
 public:
  // Held keys, axes and pad buttons read as idle; only the two edge sets can report anything.
  // Asking does not use an edge up, so it is seen by every Update until the test clears its set.
  bool GetKey(int) const override { return false; }
  bool GetKeyDown(int k) const override { return down.count(k) > 0; }
  bool GetKeyUp(int k) const override { return up.count(k) > 0; }
  float GetAxis(const std::string&) const override { return 0; }
  bool GetButton(const std::string&) const override { return false; }
  bool GetButtonDown(const std::string&) const override { return false; }
  bool GetButtonUp(const std::string&) const override { return false; }
  std::set<int> down, up;
};

class MenuTest : public DialogTest {
 protected:
  // With mapOpen the first slot has some progress, shown as 10%, which the clearing tests need.
  // Without it the slot has none to lose.
  void LoadMenu(bool mapOpen = false) {
    SceneOptions options;
    options.runningScene = "menu";
    options.menu = true;
    options.mapOpen = mapOpen;
    LoadScene(options);
  }
  // Looks the controller up on every call, so after a reload it gives the new menu's and not the
  // old one.
  MenuController* Menu() const { return Dialog<MenuController>("main_list"); }
  DlgSlots* Slots() const { return Dialog<DlgSlots>("dlg_slots"); }
  ModelInput* Input() const { return Service<ModelInput>(); }
  ModelSlots* SlotModel() const { return Service<ModelSlots>(); }
  std::string RowLabel(const std::string& dialog, int row) const {
    eng::GameObject* o = List(dialog)->GetObjRaws()[row].get();
    return o->transform().Find("name_row")->GetComponent<eng::Text>()->text;
  }
  float MarkerX(const std::string& dialog) const {
    return List(dialog)->objMarker->GetComponent<eng::RectTransform>()->anchoredPosition.x;
  }
  // Passes the releases straight to the controller, so dialogs that are open don't react to them.
  // The count must not exceed the code's length.
  void Release(const HiddenCodes::Code& code, size_t count) {
    for (size_t i = 0; i < count; ++i) Menu()->BtnUpDetect(code[i]);
  }
};

TEST_F(MenuTest, MenuShowsItsListAndTheStartRowOpensFiveSlotsAndBack) {
  LoadMenu(true);
  EXPECT_TRUE(List("main_list")->IsShown());
  // The bottom layer and the menu's. Each dialog opened on top adds one more, and closing it takes
  // that one away.
  EXPECT_EQ(InputLayers(), 2);
  Tap("Jump");
  ASSERT_TRUE(List("dlg_slots")->IsShown());
  EXPECT_EQ(InputLayers(), 3);
  // Five slots and the back row. The back row has nothing to clear, so its "spr_clear" is hidden.
  ASSERT_EQ(List("dlg_slots")->GetObjRaws().size(), 6u);
  EXPECT_NE(RowLabel("dlg_slots", 0).find(" 1 (10%)"), std::string::npos) << RowLabel("dlg_slots", 0);
  EXPECT_NE(RowLabel("dlg_slots", 4).find(" 5 (0%)"), std::string::npos);
  eng::GameObject* back = List("dlg_slots")->GetObjRaws()[5].get();
  EXPECT_FALSE(back->transform().Find("spr_clear")->activeSelf());
  Tap("Fire");
  EXPECT_FALSE(List("dlg_slots")->IsShown());
  EXPECT_EQ(InputLayers(), 2);
}

TEST_F(MenuTest, SideMarkerMovesOnSlotRowsAndStaysOnTheBackRow) {
  LoadMenu();
  Tap("Jump");
  struct Step {
    const char* button;
    int side;
    float x;
    int shots;  // "shot" sounds so far, the row moves included
  };
  const std::vector<Step> steps{
      {"Left", 1, 136, 1}, {"Right", 0, -240, 2}, {"Right", 1, 136, 3},
      {"Down", 1, 136, 4},  // row to row keeps the side
      {"Up", 1, 136, 5},   // wraps onto the back row: side 0 again
  };
  // Counted after the dialog is open, so the expected numbers start from zero. Each of the five
  // steps plays exactly one sound, whether it changes the side or the row.
  const int before = SoundCount("shot");
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    Tap(s.button);
    // The Down before this went from row 0 to row 1, so this Up returns to row 0, which is still a
    // slot row, and side 1 with its x of 136 is kept.
    if (i == 4) {
      EXPECT_EQ(List("dlg_slots")->GetSelectNumber(), 0);
    }
    EXPECT_EQ(Slots()->sideSlotIndex, s.side) << i;
    EXPECT_FLOAT_EQ(MarkerX("dlg_slots"), s.x) << i;
    EXPECT_EQ(SoundCount("shot") - before, s.shots) << i;
  }
  // From row 0 the list wraps to row 5. It has no clear side, so the side drops to 0 and the
  // marker goes back to -240.
  Tap("Up");  // onto the back row
  ASSERT_EQ(List("dlg_slots")->GetSelectNumber(), 5);
  EXPECT_EQ(Slots()->sideSlotIndex, 0);
  EXPECT_FLOAT_EQ(MarkerX("dlg_slots"), -240);
  const int onBack = SoundCount("shot");
  Tap("Left");
  Tap("Right");
  EXPECT_EQ(Slots()->sideSlotIndex, 0);
  EXPECT_EQ(SoundCount("shot"), onBack) << "no sound on the back row";
}

// The confirmation clears the slot that asked for it, even when another row
// is selected by the time "yes" runs.
TEST_F(MenuTest, ClearingUsesTheSlotCapturedWhenTheConfirmationOpened) {
  LoadMenu(true);
  Tap("Jump");
  // Moves to the clear side of slot 0, where Jump asks for confirmation instead of opening the
  // slot.
  Tap("Right");
  Tap("Jump");
  ASSERT_TRUE(List("dlg_sure")->IsShown());
  List("dlg_slots")->SetMarkerPos(3);  // a click under the confirmation
  Tap("Down");                         // onto "int_yes"
  Tap("Jump");
  EXPECT_FALSE(List("dlg_sure")->IsShown());
  EXPECT_TRUE(List("dlg_slots")->IsShown());
  // Slot 0 was at 10% and is now at 0, so it was the one cleared, although row 3 was selected when
  // "yes" ran.
  EXPECT_EQ(SlotProgress::Percent(SlotModel()->GetSlot(0)), 0);
  EXPECT_NE(RowLabel("dlg_slots", 0).find(" 1 (0%)"), std::string::npos);
  EXPECT_NE(RowLabel("dlg_slots", 3).find(" 4 (0%)"), std::string::npos);
}

TEST_F(MenuTest, NoOnTheConfirmationKeepsTheSlot) {
  LoadMenu(true);
  Tap("Jump");
  Tap("Right");
  Tap("Jump");
  // The confirmation opens on "int_no", so an extra Jump by mistake does not clear anything. The
  // slot stays at 10% and the marker stays on the clear side.
  Tap("Jump");  // "int_no"
  EXPECT_EQ(SlotProgress::Percent(SlotModel()->GetSlot(0)), 10);
  EXPECT_EQ(Slots()->sideSlotIndex, 1);
}

TEST_F(MenuTest, OpeningASlotLeavesOnlyTheBottomLayerAndSwitchesByItsFlags) {
  LoadMenu();
  Tap("Jump");
  Tap("Down");
  Tap("Jump");
  // Opening a slot takes away the layers of both the dialog and the menu, so no further button
  // press reaches either during the switch.
  EXPECT_EQ(InputLayers(), 1);
  EXPECT_FALSE(List("dlg_slots")->IsShown());
  EXPECT_EQ(SlotModel()->slotIndex, 1);
  // Slot 1 has no progress in this scene, so it leads to the intro.
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::intro);
  EXPECT_TRUE(Manager()->IsSwitching());
}

TEST_F(MenuTest, CodesTwoAndThreeTheLastOneWins) {
  LoadMenu();
  ASSERT_EQ(Manager()->GetHeadCode(), -1);
  // Tapped through the input system, so the menu reacts to the buttons as well while the detector
  // counts their releases.
  for (const std::string& name : HiddenCodes::MupCode()) Tap(name);
  EXPECT_EQ(Manager()->GetHeadCode(), 0);
  for (const std::string& name : HiddenCodes::RofCode()) Tap(name);
  EXPECT_EQ(Manager()->GetHeadCode(), 1);
  EXPECT_EQ(SoundCount("get_hp"), 2);
  // A code can be entered again: the head goes from 1 back to 0, so the latest one counts and not
  // the highest.
  for (const std::string& name : HiddenCodes::MupCode()) Tap(name);
  EXPECT_EQ(Manager()->GetHeadCode(), 0);
}

TEST_F(MenuTest, ReleasesInsideADialogCount) {
  LoadMenu();
  Tap("Jump");  // the slot dialog: Left/Right/Up/Down all stay inside it
  const HiddenCodes::Code& code = HiddenCodes::RofCode();
  for (size_t i = 0; i < 8; ++i) Tap(code[i]);
  ASSERT_TRUE(List("dlg_slots")->IsShown());
  // The rest of the code skips the input system, so it can't act on the open dialog. The detector
  // carries on from the eight releases it has already counted.
  for (size_t i = 8; i < code.size(); ++i) Menu()->BtnUpDetect(code[i]);
  EXPECT_EQ(Manager()->GetHeadCode(), 1);
}

// Completed with the slot dialog and its confirmation open: every layer above
// the bottom one goes, and the clip's end reloads the menu in the China
// presentation with no detector.
TEST_F(MenuTest, CodeOneWithDialogsOpenClearsEveryLayerAndReloadsTheMenu) {
  LoadMenu(true);
  const HiddenCodes::Code& code = HiddenCodes::KonamiCode();
  Tap("Jump");
  Tap("Right");
  Tap("Jump");
  ASSERT_TRUE(List("dlg_sure")->IsShown());
  // Bottom, menu, slot dialog and confirmation.
  ASSERT_EQ(InputLayers(), 4);
  Release(code, code.size());
  ASSERT_EQ(InputLayers(), 1);
  EXPECT_TRUE(Manager()->IsKonamiCodeActive());
  EXPECT_EQ(Dialog<StringsManager>("global_manager")->curLanguage, "zn");
  ASSERT_NE(eng::Find("konami"), nullptr) << "the clip object is shown";
  auto* relay = eng::Find("konami")->GetComponent<AnimationEvents>();
  // The clip's start and end events are called by hand, so the test doesn't have to wait for the
  // animation to play.
  relay->AnimStart();
  MenuController* old = Menu();
  relay->AnimEnd();
  // The reload takes several frames, during which there may be no menu at all. The old pointer is
  // only compared, never used, and the limit of 30 keeps a reload that never comes from hanging
  // the test.
  for (int i = 0; i < 30 && (!Menu() || Menu() == old); ++i) Frame();
  ASSERT_TRUE(Menu() && Menu() != old) << "the menu was reloaded";
  // Gives the new menu a frame to start and add its layer.
  Frame();
  EXPECT_EQ(InputLayers(), 2) << "the new menu's layer on the bottom one only";
  EXPECT_FLOAT_EQ(eng::Find("main_list")->GetComponent<eng::RectTransform>()->anchoredPosition.x, -300);
  for (const std::string& name : HiddenCodes::MupCode()) Tap(name);
  EXPECT_EQ(Manager()->GetHeadCode(), -1) << "no code after the first one";
}

TEST_F(MenuTest, CodeOneEndSkipsTheReloadWhileASwitchIsUnderWay) {
  LoadMenu();
  MenuController* menu = Menu();
  Release(HiddenCodes::KonamiCode(), HiddenCodes::KonamiCode().size());
  ASSERT_TRUE(Manager()->SetNextScene(LevelNames::small_island));
  // A switch to another scene is already running when the clip ends, so the end event must leave
  // it alone and only log a warning.
  Manager()->SwitchScene(false);
  eng::Find("konami")->GetComponent<AnimationEvents>()->AnimEnd();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the menu is not reloaded"));
  EXPECT_EQ(Menu(), menu);
}

// Return and Escape through the raw path, by binding, edge and input switch.
TEST_F(MenuTest, RawReturnActsAsJumpUnlessJumpIsBoundToIt) {
  struct Case {
    const char* what;
    bool jumpOnReturn;
    bool inputOn;
    int presses, releases;
  };
  const std::vector<Case> cases{
      {"default bindings", false, true, 1, 1},
      {"Jump bound to Return: the input service delivers it", true, true, 0, 0},
      {"input off", false, false, 0, 0},
  };
  LoadMenu();
  RawKeys keys;
  Menu()->SetDevices(&keys);
  for (const Case& c : cases) {
    int presses = 0, releases = 0;
    // One handler for each of the eight virtual buttons. Index 4 is Jump, the only one counted
    // here.
    std::vector<ButtonHandler> down(8), up(8);
    down[4] = [&] { ++presses; };
    up[4] = [&] { ++releases; };
    // Adds a layer on top of the menu's, so Jump reaches the counters and the menu's own row is
    // not run.
    Input()->AddFunc(MakeHandlerList(down), MakeHandlerList(up));
    // 13 is the code of Return, the same key the raw devices report below. 119 is the ASCII code
    // of "w", which leaves Return free for the menu to handle.
    Input()->curKeyboardSettings.Set("Jump", c.jumpOnReturn ? 13 : 119);
    Input()->SetInputActive(c.inputOn);
    keys.down = {13};
    Menu()->Update();
    keys.down.clear();
    // Neither update has an edge to report, so the count must stay where the first press left it.
    Menu()->Update();  // held
    Menu()->Update();
    keys.up = {13};
    Menu()->Update();
    keys.up.clear();
    EXPECT_EQ(presses, c.presses) << c.what;
    EXPECT_EQ(releases, c.releases) << c.what;
    // Both the layer and the input switch are put back, so the next case starts from the same
    // state.
    Input()->RemoveLostFunc();
    Input()->SetInputActive(true);
  }
  // The devices object is local to this test, so the menu must let go of it before it is
  // destroyed.
  Menu()->SetDevices(nullptr);
}

}  // namespace
}  // namespace dialog_test
