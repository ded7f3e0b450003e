// The pointer: raycast order, canvas groups, and when a click fires.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/type_builder.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace eng {

// Records the calls a button's scene-set calls make.
class UiPointerTestRecorder : public Component {
  ENG_COMPONENT(UiPointerTestRecorder)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    // The names given here are the strings that onClickCalls entries use in the tests below, both
    // in code and in scene text.
    t.method("Record", &T::Record);
    t.method("Explode", &T::Explode);
  }
  // The argument string of the call ends up after the prefix, so "play" is stored as
  // "record:play".
  void Record(std::string arg) { calls.push_back("record:" + arg); }
  // Throws so that a test can put a failing call ahead of a working one and see what still runs.
  void Explode() { throw std::runtime_error("listener failed"); }
  std::vector<std::string> calls;
};
// Registered in eng, ahead of the unnamed namespace; the scene text further down names the type as
// a string.
ENG_REGISTER_COMPONENT(UiPointerTestRecorder);

namespace {

class PointerTest : public test::UiTest {};

TEST_F(PointerTest, LaterSiblingsChildrenAndHigherCanvasesAreOnTop) {
  GameObject* low = MakeCanvas("low", 0);
  GameObject* high = MakeCanvas("high", 5);  // made later but checked for order, not position
  GameObject* first = MakeCanvas("first", 10);
  high->transform().SetSiblingIndex(0);
  MakeImage(low, "a", {0, 0}, {200, 200});
  // b covers 100..300 on both axes and so overlaps a in 100..200. b_child sits in b's bottom-left
  // corner, at 100..150.
  Image* b = MakeImage(low, "b", {100, 100}, {200, 200});
  MakeImage(b->gameObject(), "b_child", {0, 0}, {50, 50});
  MakeImage(high, "h", {300, 0}, {100, 100});
  MakeImage(first, "f", {350, 0}, {50, 50});

  EXPECT_EQ(TopName({50, 50}), "a");
  EXPECT_EQ(TopName({150, 180}), "b");        // the later sibling
  EXPECT_EQ(TopName({120, 120}), "b_child");  // a child over its parent
  EXPECT_EQ(TopName({320, 20}), "h");
  // f and h overlap here, so the canvases' sorting orders decide between them.
  EXPECT_EQ(TopName({370, 20}), "f");         // sortingOrder 10 over 5
  std::vector<std::string> all;
  // RaycastAll takes screen points, so the canvas point goes through P first; TopName does that
  // itself. The list runs from the topmost graphic down.
  for (Graphic* g : ui().RaycastAll(P(120, 120))) all.push_back(g->gameObject()->name());
  EXPECT_EQ(all, (std::vector<std::string>{"b_child", "b", "a"}));
  EXPECT_EQ(TopName({390, 290}), "");

  // Not raycast targets: switched off, disabled, or inactive.
  b->raycastTarget = false;
  // Only b covers (250, 250), while a lies under b at (180, 180). With b out of the way the first
  // point hits nothing and the second falls through to a.
  EXPECT_EQ(TopName({250, 250}), "");
  EXPECT_EQ(TopName({180, 180}), "a");
  b->raycastTarget = true;
  b->setEnabled(false);
  EXPECT_EQ(TopName({250, 250}), "");
  b->setEnabled(true);
  // Going inactive takes the subtree along: (120, 120) lies on b_child as well, yet the hit is a.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(TopName({120, 120}), "a");
  high->GetComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(TopName({320, 20}), "");
}

TEST_F(PointerTest, ACanvasGroupThatDoesNotBlockRaycastsLetsHitsThrough) {
  GameObject* canvas = MakeCanvas();
  MakeImage(canvas, "under", {0, 0}, {200, 200});
  Image* over = MakeImage(canvas, "over", {0, 0}, {200, 200});
  MakeImage(over->gameObject(), "over_child", {0, 0}, {100, 100});
  auto* group = over->gameObject()->AddComponent<CanvasGroup>();
  // With blocksRaycasts left at its default the group changes nothing.
  EXPECT_EQ(TopName({50, 50}), "over_child");
  group->blocksRaycasts = false;
  EXPECT_EQ(TopName({50, 50}), "under");  // the whole subtree is skipped
  // This point is outside over_child, so it checks that the group's own object is skipped too.
  EXPECT_EQ(TopName({150, 150}), "under");
  // blocksRaycasts is still false here; a disabled group simply no longer counts.
  group->setEnabled(false);
  EXPECT_EQ(TopName({150, 150}), "over");
}

TEST_F(PointerTest, AFullyTransparentImageStillCatchesTheClick) {
  GameObject* canvas = MakeCanvas();
  int under = 0, clear = 0;
  MakeButton(canvas, "under", {0, 0}, {200, 200}, &under);
  Button* invisible = MakeButton(canvas, "clear", {0, 0}, {100, 100}, &clear);
  // The button is the later sibling and lies over the other at (50, 50). Only its colour changes,
  // and the hit does not depend on that.
  invisible->gameObject()->GetComponent<Image>()->color = Color::Clear();
  ui().SimulateClick(P(50, 50));
  EXPECT_EQ(clear, 1);
  EXPECT_EQ(under, 0);
}

TEST_F(PointerTest, AClickFiresOnlyOnReleaseOverTheSameButton) {
  GameObject* canvas = MakeCanvas();
  int a = 0, b = 0;
  Button* buttonA = MakeButton(canvas, "A", {0, 0}, {100, 100}, &a);
  MakeButton(canvas, "B", {200, 0}, {100, 100}, &b);
  // A label on A that catches the pointer: its clicks belong to A.
  Text* label = MakeElement(buttonA->gameObject(), "label", {10, 10}, {50, 20})->AddComponent<Text>();
  // The label covers x 10..60 and y 10..30. The fourth step's press at (20, 20) therefore lands on
  // the label, and its release at (80, 80) on A's own image.
  label->text = "A";

  // The counters are not reset between steps, so a and b are running totals: the fourth row brings
  // a to 1, and the fifth leaves it there and brings b to 1.
  struct Step {
    Vec2 down, up;
    int a, b;
  } steps[] = {
      {{50, 50}, {250, 50}, 0, 0},   // pressed on A, released on B
      {{50, 50}, {150, 250}, 0, 0},  // released over nothing
      {{150, 250}, {50, 50}, 0, 0},  // pressed on nothing
      {{20, 20}, {80, 80}, 1, 0},    // pressed on A's label, released on A
      {{250, 50}, {250, 50}, 1, 1},
  };
  for (const Step& s : steps) {
    int before = a + b;
    ui().PointerDown(P(s.down.x, s.down.y));
    EXPECT_EQ(a + b, before);  // nothing fires on the press
    ui().PointerUp(P(s.up.x, s.up.y));
    EXPECT_EQ(a, s.a);
    EXPECT_EQ(b, s.b);
  }
}

TEST_F(PointerTest, NothingFiresOnPressAndPressedButtonShowsItsState) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  Button* button = MakeButton(canvas, "A", {0, 0}, {100, 100}, &clicks);
  ui().PointerDown(P(50, 50));
  EXPECT_EQ(clicks, 0);
  ui().Layout();
  EXPECT_EQ(button->state(), ButtonState::Pressed);
  // The tint is read while the button is held, and its red channel stands for the whole pressed
  // colour.
  Color tint = button->graphic()->tint();
  EXPECT_FLOAT_EQ(tint.r, button->colors.pressedColor.r);
  // Sliding off with the pointer still down drops the pressed look before the release.
  ui().PointerMove(P(250, 250));
  ui().Layout();
  EXPECT_EQ(button->state(), ButtonState::Normal);
  ui().PointerUp(P(250, 250));
  EXPECT_EQ(clicks, 0);
  // The release outside ended the press, so coming back over the button only highlights it.
  ui().PointerMove(P(50, 50));
  ui().Layout();
  EXPECT_EQ(button->state(), ButtonState::Highlighted);
}

