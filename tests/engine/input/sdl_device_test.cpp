// The windowed input path against SDL itself (dummy drivers, events pushed
// into SDL's queue, a virtual pad): pumping, the event hub, quit, keyboard
// and hot-plugged pads through SDL's GameController mapping.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/sdl_event_hub.h"
#include "tests/engine/platform/env_guard.h"

namespace eng::test {
namespace {

// Runs a windowed engine against SDL itself: tests put events into SDL's queue or change a virtual
// joystick, and RunFrames carries them through the event hub and InputSystem to the Input
// functions. The engine and its input system exist before anything is pushed or attached, and
// nothing shows until a frame has run. Fixture tests share one engine per test, while the unmapped
// pad test builds two in a row to compare raw and mapped reading. Listeners are removed before the
// engine goes, because they may refer to locals of a finished test.
class SdlDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig config;
    config.headless = false;
    engine = std::make_unique<Engine>(config);
    input = &engine->GetSystem<InputSystem>();
  }
  void TearDown() override {
    for (int id : listeners) SdlEventHub::RemoveListener(id);
    engine.reset();
  }
  // SDL copies the event into its queue, so a local one is enough. SDL_PushEvent returns 1 on
  // success, 0 if the event was filtered out and a negative value on error. A failed ASSERT leaves
  // just this helper, not the calling test.
  static void PushKey(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  std::unique_ptr<Engine> engine;
  InputSystem* input = nullptr;
  std::vector<int> listeners;
  LogCapture log;
};

TEST_F(SdlDeviceTest, KeysFromSdlBecomeGameKeysAndRepeatsAreDropped) {
  PushKey(SDLK_RETURN, true);
  PushKey(SDLK_KP_5, true);
  PushKey(SDLK_RETURN, true, /*repeat=*/true);
  engine->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Return));
  EXPECT_TRUE(Input::GetKeyDown(Key::Keypad5));
  std::vector<GuiEvent> gui;
  input->CollectGuiEvents(gui);
  // Return and Keypad5 give one event each; the repeated Return adds none.
  EXPECT_EQ(gui.size(), 2u);
  PushKey(SDLK_RETURN, false);
  engine->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(Key::Return));
}

TEST_F(SdlDeviceTest, HubListenersSeeRawEventsAndMayConsumeThem) {
  int seen = 0;
  // Returning true consumes the event, so F11 never becomes a game key, while A passes on. The id
  // is stored for TearDown, since the callback refers to the local counter.
  listeners.push_back(SdlEventHub::AddListener([&seen](const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) ++seen;
    return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11;  // the renderer's fullscreen key
  }));
  PushKey(SDLK_F11, true);
  PushKey(SDLK_a, true);
  engine->RunFrames(1);
  // The listener counts both key presses, including the one it consumes.
  EXPECT_EQ(seen, 2);
  EXPECT_FALSE(Input::GetKeyDown(Key::F11));
  EXPECT_TRUE(Input::GetKeyDown(Key::A));
}

TEST_F(SdlDeviceTest, ListenerMayRemoveItselfWhileItRuns) {
  int calls = 0;
  int id = 0;
  // The id is known only after AddListener returns. Capturing it by reference lets the callback
  // read the final value when it runs.
  id = SdlEventHub::AddListener([&](const SDL_Event&) {
    ++calls;
    SdlEventHub::RemoveListener(id);  // the running call must stay valid
    return false;
  });
  PushKey(SDLK_b, true);
  PushKey(SDLK_c, true);
  engine->RunFrames(1);
  // Two events were queued, so one call shows that the removal already holds for the second event.
  // Both keys still arrive because the callback returned false.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Input::GetKeyDown(Key::B));
  EXPECT_TRUE(Input::GetKeyDown(Key::C));
}

TEST_F(SdlDeviceTest, QuitEventAsksTheEngineToQuit) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  // Pushing merely queues the event; the engine learns of it when the next frame reads the queue.
  EXPECT_FALSE(engine->quitRequested());
  engine->RunFrames(1);
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(SdlDeviceTest, LeftClickMovesThePointerAndIsMouse0) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = 40;
  e.button.y = 30;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  engine->RunFrames(1);
  EXPECT_TRUE(Input::pointerDown());
  // The position comes from the click event itself, as no motion event was sent.
  EXPECT_EQ(Input::pointerPosition(), Vec2(40, 30));
  EXPECT_TRUE(Input::GetKeyDown(Key::Mouse0));
  EXPECT_TRUE(Input::anyKeyDown());
}

