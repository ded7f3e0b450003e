// What game code reads from Input frame by frame: key edges, the GUI pass's
// key events, anyKeyDown, ResetInputAxes and the on-screen buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "input_probe.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

// Feeds key, pointer and pad changes into the engine's InputSystem, steps whole frames with
// Frames, then reads the outcome through the static Input functions. Injected device changes are
// checked after the next frame has run, so the tests inject, step, then read. On-screen buttons
// follow another rule: their held state changes at once, while their edges wait for the next
// frame. Where the order of readers inside a frame matters, probe components record what their own
// Update saw. SetUp must run the base version first, because engine() is used right after it.
class InputFrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    input = &engine().GetSystem<InputSystem>();
  }
  // Update samples whatever key holds at that moment, so the key is set here, before a frame can
  // run.
  InputProbe* AddProbe(int key) {
    auto* p = CreateObject("probe")->AddComponent<InputProbe>();
    p->key = key;
    return p;
  }
  // Starts from an empty vector at each call, so the size counts the current frame's events and
  // nothing left from earlier calls.
  std::vector<GuiEvent> GuiEvents() {
    std::vector<GuiEvent> events;
    input->CollectGuiEvents(events);
    return events;
  }
  InputSystem* input = nullptr;
};

TEST_F(InputFrameTest, HeldKeyGivesOneDownEdgeThenHeldThenOneUpEdge) {
  input->InjectKey(Key::Space, true);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
  // Nothing is injected between these frames: the held state carries over by itself while the down
  // edge lasts a single frame.
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKey(Key::Space));
  input->InjectKey(Key::Space, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(Key::Space));
}

TEST_F(InputFrameTest, PressAndReleaseWithinOneFrameReportBothEdgesInThatFrame) {
  auto* probe = AddProbe(Key::Return);
  Frames(1);
  input->InjectKey(Key::Return, true);
  input->InjectKey(Key::Return, false);
  // Together with the first Frames(1) this makes three samples: 0 before the tap, 1 the tap frame,
  // 2 the quiet frame after it.
  Frames(2);
  ASSERT_EQ(probe->samples.size(), 3u);
  const InputSample& tap = probe->samples[1];
  EXPECT_TRUE(tap.down);
  EXPECT_TRUE(tap.up);
  // Held is the state at the end of the injected changes, whereas the edges remember that
  // something happened, so both edges can be true while held is false.
  EXPECT_FALSE(tap.held);
  EXPECT_FALSE(probe->samples[2].down || probe->samples[2].up);
}

TEST_F(InputFrameTest, GuiPassGetsOneKeyDownPerPhysicalPressWithoutRepeats) {
  input->InjectKey(Key::A, true);
  input->InjectKey(Key::A, true);  // what an auto-repeat looks like
  input->InjectKey(Key::LeftArrow, true);
  Frames(1);
  auto events = GuiEvents();
  // Three injections give two events: the second A arrives while A is already down and adds
  // nothing. The order is that of the presses.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, GuiEventType::KeyDown);
  EXPECT_EQ(events[0].keyCode, Key::A);
  EXPECT_EQ(events[1].keyCode, Key::LeftArrow);
  Frames(1);  // still held: no new event
  EXPECT_TRUE(GuiEvents().empty());
  // A release between two presses makes the second one a real press, even within one frame.
  // LeftArrow is still held and adds no event, hence a total of one.
  input->InjectKey(Key::A, false);
  input->InjectKey(Key::A, true);
  Frames(1);
  ASSERT_EQ(GuiEvents().size(), 1u);
}

TEST_F(InputFrameTest, GuiPassIgnoresMouseAndPadButtons) {
  int pad = input->ConnectFakePad();
  input->SetFakePadControl(pad, PadControl::South, true);
  input->InjectPointer({5, 5}, true);
  Frames(1);
  // The south control is pad button 1, and a pointer press also counts as Mouse0. Both are proven
  // down first, so the empty event list below means they were filtered out, not missed.
  EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 1));
  EXPECT_TRUE(Input::GetKeyDown(Key::Mouse0));
  EXPECT_TRUE(GuiEvents().empty());
}

TEST_F(InputFrameTest, AnyKeyDownCountsKeysMouseAndPadsOnlyInTheFrameTheyGoDown) {
  Frames(1);
  EXPECT_FALSE(Input::anyKeyDown());
  input->InjectKey(Key::Z, true);
  Frames(1);
  EXPECT_TRUE(Input::anyKeyDown());
  Frames(1);
  EXPECT_FALSE(Input::anyKeyDown()) << "held is not down";
  input->InjectPointer({10, 20}, true);
  Frames(1);
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), Vec2(10, 20));
  // The pointer is still held from the step above and held does not count, so a true result here
  // must come from the pad's Start.
  int pad = input->ConnectFakePad();
  input->SetFakePadControl(pad, PadControl::Start, true);
  Frames(1);
  EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(InputFrameTest, ResetInputAxesSilencesTheRestOfTheFrameOnly) {
  int pad = input->ConnectFakePad();
  input->SetFakePadStick(pad, PadStick::LeftX, 32767);
  input->SetFakePadControl(pad, PadControl::South, true);
  input->InjectKey(Key::D, true);
  Input::PressVirtualButton("Jump");
  Frames(1);
  // Proves that the inputs were live before the reset; otherwise the false and zero results below
  // would show nothing.
  ASSERT_TRUE(Input::GetKey(Key::D));
  ASSERT_FLOAT_EQ(Input::GetAxis("Axis1"), 1.0f);
  Input::ResetInputAxes();
  EXPECT_FALSE(Input::GetKey(Key::D));
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  EXPECT_FALSE(Input::GetKey("joystick button 1"));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_FALSE(Input::GetVirtualButton("Jump"));
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis1"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Axis1"), 0.0f);
  // A new frame ends the silence without any new injection, so the reset hides state and does not
  // erase it. D reads as held but gives no second down edge, since its press belongs to the frame
  // before.
  Frames(1);
  EXPECT_TRUE(Input::GetKey(Key::D)) << "the key is still physically held";
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis1"), 1.0f);
  EXPECT_TRUE(Input::GetVirtualButton("Jump"));
}

