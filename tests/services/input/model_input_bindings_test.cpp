/*
 * Checks how key and pad bindings are shown as text, changed, reset to defaults and kept in the
 * save file. The tests drive ModelInput through its public calls and then compare three things:
 * the maps in memory, the number of file writes, and a journal of saved events. The journal
 * handlers read the file back while the event is being raised, so one string shows both the order
 * of save and event and the stored values. Pad bindings live in two maps, one for button codes and
 * one for axis texts, and many checks concern keeping those two consistent.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "services/input/model_input.h"
#include "services/save/save_test_support.h"

using namespace services_test;

namespace {

using Texts = std::vector<std::string>;

// An input service on a fresh store whose trace is on, so that every file
// write leaves one "Save: " line; the journal records the two saved events
// together with the Jump binding the file held when each was raised.
class BindingChangeTest : public ::testing::Test {
 protected:
  // Init on an empty folder already saves the defaults. The trace is switched on after it, so that
  // write stays out of Writes() and the tests count from zero.
  void SetUp() override {
    input = std::make_shared<ModelInput>();
    store = MakeStore(folder.path(), &platform);
    input->Init(store.get());
    store->isLog = true;
    // The handler reads the file at the moment of the event. If the event were raised before the
    // write, the journal would hold the old binding.
    input->OnSaveKeyboard.Subscribe("journal", [this] { journal.push_back("keyboard " + SavedJump()); });
    input->OnSaveGamepad.Subscribe("journal", [this] { journal.push_back("gamepad " + SavedJump()); });
  }

  // The count runs over the whole log of the test, and clearing the journal does not reset it.
  int Writes() const {
    int count = 0;
    for (const auto& line : log.lines())
      if (line.text.find("Save: ") != std::string::npos) ++count;
    return count;
  }
  // The stored keyboard and pad entries of "Jump", read back from the file.
  std::string SavedJump() const {
    // Finds the list by its quoted name, then the first Jump entry after it, then takes the text
    // between the colon and the closing brace. Axis values keep their quotes, so the defaults read
    // as 119/332/"" in the order keyboard, pad button, axis.
    const std::string text = ReadAll(folder.path() + "/qsv.grix");
    auto after = [&](const std::string& list) {
      const size_t at = text.find("\"" + list + "\"");
      const size_t jump = text.find(R"({"virtualName":"Jump","physicKey":)", at);
      const size_t from = text.find(':', text.find("physicKey", jump)) + 1;
      return text.substr(from, text.find('}', from) - from);
    };
    return after("keyboardConfig") + "/" + after("gamepadConfig") + "/" + after("gamepadAxisConfig");
  }
  static ModelInput::ChangeMap Changes(std::initializer_list<std::pair<std::string, std::string>> entries) {
    ModelInput::ChangeMap map;
    for (const auto& [name, text] : entries) map.Set(name, text);
    return map;
  }

  ScratchFolder folder;
  FakePlatform platform;
  eng::LogCapture log;
  std::shared_ptr<JsonParser> store;
  std::shared_ptr<ModelInput> input;
  std::vector<std::string> journal;
};

}  // namespace

TEST_F(BindingChangeTest, DefaultsReadAsKeyNamesAndPadTextsInButtonOrder) {
  EXPECT_EQ(input->GetCurrentKeyboardBtns(),
            (Texts{"LeftArrow", "RightArrow", "UpArrow", "DownArrow", "W", "Q", "RightShift", "Return"}));
  // The four directions are bound to axes and the rest to pad buttons. A pad button's text is its
  // code minus 330, so 332 shows as JoystickButton2 and 339 as JoystickButton9.
  EXPECT_EQ(input->GetCurrentGamepadBtns(), (Texts{"1-", "1+", "2-", "2+", "JoystickButton2", "JoystickButton3",
                                                   "JoystickButton8", "JoystickButton9"}));
}

TEST_F(BindingChangeTest, AnAxisWinsOverAPadButtonStoredBesideIt) {
  // A hand-edited file may hold both; the label shows the axis.
  *input->curGamepadSettings.Find("Jump") = 334;
  *input->curGamepadAxisSettings.Find("Jump") = "3+";
  *input->curGamepadAxisSettings.Find("Left") = "";
  // Left has lost its axis and has no pad button either, so it shows None. Jump holds code 334,
  // which alone would read JoystickButton4, but the axis text 3+ takes its place.
  const Texts pad = input->GetCurrentGamepadBtns();
  EXPECT_EQ(pad[0], "None");
  EXPECT_EQ(pad[4], "3+");
}

// --- Display texts ----------------------------------------------------------------

struct FixKeyNameCase {
  // One binding text, the two words the lookup hands out, and the label expected from them.
  const char* binding;
  const char* padWord;
  const char* axisWord;
  const char* shown;
};

class FixKeyNameTest : public ::testing::TestWithParam<FixKeyNameCase> {};

TEST_P(FixKeyNameTest, PadWordsGoInAndTheAxisWordOnlyBeforeAnAxis) {
  const FixKeyNameCase& c = GetParam();
  const std::map<std::string, std::string> texts{{"int_input_btn_gamepad", c.padWord}, {"int_input_axis", c.axisWord}};
  // The lookup uses at(), which throws for an unlisted id, so asking for any text other than these
  // two fails the test.
  EXPECT_EQ(ModelInput::FixKeyName(c.binding, [&](const std::string& id) { return texts.at(id); }), c.shown);
}

// JoystickButton2 loses its prefix and becomes "Button 2", while 2+ is kept whole behind the axis
// word. Key names and None pass through unchanged.
INSTANTIATE_TEST_SUITE_P(Bindings, FixKeyNameTest,
                         ::testing::Values(FixKeyNameCase{"None", "Button", "Axis", "None"},
                                           FixKeyNameCase{"LeftArrow", "Button", "Axis", "LeftArrow"},
                                           FixKeyNameCase{"JoystickButton2", "Button", "Axis", "Button 2"},
                                           FixKeyNameCase{"JoystickButton19", "Taste", "Achse", "Taste 19"},
                                           FixKeyNameCase{"2+", "Button", "Axis", "Axis 2+"},
                                           FixKeyNameCase{"1-", "Button", "Axis", "Axis 1-"},
                                           // A pad word with a hyphen still names a button.
                                           FixKeyNameCase{"JoystickButton5", "Pad-Taste", "Achse", "Pad-Taste 5"},
                                           FixKeyNameCase{"3-", "Pad-Taste", "Stick-Achse", "Stick-Achse 3-"}));

// --- Changes ----------------------------------------------------------------------------

TEST_F(BindingChangeTest, KeyboardChangeAppliesSavesOnceThenRaisesItsEvent) {
  // Two bindings change in one call, yet the file is written once. The journal shows the new 32
  // for Jump with the pad values untouched.
  input->ChangeCurrentKeyboard(Changes({{"Jump", "Space"}, {"Fire", "Escape"}}));
  EXPECT_EQ(*input->curKeyboardSettings.Find("Jump"), 32);
  EXPECT_EQ(*input->curKeyboardSettings.Find("Fire"), 27);
  EXPECT_EQ(Writes(), 1);
  EXPECT_EQ(journal, (Texts{"keyboard 32/332/\"\""}));
}

// An empty map is no shortcut: each call still writes the file and raises its event, with the
// bindings as they were.
TEST_F(BindingChangeTest, EmptyChangeMapsStillSaveAndRaise) {
  input->ChangeCurrentKeyboard({});
  input->ChangeCurrentGamepad({});
  EXPECT_EQ(Writes(), 2);
  EXPECT_EQ(journal, (Texts{"keyboard 119/332/\"\"", "gamepad 119/332/\"\""}));
}

TEST_F(BindingChangeTest, AxisAndPadButtonBindingsClearEachOther) {
  // Left moves from axis 1- to button 5, so its code becomes 330 + 5 = 335 and its axis text is
  // emptied. Jump goes the other way: its code drops to 0 and the axis text is set. Were the old
  // axis text left in place, the label would go on showing it.
  input->ChangeCurrentGamepad(Changes({{"Left", "JoystickButton5"}, {"Jump", "3-"}}));
  EXPECT_EQ(*input->curGamepadSettings.Find("Left"), 335);
  EXPECT_EQ(*input->curGamepadAxisSettings.Find("Left"), "");
  EXPECT_EQ(*input->curGamepadSettings.Find("Jump"), 0);
  EXPECT_EQ(*input->curGamepadAxisSettings.Find("Jump"), "3-");
  EXPECT_EQ(journal, (Texts{"gamepad 119/0/\"3-\""}));

  input->ChangeCurrentGamepad(Changes({{"Left", "1-"}}));
  EXPECT_EQ(input->GetCurrentGamepadBtns()[0], "1-");
  EXPECT_EQ(*input->curGamepadSettings.Find("Left"), 0);
  EXPECT_EQ(Writes(), 2);
}

TEST_F(BindingChangeTest, UnknownNamesAreWarnedAndSkippedTheRestApplies) {
  // Dash is no virtual button, and key names are matched with their case, so "space" is unknown.
  // Only Fire to E is applied.
  input->ChangeCurrentKeyboard(Changes({{"Dash", "Space"}, {"Jump", "space"}, {"Fire", "E"}}));
  // JoystickButton20 and 9+ are refused, while JoystickButton0 is accepted, so button 0 is not
  // mistaken for an unbound one.
  input->ChangeCurrentGamepad(Changes({{"Jump", "JoystickButton20"}, {"Up", "9+"}, {"Start", "JoystickButton0"}}));
  EXPECT_EQ(input->GetCurrentKeyboardBtns()[4], "W");
  EXPECT_EQ(input->GetCurrentKeyboardBtns()[5], "E");
  EXPECT_EQ(input->GetCurrentGamepadBtns(), (Texts{"1-", "1+", "2-", "2+", "JoystickButton2", "JoystickButton3",
                                                   "JoystickButton8", "JoystickButton0"}));
  // A call with refused entries still saves once and raises its event once, and each refused entry
  // gives one warning: two per call, four in all.
  EXPECT_EQ(Writes(), 2);
  EXPECT_EQ(journal.size(), 2u);
  int warnings = 0;
  for (const auto& line : log.lines())
    if (line.level == eng::LogLevel::Warning && line.text.find("skipped") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 4);
}

TEST_F(BindingChangeTest, DefaultsComeBackPerDeviceAndLeaveTheOtherAlone) {
  input->ChangeCurrentKeyboard(Changes({{"Left", "A"}, {"Jump", "Space"}}));
  input->ChangeCurrentGamepad(Changes({{"Left", "JoystickButton4"}, {"Jump", "4+"}}));
  journal.clear();

  input->SetDefaultKeyboard();
  EXPECT_EQ(input->GetCurrentKeyboardBtns(), (Texts{"LeftArrow", "RightArrow", "UpArrow", "DownArrow", "W", "Q",
                                                    "RightShift", "Return"}));
  EXPECT_EQ(input->GetCurrentGamepadBtns()[0], "JoystickButton4");
  // The keyboard part is back at 119 while the pad part still holds 0 and "4+" from the earlier
  // change.
  EXPECT_EQ(journal, (Texts{"keyboard 119/0/\"4+\""}));

  input->SetDefaultGamepad();
  EXPECT_EQ(input->GetCurrentGamepadBtns(), (Texts{"1-", "1+", "2-", "2+", "JoystickButton2", "JoystickButton3",
                                                   "JoystickButton8", "JoystickButton9"}));
  EXPECT_EQ(journal.back(), "gamepad 119/332/\"\"");
  // Two changes and two resets make four writes, since a reset saves like a change does.
  EXPECT_EQ(Writes(), 4);
}

TEST_F(BindingChangeTest, ChangesLastIntoTheNextRun) {
  input->ChangeCurrentKeyboard(Changes({{"Jump", "Space"}}));
  // A second service on a second store shares only the folder with the first, so Space can reach
  // it only through the file.
  auto next = std::make_shared<ModelInput>();
  auto nextStore = MakeStore(folder.path(), &platform);
  next->Init(nextStore.get());
  EXPECT_EQ(next->GetCurrentKeyboardBtns()[4], "Space");
}