TEST_F(SdlDeviceTest, HotPluggedPadIsMappedThroughSdlAndReleasedWhenUnplugged) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  // Declared as a game controller with the full set of axes and buttons, so SDL can supply a
  // mapping for it by itself.
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "test pad";
  int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  engine->RunFrames(1);
  ASSERT_EQ(input->padCount(), 1);
  // SDL finds a joystick by instance id only if it is already open, so the frame above must run
  // first. A null result would mean that the engine had not opened the pad.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  engine->RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 1)) << "A is the south button";
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis2"), -1.0f);
  // The pad is removed while its button is down and its stick pushed, so the next frame must
  // release the button and bring the axis back to 0.
  SDL_JoystickDetachVirtual(device);
  engine->RunFrames(1);
  EXPECT_EQ(input->padCount(), 0);
  EXPECT_TRUE(Input::GetKeyUp(Key::JoystickButton0 + 1));
  EXPECT_FLOAT_EQ(Input::GetAxis("Axis2"), 0.0f);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

// A virtual joystick SDL has no mapping for, unless one is supplied.
int AttachPlainJoystick() {
  // The same description is used for both attachments, which gives both the same GUID. The mapping
  // built from the first one depends on that.
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = 2;
  desc.nbuttons = 10;
  desc.nhats = 1;
  desc.vendor_id = 0x1234;
  desc.product_id = 0x5678;
  desc.name = "plain stick";
  return SDL_JoystickAttachVirtualEx(&desc);
}

// Gives null unless the engine has opened the device, so a frame must run between attaching and
// this call.
SDL_Joystick* Opened(int device) { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)); }

std::unique_ptr<Engine> WindowedEngine() {
  EngineConfig config;
  config.headless = false;
  return std::make_unique<Engine>(config);
}

// The first engine reads the stick raw and yields its GUID; the second sees the same kind of stick
// with a mapping for that GUID. The inner blocks make sure the first engine is gone before the
// second is built, while guid lives on outside them.
TEST(SdlUnmappedPad, UsesRawButtonsUntilAMappingComesFromTheEnvironment) {
  LogCapture log;
  std::string guid;
  {
    auto engine = WindowedEngine();
    // The result is not used: the call makes sure the input system is there before the joystick is
    // attached.
    engine->GetSystem<InputSystem>();
    int device = AttachPlainJoystick();
    ASSERT_GE(device, 0) << SDL_GetError();
    engine->RunFrames(1);
    ASSERT_TRUE(log.Contains("no mapping, raw buttons"));
    SDL_Joystick* stick = Opened(device);
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_DOWN);
    engine->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 3));
    // Without a mapping, the hat takes the place of the d-pad: down is +1 on Axis8.
    EXPECT_FLOAT_EQ(Input::GetAxis("Axis8"), 1.0f);
    // An SDL GUID prints as 32 hex digits and a terminator, so 64 bytes are plenty.
    char text[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(stick), text, sizeof text);
    guid = text;
    SDL_JoystickDetachVirtual(device);
    engine->RunFrames(1);
  }
  // Raw button 0 becomes the south face button, raw button 3 the west one.
  std::string mapping = guid + ",plain stick,a:b0,x:b3,leftx:a0,lefty:a1,";
  EnvGuard env;
  // SDL reads this variable when its game controller support starts, so it must be set before the
  // second engine is built.
  env.Set("SDL_GAMECONTROLLERCONFIG", mapping);
  {
    auto engine = WindowedEngine();
    engine->GetSystem<InputSystem>();
    int device = AttachPlainJoystick();
    ASSERT_GE(device, 0) << SDL_GetError();
    engine->RunFrames(1);
    EXPECT_EQ(engine->GetSystem<InputSystem>().padCount(), 1);
    SDL_Joystick* stick = Opened(device);
    ASSERT_NE(stick, nullptr);
    // The same raw button as in the first half. It now means west, which is game button 0, and
    // must no longer appear under its raw number 3 as well.
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    engine->RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::JoystickButton0 + 0)) << "mapped west";
    EXPECT_FALSE(Input::GetKey(Key::JoystickButton0 + 3));
    SDL_JoystickDetachVirtual(device);
    engine->RunFrames(1);
  }
}

}  // namespace
}  // namespace eng::test
