// Key labels: what they show at the start and which changes refresh which label.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "services/input/model_input.h"
#include "services/texts/key_getter.h"
#include "services/texts/strings_asset.h"
#include "services/texts/strings_manager.h"
#include "texts_audio_support.h"

using namespace texts_audio_test;

namespace {

// Only the two words that stand before a pad binding are needed here. A label joins word and
// binding, so a button reads "Button 2" in English and "Taste 2" in German, and an axis reads
// "Axis 3-".
constexpr const char* kKeyTable = R"({"allTexts": [
  {"id": "int_input_btn_gamepad", "enText": "Button", "deText": "Taste"},
  {"id": "int_input_axis", "enText": "Axis", "deText": "Achse"}
]})";

// The tests drive ModelInput and StringsManager and read the results from the sign's two Text
// children; the KeyGetter is never called directly, so what changes a label is its own listening.
class KeyGetterTest : public ServicesTest {
 protected:
  void SetUp() override {
    ContentTable::RegisterText("texts", "key_strings", kKeyTable);
    StartEngine();
  }
  // The services and one sign whose KeyGetter shows button index.
  void LoadSign(int index) {
    // The index is spliced into the JSON as a bare number. The sign refers to its own children by
    // path, so the names "txt_keyboard" and "txt_gamepad" must agree in the references, the
    // children and the Label calls.
    LoadObjects("key_labels", {R"({"name": "global_manager", "components": [
        {"type": "JsonParser", "isCrypt": false}, {"type": "ModelInput"},
        {"type": "StringsManager", "asset": "key_strings"}]})",
                               R"({"name": "sign", "components": [{"type": "KeyGetter", "indexKey": )" +
                                   std::to_string(index) + R"(,
        "KeyboardText": {"ref": "sign/txt_keyboard"}, "GamepadText": {"ref": "sign/txt_gamepad"}}],
      "children": [{"name": "txt_keyboard", "components": [{"type": "Text", "text": "keyboard"}]},
                   {"name": "txt_gamepad", "components": [{"type": "Text", "text": "gamepad"}]}]})"});
    services = eng::Find("global_manager");
    input = services->GetComponent<ModelInput>();
    texts = services->GetComponent<StringsManager>();
    // Sets the language explicitly, since the expected texts such as "Button 2" hold for English
    // only.
    texts->ChangeLang("en", false);
  }
  std::string Label(const char* child) const {
    return eng::Find("sign")->transform().Find(child)->GetComponent<eng::Text>()->text;
  }
  void SetLabel(const char* child, const std::string& text) {
    eng::Find("sign")->transform().Find(child)->GetComponent<eng::Text>()->text = text;
  }
  // Builds a change map with the single action "Jump", the one that index 4 shows in these tests.
  static ModelInput::ChangeMap Jump(const std::string& text) {
    ModelInput::ChangeMap map;
    map.Set("Jump", text);
    return map;
  }

  eng::GameObject* services = nullptr;
  ModelInput* input = nullptr;
  StringsManager* texts = nullptr;
};

}  // namespace

TEST_F(KeyGetterTest, EachSaveRefreshesItsOwnLabelOnly) {
  LoadSign(4);
  EXPECT_EQ(Label("txt_keyboard"), "W");
  EXPECT_EQ(Label("txt_gamepad"), "Button 2");

  // A marker text makes a refresh visible: had the keyboard save also rewritten the pad label,
  // "untouched" would be gone.
  SetLabel("txt_gamepad", "untouched");
  input->ChangeCurrentKeyboard(Jump("Space"));
  EXPECT_EQ(Label("txt_keyboard"), "Space");
  EXPECT_EQ(Label("txt_gamepad"), "untouched");

  SetLabel("txt_keyboard", "untouched");
  // The sign in "3-" marks an axis, so the label takes the axis word and keeps the sign; the
  // default pad binding has none and takes the button word.
  input->ChangeCurrentGamepad(Jump("3-"));
  EXPECT_EQ(Label("txt_gamepad"), "Axis 3-");
  EXPECT_EQ(Label("txt_keyboard"), "untouched");

  // Going back to the defaults has to notify the labels as well: the keyboard label still holds
  // the marker and the pad label "Axis 3-" until these calls.
  input->SetDefaultKeyboard();
  input->SetDefaultGamepad();
  EXPECT_EQ(Label("txt_keyboard"), "W");
  EXPECT_EQ(Label("txt_gamepad"), "Button 2");
}

TEST_F(KeyGetterTest, LanguageChangeRefreshesThePadLabelNotTheKeyboardLabel) {
  LoadSign(4);
  SetLabel("txt_keyboard", "untouched");
  // The binding stays the same and only the word in front of it changes, from "Button 2" to "Taste
  // 2". The keyboard label has no translated word, so its marker must survive.
  texts->ChangeLang("de", false);
  EXPECT_EQ(Label("txt_gamepad"), "Taste 2");
  EXPECT_EQ(Label("txt_keyboard"), "untouched");
}

TEST_F(KeyGetterTest, IndexOutsideTheButtonsWarnsAndLeavesTheLabels) {
  // With an index that matches no button, the labels keep the texts written in the scene.
  LoadSign(8);
  EXPECT_EQ(Label("txt_keyboard"), "keyboard");
  EXPECT_EQ(Label("txt_gamepad"), "gamepad");
  bool warned = false;
  // Looks for the offending index in any warning, so the rest of the wording may change without
  // breaking the test.
  for (const std::string& line : Warnings(log)) warned |= line.find("indexKey 8") != std::string::npos;
  EXPECT_TRUE(warned);
  // A later save must not fill the label either; the bad index stays without effect after the
  // start.
  input->ChangeCurrentKeyboard(Jump("Space"));
  EXPECT_EQ(Label("txt_keyboard"), "keyboard");
}

TEST_F(KeyGetterTest, DestroyedLabelsNoLongerListen) {
  LoadSign(4);
  eng::Destroy(eng::Find("sign"));
  // One frame runs between Destroy and the changes, so the sign is really gone when the events
  // fire.
  Frames(1);
  input->ChangeCurrentKeyboard(Jump("Space"));
  input->ChangeCurrentGamepad(Jump("JoystickButton1"));
  texts->ChangeLang("de", false);
  // The sign held the scene's only KeyGetter, so a count above zero would mean that its handler
  // outlived it.
  EXPECT_EQ(input->OnSaveKeyboard.Count(), 0);
}

// The pad and axis words stand in front of binding texts whose sign tells an
// axis from a button; the shipped words carry no sign of their own, so a
// label never reads as if it had two.
TEST_F(KeyGetterTest, ShippedPadAndAxisWordsHoldNoSignInAnyLanguage) {
  auto table = Strings::Load("strings");
  ASSERT_NE(table, nullptr);
  int checked = 0;
  for (const textStr& e : table->allTexts) {
    if (e.id != "int_input_btn_gamepad" && e.id != "int_input_axis") continue;
    // Pointers let one loop visit all eight language fields without copying them. Each must be
    // filled in and free of both signs.
    for (const std::string* text : {&e.ruText, &e.enText, &e.znText, &e.frText, &e.itText, &e.deText, &e.spText, &e.jpText}) {
      EXPECT_FALSE(text->empty()) << e.id;
      EXPECT_EQ(text->find_first_of("+-"), std::string::npos) << e.id << ": " << *text;
    }
    ++checked;
  }
  // Guards against an empty pass: if neither id were in the table, the loop would skip every entry
  // and check nothing.
  EXPECT_EQ(checked, 2);
}