TEST_F(InputFrameTest, ReadsWithoutAnEngineAreQuietlyNothing) {
  // Destroys the engine, so the input pointer must not be used from here on; the rest goes through
  // the static Input functions.
  engine_.reset();
  EXPECT_FALSE(Input::GetKey(Key::Space));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis1"), 0.0f);
  // With no engine to keep it, the press is dropped, so the read after it stays false.
  Input::PressVirtualButton("Jump");
  EXPECT_FALSE(Input::GetVirtualButton("Jump"));
}

// --- On-screen buttons -------------------------------------------------------

TEST_F(InputFrameTest, VirtualPressInFrameNIsDownForEveryReaderOfFrameNPlusOne) {
  // Key::None is enough because this test looks just at the on-screen button fields of the
  // samples.
  auto* early = AddProbe(Key::None);
  auto* late = CreateObject("late")->AddComponent<LateInputProbe>();
  Frames(1);
  // The early reader presses in the middle of frame 2, as a touch handler would.
  early->afterSample = [](InputProbe& p) {
    // Frame 1 has already run, so this fires in the second sample, index 1. The late probe's
    // higher execution order makes it sample after this press.
    if (Time::frameCount() == 2) Input::PressVirtualButton("Jump");
  };
  // Runs frames 2, 3 and 4. Frame 4 is there to show that the edge of frame 3 does not repeat.
  Frames(3);
  auto downs = [](const InputProbe& p) {
    std::vector<long long> out;
    for (auto& s : p.samples)
      if (s.virtualDown) out.push_back(s.frame);
    return out;
  };
  EXPECT_THAT(downs(*early), ElementsAre(3));
  EXPECT_THAT(downs(*late), ElementsAre(3));
  // The held state changed at once: the late reader of frame 2 saw it.
  EXPECT_TRUE(late->samples[1].virtualHeld);
  // The early probe takes its sample before afterSample runs, so it missed its own press in frame
  // 2.
  EXPECT_FALSE(early->samples[1].virtualHeld);
}

TEST_F(InputFrameTest, VirtualPressAndReleaseInOneFrameGiveBothEdgesInTheNext) {
  Frames(1);
  Input::PressVirtualButton("Fire");
  EXPECT_TRUE(Input::GetVirtualButton("Fire"));
  EXPECT_FALSE(Input::GetVirtualButtonDown("Fire"));
  Input::ReleaseVirtualButton("Fire");
  EXPECT_FALSE(Input::GetVirtualButton("Fire"));
  Frames(1);
  // Both edges were queued in the frame before and arrive together, though the button is already
  // up again.
  EXPECT_TRUE(Input::GetVirtualButtonDown("Fire"));
  EXPECT_TRUE(Input::GetVirtualButtonUp("Fire"));
  EXPECT_FALSE(Input::GetVirtualButton("Fire"));
  Frames(1);
  EXPECT_FALSE(Input::GetVirtualButtonDown("Fire"));
  EXPECT_FALSE(Input::GetVirtualButtonUp("Fire"));
}

TEST_F(InputFrameTest, VirtualPressWhileHeldIsIgnored) {
  Input::PressVirtualButton("Left");
  Frames(1);
  EXPECT_TRUE(Input::GetVirtualButtonDown("Left"));
  // The button is already held, so no second down edge is queued for the next frame.
  Input::PressVirtualButton("Left");
  Frames(1);
  EXPECT_FALSE(Input::GetVirtualButtonDown("Left"));
  EXPECT_TRUE(Input::GetVirtualButton("Left"));
  // The doubled release must likewise give one up edge, gone again a frame later.
  Input::ReleaseVirtualButton("Left");
  Input::ReleaseVirtualButton("Left");
  Frames(1);
  EXPECT_TRUE(Input::GetVirtualButtonUp("Left"));
  Frames(1);
  EXPECT_FALSE(Input::GetVirtualButtonUp("Left"));
}

TEST_F(InputFrameTest, EveryOnScreenButtonNameWorksAndUnknownNamesWarn) {
  for (const char* name : {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"}) {
    Input::PressVirtualButton(name);
    // No frame is run in between, because the held state changes at once.
    EXPECT_TRUE(Input::GetVirtualButton(name)) << name;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  // Names are case-sensitive, so this one is unknown. It comes after the zero-warning check, which
  // it would otherwise upset.
  Input::PressVirtualButton("jump");
  EXPECT_FALSE(Input::GetVirtualButton("jump"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'jump'"));
}

}  // namespace
}  // namespace eng::test
