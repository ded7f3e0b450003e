/*
 * Exercises the input service frame by frame: how bindings turn device state into press and
 * release calls, and which handlers receive them. A fake device object holds scripted keys, axes
 * and on-screen buttons. Frame() dispatches once, drops the edges and returns the journal of
 * calls, so tests compare whole ordered call lists. Handlers sit in a stack of layers in which the
 * top one answers, and the button-up event is raised separately from it. Axis bindings also keep a
 * latch between frames, which several tests watch across input being switched off and on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "services/save/save_test_support.h"
#include "services/input/model_input.h"

using namespace services_test;
using eng::LogLevel;

namespace {

// These match the default bindings: 276 is Left, 119 Jump, 113 Fire and 13 Start on the keyboard,
// 332 Jump and 339 Start on the pad.
constexpr int kLeftArrow = 276, kW = 119, kQ = 113, kReturn = 13, kPad2 = 332, kPad9 = 339;

// Scripted devices: edges last one frame (NextFrame clears them).
class FakeDevices : public InputDevices {
 public:
  // The held state outlives the frame and lasts until Release, while the down edge goes with
  // NextFrame.
  void Press(int key) {
    held.insert(key);
    down.insert(key);
  }
  void Release(int key) {
    held.erase(key);
    up.insert(key);
  }
  // The key never enters the held set, so only code that looks at edges can notice a tap.
  void Tap(int key) {  // down and up within one frame
    down.insert(key);
    up.insert(key);
  }
  void NextFrame() {
    down.clear();
    up.clear();
    buttonDown.clear();
    buttonUp.clear();
  }

  // Key queries are recorded as well as answered, so a test can prove that a key was never asked
  // for. The sets are mutable because the interface methods are const.
  bool GetKey(int k) const override { return note(k), held.count(k) > 0; }
  bool GetKeyDown(int k) const override { return note(k), down.count(k) > 0; }
  bool GetKeyUp(int k) const override { return note(k), up.count(k) > 0; }
  // An axis without a scripted value reads as 0, which is a stick at rest.
  float GetAxis(const std::string& name) const override {
    axesRead.insert(name);
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
  }
  bool GetButton(const std::string& n) const override { return buttonHeld.count(n) > 0; }
  bool GetButtonDown(const std::string& n) const override { return buttonDown.count(n) > 0; }
  bool GetButtonUp(const std::string& n) const override { return buttonUp.count(n) > 0; }

  std::set<int> held, down, up;
  std::map<std::string, float> axes;
  std::set<std::string> buttonHeld, buttonDown, buttonUp;
  mutable std::set<int> keysRead;
  mutable std::set<std::string> axesRead;

 private:
  void note(int k) const { keysRead.insert(k); }
};

class ModelInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input = std::make_shared<ModelInput>();
    input->SetDevices(&devices);
    store = MakeStore(folder.path(), &platform);
    input->Init(store.get());
    // Events and layer handlers write to the same journal, which makes their relative order
    // visible.
    input->onButtonUp.Subscribe("journal", [this](const std::string& name) { journal.push_back("up-event " + name); });
  }

  // A layer whose handlers write "<tag> press <name>" / "<tag> release <name>".
  std::pair<HandlerListRef, HandlerListRef> Layer(const std::string& tag) {
    // Handlers are added in the order of the virtual button names, so a handler's position is its
    // button index: Jump is 4 and Start is 7.
    std::vector<ButtonHandler> down, up;
    for (const char* name : MainConsts::VirtualBtnNames) {
      std::string n = name;
      down.push_back([this, tag, n] { journal.push_back(tag + " press " + n); });
      up.push_back([this, tag, n] { journal.push_back(tag + " release " + n); });
    }
    return {MakeHandlerList(down), MakeHandlerList(up)};
  }
  void Push(const std::string& tag) {
    auto [down, up] = Layer(tag);
    input->AddFunc(down, up);
  }
  // Dispatches one frame and returns what it called.
  std::vector<std::string> Frame() {
    // Clearing first means the result holds this frame's calls only. The edges are dropped after
    // the dispatch, so a key pressed before Frame() is seen as down exactly once.
    journal.clear();
    input->Dispatch();
    devices.NextFrame();
    return journal;
  }

  ScratchFolder folder;
  FakePlatform platform;
  eng::LogCapture log;
  FakeDevices devices;
  std::shared_ptr<JsonParser> store;
  std::shared_ptr<ModelInput> input;
  std::vector<std::string> journal;
};

using Calls = std::vector<std::string>;

}  // namespace

// --- Start step ----------------------------------------------------------------------

TEST_F(ModelInputTest, FirstStartStoresAndSavesTheDefaults) {
  EXPECT_TRUE(store->IsSettingsInitialized());
  EXPECT_EQ(input->curKeyboardSettings, input->defaultKeyboardSettings);
  EXPECT_EQ(*input->curKeyboardSettings.Find("Select"), 303);
  EXPECT_EQ(*input->curGamepadSettings.Find("Jump"), kPad2);
  EXPECT_EQ(*input->curGamepadAxisSettings.Find("Up"), "2-");
  // The start step fills in the volume settings too, not just the bindings.
  EXPECT_EQ(*store->GetVolumeSettings(), (std::vector<std::int32_t>{50, 50}));
  const std::string text = ReadAll(folder.path() + "/qsv.grix");
  EXPECT_NE(text.find(R"("keyboardConfig":[{"virtualName":"Left","physicKey":276})"), std::string::npos);
  EXPECT_EQ(input->GetVirtualBtns(),
            (std::vector<std::string>{"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"}));
}

TEST_F(ModelInputTest, StartBeforeTheStoreStartedStillReadsTheFileFirst) {
  // Left is stored as 97 where the default is 276, so the check can tell the file's value from a
  // default.
  WriteAll(folder.path() + "/qsv.grix",
           R"({"commonSettings":{"keyboardConfig":[{"virtualName":"Left","physicKey":97}],"gamepadConfig":[]},"slots":[]})");
  auto unstartedStore = MakeStore(folder.path(), &platform);
  auto early = std::make_shared<ModelInput>();
  // Nothing has started this store yet, so Init has to make it load before storing defaults, or
  // the player's file would be overwritten.
  early->Init(unstartedStore.get());
  EXPECT_EQ(*early->curKeyboardSettings.Find("Left"), 97);
  EXPECT_TRUE(unstartedStore->IsSlotsInitialized());  // the file's empty slot list survived
}

TEST_F(ModelInputTest, WithoutAStoreTheDefaultsAreUsed) {
  auto alone = std::make_shared<ModelInput>();
  // A missing store costs a warning but leaves usable bindings.
  alone->Init(nullptr);
  EXPECT_EQ(alone->curGamepadSettings, alone->defaultGamepadSettings);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no JsonParser"));
}

// --- Edges ------------------------------------------------------------------------------

TEST_F(ModelInputTest, EverySourceGivesPressAndRelease) {
  Push("level");
  struct Source {
    const char* label;
    std::function<void()> press, release;
  };
  // The on-screen source sets both an edge and a held entry, because Frame() needs the edge and
  // GetPressKey the held state. The sources run one after another on the same service, so each
  // must end fully released.
  const Source sources[] = {
      {"key", [&] { devices.Press(kW); }, [&] { devices.Release(kW); }},
      {"pad button", [&] { devices.Press(kPad2); }, [&] { devices.Release(kPad2); }},
      {"on-screen", [&] { devices.buttonDown.insert("Jump"), devices.buttonHeld.insert("Jump"); },
       [&] { devices.buttonUp.insert("Jump"), devices.buttonHeld.erase("Jump"); }},
  };
  for (const Source& s : sources) {
    s.press();
    EXPECT_EQ(Frame(), (Calls{"level press Jump"})) << s.label;
    EXPECT_TRUE(input->GetPressKey("Jump")) << s.label;
    s.release();
    // The layer's release handler runs before the event, and the event carries the button name.
    EXPECT_EQ(Frame(), (Calls{"level release Jump", "up-event Jump"})) << s.label;
    EXPECT_FALSE(input->GetPressKey("Jump")) << s.label;
  }
}

TEST_F(ModelInputTest, KeyDownAndUpInOneFrameCallsPressReleaseThenEvent) {
  Push("level");
  devices.Tap(kQ);
  // Press and release are both tested within one pass, so a tap shorter than a frame is not lost.
  EXPECT_EQ(Frame(), (Calls{"level press Fire", "level release Fire", "up-event Fire"}));
}

TEST_F(ModelInputTest, KeyBoundToTwoButtonsFiresBothLowerIndexFirst) {
  Push("level");
  input->curKeyboardSettings.Set("Start", kW);  // W is "Jump" (4) already; "Start" is 7
  devices.Press(kW);
  EXPECT_EQ(Frame(), (Calls{"level press Jump", "level press Start"}));
}

TEST_F(ModelInputTest, PadBindingNoneAndAxisTextEmptyAreNeverRead) {
  // Left has no pad button, which is stored as 0. Pressing key 0 would trigger it if that 0 were
  // ever passed on as a key code.
  devices.Press(0);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_FALSE(input->GetPressKey("Left"));
  EXPECT_EQ(devices.keysRead.count(0), 0u);
  // The axis name is built from the digits of the binding, so "1-" reads Axis1. An empty text
  // would yield plain "Axis", which must not be queried.
  EXPECT_EQ(devices.axesRead.count("Axis"), 0u);
  EXPECT_EQ(devices.axesRead.count("Axis1"), 1u);
}

struct AxisCase {
  const char* label;
  std::string binding;           // axis text bound to "Right"
  std::vector<float> values;     // one per frame, read as "Axis1"
  std::vector<std::string> calls;  // per frame: "", "press", "release" or "press+release"
};

// GoogleTest calls this to print a parameter, so output shows the label and not the raw bytes of
// the struct.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.label; }

class AxisLatchTest : public ModelInputTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisLatchTest, OnePressPerPushAndTheReleaseBelowTheThreshold) {
  const AxisCase& c = GetParam();
  Push("level");
  input->curGamepadAxisSettings.Set("Right", c.binding);
  // Left is bound to 1- by default and would read the same Axis1, adding its own calls to the
  // negative cases.
  input->curGamepadAxisSettings.Set("Left", "");
  for (size_t f = 0; f < c.values.size(); ++f) {
    devices.axes["Axis1"] = c.values[f];
    Calls got = Frame();
    Calls want;
    // The search is for part of the text, so "press+release" would expect both calls, while
    // "release" alone does not contain "press".
    if (c.calls[f].find("press") != std::string::npos) want.push_back("level press Right");
    if (c.calls[f].find("release") != std::string::npos) {
      want.push_back("level release Right");
      want.push_back("up-event Right");
    }
    EXPECT_EQ(got, want) << c.label << " frame " << f << " value " << c.values[f];
  }
}

// The threshold is 0.5 and counts as pushed. In PlusHeldLong, 0.6 presses, 0.9, 1 and 0.5 keep the
// latch and stay silent, and 0.49 releases. A minus binding mirrors this with negative values.
// Texts without a sign or a number, and axes that do not exist, never press.
INSTANTIATE_TEST_SUITE_P(
    Sticks, AxisLatchTest,
    ::testing::Values(
        AxisCase{"PlusHeldLong", "1+", {0, 0.6f, 0.9f, 1, 0.5f, 0.49f, 0}, {"", "press", "", "", "", "release", ""}},
        AxisCase{"PlusExactlyAtThreshold", "1+", {0.5f, 0.5f, 0.4999f}, {"press", "", "release"}},
        AxisCase{"MinusMirror", "1-", {-0.5f, -1, -0.5f, -0.49f, 0.9f}, {"press", "", "", "release", ""}},
        AxisCase{"WrongDirectionNeverPresses", "1-", {0.9f, 1, 0}, {"", "", ""}},
        AxisCase{"PushAgainGivesAnotherPress", "1+", {1, 0, 1, 0}, {"press", "release", "press", "release"}},
        AxisCase{"UndefinedAxisNeverPressed", "9+", {1, 1}, {"", ""}},
        AxisCase{"NoSignNeverPressed", "1", {1, 1}, {"", ""}},
        AxisCase{"NotANumber", "x+", {1}, {""}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ModelInputTest, HeldTestReadsTheAxisWithoutTouchingTheLatch) {
  devices.axes["Axis2"] = 0.7f;  // "Down" is "2+"
  // GetPressKey only compares the value with the threshold. GetKeyDown is the call that sets the
  // latch, so calling it has a side effect and uses up the press.
  EXPECT_TRUE(input->GetPressKey("Down"));
  EXPECT_FALSE(input->GetPressAxis("Down"));
  EXPECT_TRUE(input->GetKeyDown("Down"));
  EXPECT_TRUE(input->GetPressAxis("Down"));
  input->ResetPressAxis();
  EXPECT_TRUE(input->GetKeyDown("Down"));  // a cleared latch presses again
}

TEST_F(ModelInputTest, HeldTestAcceptsTheOnScreenButtonOfAnyBoundName) {
  // Fire is still a name in the pad maps, which is enough for the held test.
  input->curKeyboardSettings = {};  // no keyboard entry: the edge tests skip the on-screen button
  devices.buttonHeld.insert("Fire");
  devices.buttonDown.insert("Fire");
  EXPECT_TRUE(input->GetPressKey("Fire"));
  EXPECT_FALSE(input->GetKeyDown("Fire"));
}

// --- The input switch ----------------------------------------------------------------------

TEST_F(ModelInputTest, InputOffStopsDispatchButEdgesStillAnswer) {
  Push("level");
  input->SetInputActive(false);
  devices.Press(kW);
  EXPECT_EQ(Frame(), Calls{});
  // Frame() dropped the first down edge although nothing was dispatched, so the key is pressed
  // again for the direct queries below.
  devices.Press(kW);
  EXPECT_FALSE(input->GetPressKey("Jump"));
  // With input off, the handler queries answer false as GetPressKey does, while GetKeyDown still
  // reads the device and moves the latch.
  EXPECT_FALSE(input->GetCurFuncDown(4));
  EXPECT_FALSE(input->GetCurFuncUp(4));
  EXPECT_TRUE(input->GetKeyDown("Jump"));
  devices.axes["Axis1"] = -1;
  EXPECT_TRUE(input->GetKeyDown("Left"));  // latch set while off
  EXPECT_TRUE(input->GetPressAxis("Left"));
  devices.Release(kW);
  EXPECT_EQ(Frame(), Calls{});  // no release and no event while off
}

TEST_F(ModelInputTest, StickLetGoWhileOffReleasesOnceInputIsBack) {
  Push("level");
  devices.axes["Axis1"] = -1;
  EXPECT_EQ(Frame(), (Calls{"level press Left"}));
  input->SetInputActive(false);
  devices.axes["Axis1"] = 0;
  devices.Press(kW);
  // No axis is sampled while input is off, so the latch set by the earlier push stays. Key edges
  // are not stored anywhere and are gone after this frame.
  Frame();
  devices.Release(kW);  // a key released while off produces nothing later
  Frame();
  input->SetInputActive(true);
  // On the first pass after switching on, the latch is set but the axis reads 0, which gives the
  // overdue release. It clears the latch, so the next frame is silent.
  EXPECT_EQ(Frame(), (Calls{"level release Left", "up-event Left"}));
  EXPECT_EQ(Frame(), Calls{});
}

TEST_F(ModelInputTest, SwitchingOffInsideAHandlerFinishesThePass) {
  auto [down, up] = Layer("level");
  (*down)[4] = [this] {
    journal.push_back("jump switches off");
    input->SetInputActive(false);
  };
  input->AddFunc(down, up);
  devices.Press(kW);
  devices.Press(kReturn);
  // The switch is read once per pass: Jump at index 4 turns input off, but Start at index 7 is
  // still served. The next frame then does nothing.
  EXPECT_EQ(Frame(), (Calls{"jump switches off", "level press Start"}));
  devices.Release(kReturn);
  EXPECT_EQ(Frame(), Calls{});
}

// --- Layers ----------------------------------------------------------------------------------

TEST_F(ModelInputTest, BottomLayerRunsNoHandlerButTheEventStillComes) {
  devices.Tap(kW);
  EXPECT_EQ(Frame(), (Calls{"up-event Jump"}));
  // An empty list and a null list behave alike here: no handler is found, and lower layers are not
  // asked instead.
  input->AddFunc(std::make_shared<HandlerList>(), std::make_shared<HandlerList>());  // a blocking cover
  devices.Tap(kW);
  EXPECT_EQ(Frame(), (Calls{"up-event Jump"}));
  input->AddFunc(nullptr, nullptr);
  devices.Tap(kW);
  EXPECT_EQ(Frame(), (Calls{"up-event Jump"}));
}

TEST_F(ModelInputTest, StackKeepsItsBottomLayer) {
  EXPECT_EQ(input->LayerCount(), 1);
  // Removing from a stack that holds only its bottom layer changes nothing, so an extra removal by
  // a caller does no harm.
  input->RemoveLostFunc();
  input->RemoveAllFunc();
  EXPECT_EQ(input->LayerCount(), 1);
  EXPECT_EQ(input->curFuncDown, input->emptyFuncDown);
  Push("a");
  Push("b");
  Push("c");
  input->RemoveLostFunc();
  devices.Press(kW);
  // Popping c leaves b on top, and a stays silent because only the top layer is called.
  EXPECT_EQ(Frame(), (Calls{"b press Jump"}));
  input->RemoveAllFunc();
  EXPECT_EQ(input->LayerCount(), 1);
  devices.Release(kW);
  EXPECT_EQ(Frame(), (Calls{"up-event Jump"}));
}

TEST_F(ModelInputTest, LayerPushedBeforeTheStartStepStaysOnTop) {
  auto early = std::make_shared<ModelInput>();
  early->SetDevices(&devices);
  int calls = 0;
  early->AddFunc(MakeHandlerList({nullptr, nullptr, nullptr, nullptr, [&] { ++calls; }, nullptr, nullptr, nullptr}),
                 nullptr);
  // Init sets up the bottom layer, and it must go beneath what was pushed earlier, or this handler
  // would never run.
  early->Init(store.get());
  devices.Press(kW);
  early->Dispatch();
  EXPECT_EQ(calls, 1);
}

TEST_F(ModelInputTest, OwnersChangesToAPushedListAreSeenAtOnce) {
  auto down = MakeHandlerList(std::vector<ButtonHandler>(8));
  // The stack keeps a reference to the list and not a copy, so an owner can swap handlers without
  // pushing again.
  input->AddFunc(down, nullptr);
  (*down)[4] = [this] { journal.push_back("added later"); };
  devices.Press(kW);
  EXPECT_EQ(Frame(), (Calls{"added later"}));
}

TEST_F(ModelInputTest, HandlerThatPopsItsOwnLayerHandsTheRestOfThePassToTheLayerBelow) {
  Push("below");
  auto [down, up] = Layer("top");
  (*down)[4] = [this] {
    journal.push_back("top press Jump, pops");
    input->RemoveLostFunc();
  };
  input->AddFunc(down, up);
  down.reset();  // the stack now holds the only reference: popping frees the list mid-call
  up.reset();
  devices.Tap(kW);
  devices.Press(kReturn);
  // The current layer is looked up again for each call. Jump's press goes to the top layer, which
  // pops itself, so Jump's release in the same pass already goes to the layer below, as does
  // Start.
  EXPECT_EQ(Frame(), (Calls{"top press Jump, pops", "below release Jump", "up-event Jump", "below press Start"}));
}

TEST_F(ModelInputTest, HandlerOfADestroyedReceiverIsSkipped) {
  struct Receiver : eng::Object {
    int calls = 0;
    void Hit() { ++calls; }
  };
  auto receiver = std::make_shared<Receiver>();
  // The handler does not keep its receiver alive. It notices that the receiver is gone and then
  // returns without calling it.
  ButtonHandler h = HandlerOf(receiver.get(), &Receiver::Hit);
  h();
  EXPECT_EQ(receiver->calls, 1);
  receiver.reset();
  h();  // must not touch freed memory
}

TEST_F(ModelInputTest, ThrowingHandlerIsLoggedAndThePassGoesOn) {
  auto [down, up] = Layer("level");
  (*down)[4] = [] { throw std::runtime_error("boom"); };
  input->AddFunc(down, up);
  devices.Press(kW);
  devices.Press(kReturn);
  // An exception ends only the handler that threw it: Jump fails at index 4 and Start at index 7
  // still runs.
  EXPECT_EQ(Frame(), (Calls{"level press Start"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

TEST_F(ModelInputTest, MisshapedListsAndBadIndicesWarnAndAnswerNone) {
  // A list shorter than the eight buttons is accepted with a warning. Left at index 0 works, and
  // Jump at index 4 lies past the end and is treated as having no handler.
  input->AddFunc(MakeHandlerList({[this] { journal.push_back("left"); }}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "press list of 1 handlers"));
  devices.Press(kW);
  devices.Press(kLeftArrow);
  EXPECT_EQ(Frame(), (Calls{"left"}));
  EXPECT_FALSE(input->GetCurFuncDown(8));
  EXPECT_FALSE(input->GetCurFuncUp(-1));
  EXPECT_FALSE(input->IsKeyboardBtnDuplicate(kW, 8));
  // One warning comes from the short list and three from the indices 8, -1 and 8. Pressing Jump
  // beyond the end of the list adds none, so a short list does not fill the log each frame.
  EXPECT_EQ(log.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(input->GetCurFuncDown(0));
  EXPECT_FALSE(input->GetCurFuncDown(5));
}

TEST_F(ModelInputTest, KeyboardDuplicateTestsTheButtonsCurrentKey) {
  // The answer is true when the button at that index holds the key now. Return belongs to Start,
  // index 7, until Jump is given it as well.
  EXPECT_TRUE(input->IsKeyboardBtnDuplicate(kReturn, 7));
  EXPECT_FALSE(input->IsKeyboardBtnDuplicate(kReturn, 4));
  input->curKeyboardSettings.Set("Jump", kReturn);
  EXPECT_TRUE(input->IsKeyboardBtnDuplicate(kReturn, 4));
  // 339 is Start's pad button, but only the keyboard map is consulted.
  EXPECT_FALSE(input->IsKeyboardBtnDuplicate(kPad9, 7));
}
