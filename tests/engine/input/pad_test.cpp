// Pads through the fake-pad API, which feeds the same mapping as SDL pads.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

// Moves the controls of fake pads, runs a frame and reads what game code gets: numbered pad
// buttons, by key code or by name, and the axes Axis1 to Axis8. SetUp connects one mapped pad at
// rest, which stays connected beside any pad a test adds. Input from several pads is merged into
// one set of buttons and axes: a button is held while some pad holds it, and an axis takes the
// value furthest from zero.
class PadTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = &engine().GetSystem<InputSystem>();
    pad = input->ConnectFakePad();
  }
  InputSystem* input = nullptr;
  int pad = 0;
};

// A mapped control and the button number that game code must see for it.
struct ButtonCase {
  PadControl control;
  int button;
};

// Lets GoogleTest name the control in a failing case; it is found through the namespace of
// ButtonCase.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << "control " << static_cast<int>(c.control); }

// PadTest already derives from the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class PadButtonOrderTest : public PadTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PadButtonOrderTest, ControlReadsAsItsFixedButtonNumberOnly) {
  const ButtonCase& c = GetParam();
  input->SetFakePadControl(pad, c.control, true);
  Frames(1);
  // Goes through the whole button range, so a control that also showed up under a second number
  // would fail. The key code and the text name must agree.
  for (int b = 0; b < kPadButtonCount; ++b) {
    EXPECT_EQ(Input::GetKey(PadButtonKey(b)), b == c.button) << "button " << b;
    EXPECT_EQ(Input::GetKey("joystick button " + std::to_string(b)), b == c.button) << "button " << b;
  }
  EXPECT_TRUE(Input::GetKeyDown(PadButtonKey(c.button)));
}

// Numbers 6 and 7 are left out because the triggers produce them, which the next test covers.
INSTANTIATE_TEST_SUITE_P(Mapped, PadButtonOrderTest,
                         ::testing::Values(ButtonCase{PadControl::West, 0}, ButtonCase{PadControl::South, 1},
                                           ButtonCase{PadControl::East, 2}, ButtonCase{PadControl::North, 3},
                                           ButtonCase{PadControl::LeftShoulder, 4},
                                           ButtonCase{PadControl::RightShoulder, 5},
                                           ButtonCase{PadControl::Back, 8}, ButtonCase{PadControl::Start, 9},
                                           ButtonCase{PadControl::LeftStick, 10},
                                           ButtonCase{PadControl::RightStick, 11},
                                           ButtonCase{PadControl::Guide, 12}, ButtonCase{PadControl::Misc1, 13},
                                           ButtonCase{PadControl::Paddle1, 14},
                                           ButtonCase{PadControl::Touchpad, 18}));

TEST_F(PadTest, TriggersAreAxesFiveAndSixFromRestAndButtonsSixAndSevenWhenPulled) {
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis5"), 0.0f);
  input->SetFakePadStick(pad, PadStick::TriggerLeft, 32767);
  // 8000 / 32767 is about 0.24: enough to move the axis but not enough to count as button 7.
  input->SetFakePadStick(pad, PadStick::TriggerRight, 8000);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis5"), 1.0f);
  EXPECT_NEAR(Input::GetAxis("Axis6"), 8000 / 32767.0f, 1e-5f);
  EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 6));
  EXPECT_FALSE(Input::GetKey(Key::JoystickButton0 + 7)) << "a light pull is not a press";
  // The negative value is cut to 0, and leaving the pulled range also releases button 6.
  input->SetFakePadStick(pad, PadStick::TriggerLeft, -500);  // never below rest
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis5"), 0.0f);
  EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton0 + 6));
}

TEST_F(PadTest, SticksReadRawOver32767ClampedWithUpNegative) {
  input->SetFakePadStick(pad, PadStick::LeftX, 16384);
  // -32768 / 32767 is slightly below -1, so without the clamp this would not read exactly -1.
  input->SetFakePadStick(pad, PadStick::LeftY, -32768);  // pushed up, one past the scale
  input->SetFakePadStick(pad, PadStick::RightX, -32767);
  input->SetFakePadStick(pad, PadStick::RightY, 32767);
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Axis1"), 16384 / 32767.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis2"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis3"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis4"), 1.0f);
  // The raw and the plain read agree even at half deflection, so no smoothing is applied between
  // them.
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Axis1"), Input::GetAxis("Axis1"));
}

TEST_F(PadTest, DpadDrivesAxesSevenAndEightWithUpNegative) {
  input->SetFakePadControl(pad, PadControl::DpadUp, true);
  input->SetFakePadControl(pad, PadControl::DpadRight, true);
  Frames(1);
  // Right is +1 on Axis7 and up is -1 on Axis8, the same sign rule as the sticks.
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis7"), 1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis8"), -1.0f);
  input->SetFakePadControl(pad, PadControl::DpadUp, false);
  input->SetFakePadControl(pad, PadControl::DpadDown, true);
  // Letting go of one direction and pressing the opposite one before the same frame takes the axis
  // straight from +1 to -1.
  input->SetFakePadControl(pad, PadControl::DpadRight, false);
  input->SetFakePadControl(pad, PadControl::DpadLeft, true);
  Frames(1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis7"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis8"), 1.0f);
  // The d-pad must show up as axes alone and press no numbered button.
  for (int b = 0; b < kPadButtonCount; ++b) EXPECT_FALSE(Input::GetKey(PadButtonKey(b))) << b;
}

