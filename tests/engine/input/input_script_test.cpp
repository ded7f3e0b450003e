// Input scripts: parsing good and bad lines, and playing them into a frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "engine/input/input_system.h"
#include "input_probe.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns script text into commands stamped with a frame number, then plays such scripts through
// InputSystem into running frames. The parsing tests call ParseInputScript directly, which fills
// either the command list or a list of errors that start with the given file label and line
// number. The playing tests load a script, step frames and read the results through Input or a
// probe; script frame 0 is the first frame run after loading. A failed parse in MustParse does not
// stop the test, so callers assert the command count before indexing.
InputScript MustParse(const std::string& text) {
  InputScript s;
  std::vector<std::string> errors;
  EXPECT_TRUE(ParseInputScript(text, "t.txt", s, errors)) << ::testing::PrintToString(errors);
  return s;
}

TEST(InputScriptParse, CommandsLandOnTheFrameTheWaitsReach) {
  InputScript s = MustParse(
      "# leading comment\n"
      "key down LeftArrow\n"
      "\n"
      "   wait 3   # trailing comment\n"
      "key up LeftArrow\n"
      "pad button 19 down\n"
      "pad axis Axis8 -0.25\n"
      "\twait 0\n"
      "virtual press Jump\n"
      "virtual release Jump\n"
      "pointer move 10 20.5\n"
      "quit\n");
  // Twelve lines give eight commands: the comment, the blank line and the two waits move the
  // position or do nothing, but add no command.
  ASSERT_EQ(s.commands.size(), 8u);
  auto& c = s.commands;
  EXPECT_EQ(c[0].action, ScriptAction::KeyDown);
  EXPECT_EQ(c[0].code, Key::LeftArrow);
  EXPECT_EQ(c[0].frame, 0);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].action, ScriptAction::KeyUp);
  // The frame is the sum of the waits so far: 0 + 3 = 3. The later wait 0 adds nothing, so the
  // virtual press is still on frame 3.
  EXPECT_EQ(c[1].frame, 3);
  EXPECT_EQ(c[2].action, ScriptAction::PadButtonDown);
  EXPECT_EQ(c[2].code, 19);
  EXPECT_EQ(c[3].action, ScriptAction::PadAxis);
  // Axis codes count from 0 while the names count from 1, so Axis8 becomes 7. Pad button numbers
  // are kept as written.
  EXPECT_EQ(c[3].code, 7);
  EXPECT_FLOAT_EQ(c[3].value, -0.25f);
  EXPECT_EQ(c[4].action, ScriptAction::VirtualPress);
  EXPECT_EQ(c[4].name, "Jump");
  EXPECT_EQ(c[4].frame, 3);
  EXPECT_EQ(c[6].action, ScriptAction::PointerMove);
  EXPECT_EQ(c[6].point, Vec2(10, 20.5f));
  EXPECT_EQ(c[7].action, ScriptAction::Quit);
}

TEST(InputScriptParse, TapIsDownThenUpAndClickReleasesOneFrameLater) {
  InputScript s = MustParse("key tap Space\nclick 100 50\nwait 1\nkey down A\n");
  // The tap and the click give two commands each and the last key one, which makes five.
  ASSERT_EQ(s.commands.size(), 5u);
  auto& c = s.commands;
  EXPECT_EQ(c[0].action, ScriptAction::KeyDown);
  EXPECT_EQ(c[1].action, ScriptAction::KeyUp);
  EXPECT_EQ(c[1].frame, 0);
  EXPECT_EQ(c[2].action, ScriptAction::PointerDown);
  EXPECT_EQ(c[2].frame, 0);
  // The click's release is due with frame 1, ahead of the later line's key.
  EXPECT_EQ(c[3].action, ScriptAction::PointerUp);
  // The click sits on frame 0, so its release is due on 0 + 1, the same frame the wait reaches.
  // Commands stay in frame order even though the release was made from an earlier line.
  EXPECT_EQ(c[3].frame, 1);
  EXPECT_EQ(c[3].point, Vec2(100, 50));
  EXPECT_EQ(c[4].action, ScriptAction::KeyDown);
  EXPECT_EQ(c[4].frame, 1);
}

// One faulty script line and a piece of text that its error message must contain.
struct BadLine {
  const char* text;
  const char* fragment;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadLine.
// It makes a failing case show its script line.
void PrintTo(const BadLine& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class InputScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLineTest, IsRejectedWithItsLineNumber) {
  InputScript s;
  std::vector<std::string> errors;
  // A good line goes first, so the expected line number 2 proves that lines are counted and not
  // just reported as 1.
  std::string text = std::string("wait 1\n") + GetParam().text + "\n";
  EXPECT_FALSE(ParseInputScript(text, "bad.txt", s, errors));
  ASSERT_EQ(errors.size(), 1u) << GetParam().text;
  EXPECT_THAT(errors[0], HasSubstr("bad.txt:2: "));
  EXPECT_THAT(errors[0], HasSubstr(GetParam().fragment));
  // The good line is a wait, which yields no command, so an empty list shows that the bad line
  // left nothing behind.
  EXPECT_TRUE(s.commands.empty());
}

// Several cases sit just past a limit: pad button 20 when 19 is the last, Axis9 when Axis8 is the
// last. The twenty-digit wait is too large for a 64-bit integer and must be refused, not wrapped.
// Others check exact spelling, missing arguments and extra words.
INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLineTest,
    ::testing::Values(BadLine{"jump", "unknown command 'jump'"}, BadLine{"wait", "wait FRAMES"},
                      BadLine{"wait -1", "whole number"}, BadLine{"wait 2.5", "whole number"},
                      BadLine{"wait 99999999999999999999", "whole number"}, BadLine{"key down space", "unknown key 'space'"},
                      BadLine{"key down None", "unknown key 'None'"}, BadLine{"key press A", "key down|up|tap"},
                      BadLine{"key down", "key down|up|tap NAME"}, BadLine{"pad button 20 down", "pad button"},
                      BadLine{"pad button 1 pressed", "down or up"}, BadLine{"pad axis Axis9 0", "unknown axis"},
                      BadLine{"pad axis Axis1 1.5", "from -1 to 1"}, BadLine{"pad axis Axis1 nan", "a number"},
                      BadLine{"pad stick 1", "pad button"}, BadLine{"virtual press Dash", "on-screen button 'Dash'"},
                      BadLine{"virtual tap Jump", "press|release"}, BadLine{"pointer down 1", "pointer move|down|up"},
                      BadLine{"pointer drag 1 2", "pointer move|down|up"}, BadLine{"click 1 y", "y position"},
                      BadLine{"quit now", "'quit'"}));

