// From the shipped menu through the settings panel's controls icon to a new
// Jump key, then into small_island, where that key jumps and the hint sign
// shows it. Everything runs headless on the real content, with real keys and
// a real pointer click.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "gameplay/level/level_controller.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "support/game_driver.h"
#include "ui/dialogs/controls_icon.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/queue_dialog_controller.h"

namespace {

class RebindScenarioTest : public game_test::GameDriverTest {
 protected:
  RebindScenarioTest() : GameDriverTest("cat_rebind_scenario") {}

  void Keys(const std::string& script, int frames) {
    engine().GetSystem<eng::InputSystem>().LoadScriptText(script, "scenario");
    for (int i = 0; i < frames; ++i) Frame();
  }
  static DialogCommon* ListOf(const char* name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<DialogCommon>() : nullptr;
  }
  // The centre of an element on screen, as the pointer would hit it.
  // path: a root object's name, then the path below it.
  static eng::GameObject* At(const std::string& root, const std::string& below) {
    eng::GameObject* o = eng::Find(root);
    return o ? o->transform().Find(below) : nullptr;
  }
  eng::Vec2 ScreenCentre(eng::GameObject* element) {
    eng::Quad quad;
    EXPECT_TRUE(element && engine().GetSystem<eng::UiSystem>().ScreenQuad(element, quad));
    return {(quad[0].x + quad[2].x) / 2, (quad[0].y + quad[2].y) / 2};
  }
  void Click(eng::GameObject* element) {
    const eng::Vec2 at = ScreenCentre(element);
    Keys("click " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) + "\n", 3);
  }
  static std::string LabelOf(const std::string& root, const std::string& below) {
    eng::GameObject* o = At(root, below);
    auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "(no label)";
  }
};

TEST_F(RebindScenarioTest, SpaceBoundInTheMenuJumpsInTheLevelAndShowsOnItsSign) {
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frame();
  Frame();
  ListOf("main_list")->SetMarkerPos(1);  // settings
  Keys("key tap W\n", 3);
  ASSERT_TRUE(ListOf("dlg_settings")->IsShown());

  Click(At("dlg_settings", "obj_active/btn_controls"));
  ASSERT_TRUE(ListOf("dlg_control")->IsShown());
  Keys("key tap DownArrow\nwait 2\nkey tap W\n", 5);  // keyboard
  DialogCommon* rebind = ListOf("dlg_setup_input");
  ASSERT_TRUE(rebind->IsShown());
  rebind->SetMarkerPos(3 + 4);  // the "Jump" row
  Keys("key tap W\nwait 2\nkey tap Space\n", 5);
  rebind->SetMarkerPos(1);  // save
  Keys("key tap W\n", 3);
  EXPECT_FALSE(rebind->IsShown());
  EXPECT_EQ(Service<ModelInput>()->GetCurrentKeyboardBtns()[4], "Space");

  GlobalManager* manager = Manager();
  ASSERT_TRUE(manager->SetNextScene(MainConsts::LevelNames::small_island));
  manager->SwitchScene(false);
  ASSERT_TRUE(WaitForSwitch(900));
  ASSERT_NE(eng::Find(ObjectNames::kLevelCommon), nullptr);
  for (int i = 0; i < 30; ++i) Frame();

  EXPECT_EQ(LabelOf("hint_jump", "sign_canvas/obj_keys/txt_keyboard"), "Space");
  EXPECT_EQ(LabelOf("hint_jump", "sign_canvas/obj_keys/txt_gamepad"), "Button 2");
  EXPECT_EQ(LabelOf("hint_drop", "sign_canvas/obj_keys_second/txt_keyboard"), "Space");
  auto* level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  const float groundY = level->GetActivePlayer()->transform().position().y;
  Keys("key down Space\nwait 12\nkey up Space\n", 12);
  EXPECT_GT(level->GetActivePlayer()->transform().position().y, groundY + 0.1f) << "Space jumps";

  const float landedY = (Keys("", 90), level->GetActivePlayer()->transform().position().y);
  Keys("key down W\nwait 12\nkey up W\n", 12);
  EXPECT_LT(level->GetActivePlayer()->transform().position().y, landedY + 0.05f) << "W no longer jumps";
}

TEST_F(RebindScenarioTest, TheControlsIconOpensItsDialogOnlyFromTheTopSettingsPanel) {
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frame();
  Frame();
  eng::GameObject* icon = At("dlg_settings", "obj_active/btn_controls");
  ASSERT_NE(icon, nullptr);
  auto* stack = eng::FindObjectOfType<QueueDialogController>();
  stack->ShowDlgSettings();
  Frame();
  Click(icon);
  ASSERT_EQ(stack->Stack().size(), 2u);
  // The controls dialog covers the icon; the icon is asked directly, as a
  // click that reached it anyway would ask.
  icon->GetComponent<ControlsIcon>()->OpenControls();
  EXPECT_EQ(stack->Stack().size(), 2u) << "not opened twice";
  Keys("key tap Q\n", 2);  // "Fire" closes the controls dialog
  EXPECT_EQ(stack->Stack().size(), 1u);
}

}  // namespace