TEST_F(PadTest, LargestMagnitudeOverAllPadsWins) {
  int second = input->ConnectFakePad();
  input->SetFakePadStick(pad, PadStick::LeftX, 10000);
  // 20000 is further from zero than 10000, so the second pad wins and its sign is kept: about
  // -0.61, neither the sum nor the first pad's 0.31.
  input->SetFakePadStick(second, PadStick::LeftX, -20000);
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Axis1"), -20000 / 32767.0f, 1e-6f);
  // A pad that is gone no longer counts, so the first pad's value, unchanged all along, comes
  // through.
  input->DisconnectFakePad(second);
  Frames(1);
  EXPECT_NEAR(Input::GetAxis("Axis1"), 10000 / 32767.0f, 1e-6f);
}

TEST_F(PadTest, ButtonHeldOnTwoPadsStaysHeldUntilBothLetGo) {
  int second = input->ConnectFakePad();
  input->SetFakePadControl(pad, PadControl::South, true);
  input->SetFakePadControl(second, PadControl::South, true);
  Frames(1);
  input->SetFakePadControl(pad, PadControl::South, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKey(Key::JoystickButton0 + 1));
  // The merged button has not gone up yet, since the second pad still holds it. The up edge comes
  // with the last release.
  EXPECT_FALSE(Input::GetKeyUp(Key::JoystickButton0 + 1));
  input->DisconnectFakePad(second);  // unplugging releases what it held
  Frames(1);
  EXPECT_FALSE(Input::GetKey(Key::JoystickButton0 + 1));
  EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton0 + 1));
}

TEST_F(PadTest, TapBetweenTwoFramesShowsBothEdges) {
  // No frame runs between press and release, so comparing the state at frame ends would miss the
  // tap; the edges have to be recorded as the changes arrive.
  input->SetFakePadControl(pad, PadControl::North, true);
  input->SetFakePadControl(pad, PadControl::North, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 3));
  EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton0 + 3));
  EXPECT_FALSE(Input::GetKey(Key::JoystickButton0 + 3));
}

TEST_F(PadTest, PadWithoutMappingUsesRawButtonsAxesAndHat) {
  // The mapped pad from SetUp is still connected but at rest, so it adds nothing to the values
  // below.
  int raw = input->ConnectFakePad(/*mapped=*/false);
  input->SetFakePadRawButton(raw, 7, true);
  // Raw axes count from 0, so raw axis 1 is read as Axis2. The raw button keeps its number.
  input->SetFakePadRawAxis(raw, 1, -32767);
  // The hat directions are bits that may be combined. Up with left gives -1 on both Axis7 and
  // Axis8.
  input->SetFakePadHat(raw, kHatUp | kHatLeft);
  Frames(1);
  EXPECT_TRUE(Input::GetKey("joystick button 7"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis2"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis7"), -1.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis8"), -1.0f);
  input->SetFakePadRawButton(raw, 25, true);  // past the 20 the game knows
  Frames(1);
  // 25 taken modulo 20 would be 5, so this shows that a button past the range is dropped and not
  // wrapped onto another.
  EXPECT_FALSE(Input::GetKeyDown(Key::JoystickButton0 + 5));
}

TEST_F(PadTest, UndefinedAxisNamesReadZeroWithoutComplaint) {
  // With Axis1 at full scale, a loose match of names such as Axis10, axis1 or Axis1+ would read 1
  // instead of 0.
  input->SetFakePadStick(pad, PadStick::LeftX, 32767);
  Frames(1);
  for (const char* name : {"Axis0", "Axis9", "axis1", "Axis10", "Horizontal", "", "Axis1+", "Axis"})
    EXPECT_FLOAT_EQ(Input::GetAxis(name), 0.0f) << name;
  // Unlike an unknown on-screen button, an unknown axis name logs nothing.
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(PadTest, RawButtonNamesOutsideThePadRangeReadFalse) {
  // Button 0 is held on purpose: a name with missing or malformed digits that was taken as 0 would
  // read true.
  input->SetFakePadControl(pad, PadControl::West, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKey("joystick button 0"));
  for (const char* name : {"joystick button 20", "joystick button -1", "joystick button ", "joystick button 00x",
                           "Joystick Button 0", "joystick button 999999999999"})
    EXPECT_FALSE(Input::GetKey(std::string(name))) << name;
}

TEST_F(PadTest, ChangesOnAnUnknownFakePadWarnAndDoNothing) {
  // This id did not come from ConnectFakePad, so the change must reach no pad, not even the one
  // that is connected.
  input->SetFakePadControl(12345, PadControl::South, true);
  Frames(1);
  EXPECT_FALSE(Input::GetKey(Key::JoystickButton0 + 1));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown fake pad"));
}

}  // namespace
}  // namespace eng::test