TEST_F(PointerTest, NonInteractableButtonsSwallowClicksAndDisabledOnesPassThemUp) {
  GameObject* canvas = MakeCanvas();
  int outer = 0, inner = 0;
  Button* outerButton = MakeButton(canvas, "outer", {0, 0}, {200, 200}, &outer);
  // inner is a child of outer and covers its bottom-left quarter, so a click at (50, 50) could
  // concern both and one at (150, 150) only outer.
  Button* innerButton = MakeButton(outerButton->gameObject(), "inner", {0, 0}, {100, 100}, &inner);

  ui().SimulateClick(P(50, 50));
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 0);  // only the nearest button

  innerButton->interactable = false;
  // A button that is not interactable still takes the click as its own, which keeps it from
  // reaching outer.
  ui().SimulateClick(P(50, 50));
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 0);  // swallowed, not passed on
  ui().Layout();
  EXPECT_EQ(innerButton->state(), ButtonState::Disabled);

  innerButton->interactable = true;
  // The group sits on outer's object and covers inner below it. The two clicks aim at one button
  // each, and the sum stays at the 1 from the first click.
  auto* group = outerButton->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  ui().SimulateClick(P(50, 50));
  ui().SimulateClick(P(150, 150));
  EXPECT_EQ(inner + outer, 1);  // the group turns both off

  group->interactable = true;
  innerButton->setEnabled(false);  // a disabled button is no click handler
  // Only the Button component is off; inner's Image can still be hit, and the click goes up to the
  // parent's button.
  ui().SimulateClick(P(50, 50));
  EXPECT_EQ(outer, 1);
}