TEST(InputScriptParse, ReportsEveryBadLine) {
  InputScript s;
  std::vector<std::string> errors;
  EXPECT_FALSE(ParseInputScript("bogus\nwait 1\nkey down Nope\n", "x", s, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], HasSubstr("x:1:"));
  EXPECT_THAT(errors[1], HasSubstr("x:3:"));
}

// --- Playing -------------------------------------------------------------------

class InputScriptPlayTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = &engine().GetSystem<InputSystem>();
  }
  InputSystem* input = nullptr;
};

TEST_F(InputScriptPlayTest, ScriptedKeyPressReachesAComponentInTheScriptedFrame) {
  auto* probe = CreateObject("probe")->AddComponent<InputProbe>();
  probe->key = Key::Space;
  Frames(1);  // frame 1: the probe starts
  // The key goes down on script frame 2 and up on frame 2 + 2 = 4. With script frame 0 at engine
  // frame 2, these are engine frames 4 and 6.
  ASSERT_TRUE(input->LoadScriptText("wait 2\nkey down Space\nwait 2\nkey up Space\n"));
  Frames(6);  // script frame 0 is engine frame 2
  EXPECT_THAT(probe->DownFrames(), ElementsAre(4));
  std::vector<long long> held, ups;
  for (auto& s : probe->samples) {
    if (s.held) held.push_back(s.frame);
    if (s.up) ups.push_back(s.frame);
  }
  // In the release frame the key already reads as not held, so held covers frames 4 and 5 and the
  // up edge falls on 6.
  EXPECT_THAT(held, ElementsAre(4, 5));
  EXPECT_THAT(ups, ElementsAre(6));
  // The last command was played in frame 6 and one more frame has run, so the script has ended.
  EXPECT_FALSE(input->scriptRunning());
}

TEST_F(InputScriptPlayTest, ScriptFileDrivesPadKeysAndQuits) {
  // CAT_TEST_FIXTURES must be a string literal, since it is joined to the path at compile time.
  // The checks below depend on the timing in that file: nothing yet in the first frame, presses in
  // the second, and the release and quit by the fourth.
  ASSERT_TRUE(input->LoadScript(CAT_TEST_FIXTURES "/input/jump_then_quit.txt"));
  Frames(1);
  EXPECT_FALSE(Input::GetKey(Key::JoystickButton0 + 1));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 1));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  // Space shows both edges in one frame, which is how a key tap plays.
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(engine().quitRequested());
  Frames(2);
  EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton0 + 1));
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(InputScriptPlayTest, ScriptedAxisHoldsUntilChangedAndVirtualEdgesFollowTheNextFrameRule) {
  ASSERT_TRUE(input->LoadScriptText("pad axis Axis1 -0.5\nvirtual press Jump\nwait 1\npad axis Axis1 0\n"));
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis1"), -0.5f);
  EXPECT_TRUE(Input::GetVirtualButton("Jump"));
  // A scripted press obeys the same rule as one made by game code: held in the frame it is played,
  // with the edge one frame later.
  EXPECT_FALSE(Input::GetVirtualButtonDown("Jump"));
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis1"), 0.0f);
  EXPECT_TRUE(Input::GetVirtualButtonDown("Jump"));
}

TEST_F(InputScriptPlayTest, ScriptedClickPressesThePointerThenReleasesItNextFrame) {
  ASSERT_TRUE(input->LoadScriptText("click 320 240\n"));
  Frames(1);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Input::pointerPosition(), Vec2(320, 240));
  // The script has no release line; the up edge comes from the second command that click produces.
  Frames(1);
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputScriptPlayTest, BadScriptIsRefusedWithLineNumbersAndTheRunningOneKeepsPlaying) {
  ASSERT_TRUE(input->LoadScriptText("wait 1\nkey down A\n"));
  // Loading fails while the first script is waiting, and must neither replace it nor restart it.
  EXPECT_FALSE(input->LoadScript(CAT_TEST_FIXTURES "/input/bad_lines.txt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad_lines.txt:2: unknown key 'Spacebar'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad_lines.txt:3: "));
  // The first frame plays script frame 0 and the second plays frame 1, where the key goes down.
  Frames(2);
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
}

TEST_F(InputScriptPlayTest, MissingScriptFileIsAnError) {
  EXPECT_FALSE(input->LoadScript(CAT_TEST_FIXTURES "/input/no_such_script.txt"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no_such_script.txt"));
}

}  // namespace
}  // namespace eng::test