TEST_F(PointerTest, SceneCallsRunFirstThenListenersInOrderAndFailuresAreContained) {
  GameObject* canvas = MakeCanvas();
  auto* recorder = CreateObject("recorder")->AddComponent<UiPointerTestRecorder>();
  // A null counter means MakeButton subscribes nothing, so the two listeners below are the only
  // ones.
  Button* button = MakeButton(canvas, "A", {0, 0}, {100, 100}, nullptr);
  // The throwing call comes first on purpose: "record:play" can only appear if the calls after it
  // still run.
  button->onClickCalls = {{recorder->gameObject(), "Explode", ""}, {recorder->gameObject(), "Record", "play"}};
  std::vector<std::string> order;
  button->onClick.Subscribe("first", [&] { order.push_back("first"); });
  button->onClick.Subscribe("second", [&] { order.push_back("second"); });
  ui().SimulateClick(P(50, 50));
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"record:play"}));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "listener failed"));

  // A call whose target has gone is skipped with a warning.
  Destroy(recorder->gameObject());
  ui().SimulateClick(P(50, 50));
  // Two listeners over two clicks make four entries, so the skipped calls did not keep the
  // listeners from running.
  EXPECT_EQ(order.size(), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no live target"));
}

TEST_F(PointerTest, ButtonCallsAreReadFromSceneFiles) {
  SceneLoader::RegisterSceneText("pointer_calls", R"({"objects": [
    {"name": "recorder", "components": [{"type": "UiPointerTestRecorder"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]},
        {"type": "Image"},
        {"type": "Button", "colors": {"pressedColor": "#808080"},
         "onClickCalls": [{"target": {"ref": "recorder"}, "method": "Record", "argument": "go"}]}]}]}]})");
  // An assert, because the Find below would have no recorder to return if the scene did not load.
  ASSERT_TRUE(LoadScene("pointer_calls"));
  ui().SimulateClick(P(50, 50));
  // The "ref" in the scene text led to the live recorder, and the argument arrived as "go".
  EXPECT_EQ(Find("recorder")->GetComponent<UiPointerTestRecorder>()->calls,
            (std::vector<std::string>{"record:go"}));
}

TEST_F(PointerTest, TheRealPointerClicksThroughTheInputSystem) {
  GameObject* canvas = MakeCanvas();
  int clicks = 0;
  MakeButton(canvas, "A", {0, 0}, {100, 100}, &clicks);
  InputSystem& input = engine().GetSystem<InputSystem>();
  // The test only sets the pointer's state and runs a frame; the UI has to pick it up from the
  // input system. Press and release get a frame each so that they are seen apart.
  input.InjectPointer(P(50, 50), true);
  Frames(1);
  EXPECT_EQ(clicks, 0);
  // The release is ten units away from the press but still on A: the button has to match, not the
  // point.
  input.InjectPointer(P(60, 60), false);
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // Pressed here, released elsewhere: nothing.
  input.InjectPointer(P(50, 50), true);
  Frames(1);
  input.InjectPointer(P(250, 250), false);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WorldSpaceCanvasesAreHitThroughTheCamera) {
  auto* cam = CreateObject("Camera")->AddComponent<Camera>();
  cam->orthographicSize = 1.5f;  // 100 pixels per world unit on 300 rows
  GameObject* canvas = CreateObject("world");
  canvas->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  // The size is in world units here, so the canvas covers x 0.5..1.5 and y -0.5..0.5 once it is
  // moved to x = 1.
  canvas->AddComponent<RectTransform>()->sizeDelta = {1, 1};
  canvas->transform().setPosition({1, 0, 0});
  int clicks = 0;
  // The top-right quarter of the canvas's rect.
  Button* button = MakeButton(canvas, "sign", {0, 0}, {0.5f, 0.5f}, &clicks);
  // MakeButton leaves the pivot at (0, 0). With both anchors in the middle, the button's
  // bottom-left corner sits at the canvas's centre and it covers world x 1..1.5, y 0..0.5.
  button->gameObject()->GetComponent<RectTransform>()->anchorMin = {0.5f, 0.5f};
  button->gameObject()->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
  // World (1.25, 0.25) is screen (325, 125).
  EXPECT_EQ(ui().RaycastTop({325, 125}), button->graphic());
  // This is world (0.75, -0.25), inside the canvas's rect but in the quarter without a graphic, so
  // the canvas itself is not a hit.
  EXPECT_EQ(ui().RaycastTop({275, 175}), nullptr);
  ui().SimulateClick({325, 125});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng
