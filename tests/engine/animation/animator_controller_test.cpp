// Controller assets: loading by name into scene fields, caching, the format
// errors a content author will hit, and the shipped demo scene.
#include "anim_test_support.h"

#include "engine/core/scene_loader.h"

namespace eng::test {
namespace {

// Controller texts are registered through static calls, not on the fixture, so they are cleared
// before the base class tears down. Otherwise a text registered by one test could still be found
// by name in the next.
class AnimatorControllerTest : public AnimatorTest {
 protected:
  void TearDown() override {
    AnimatorController::ClearRegisteredTexts();
    AnimatorTest::TearDown();
  }
};

// The clip is one second long, so normalizedTime reads directly as seconds of playback. Its event
// needs a receiver, which is why the scene below puts an AnimEventRecorder next to the Animator.
constexpr const char* kWalker = R"({"states": [{"name": "Walk", "clip": {"length": 1, "loop": true,
    "events": [{"time": 0, "method": "Hit"}]}}]})";

TEST_F(AnimatorControllerTest, SceneFieldsNameTheControllerAndLoadsShareOneInstance) {
  AnimatorController::RegisterText("anim_test_walker", kWalker);
  SceneLoader::RegisterSceneText("anim_test_scene", R"({"objects": [{"name": "walker", "components": [
      {"type": "AnimEventRecorder"},
      {"type": "Animator", "controller": "anim_test_walker", "updateMode": "unscaled", "speed": 2}]}]})");
  ASSERT_NE(LoadScene("anim_test_scene"), nullptr);
  auto* a = Find("walker")->GetComponent<Animator>();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->controller(), nullptr);
  EXPECT_EQ(a->controller()->name(), "anim_test_walker");
  EXPECT_EQ(a->updateMode, AnimatorUpdateMode::Unscaled);
  EXPECT_FLOAT_EQ(a->speed, 2);
  // Pointer equality is the point here: loading by name again returns the instance the scene field
  // already holds, not a second parse of the same text.
  EXPECT_EQ(AnimatorController::Load("anim_test_walker"), a->controller());
  EXPECT_TRUE(a->isInitialized());

  // The first frame enters the state at time 0 and the other ten advance it. At 1/60 s per frame
  // and speed 2 that is 10 * 2 / 60 = 0.33, well away from the start before the copy is made.
  Frames(11);
  GameObject* copy = Instantiate(a->gameObject());
  auto* copied = copy->GetComponent<Animator>();
  EXPECT_EQ(copied->controller(), a->controller());
  EXPECT_FLOAT_EQ(copied->speed, 2);
  // The original reaches 11 * 2 / 60 = 0.37 in this frame, while the copy only enters its state.
  // Exactly 0 therefore shows that the serialized fields were cloned but the playhead was not.
  Frames(1);
  EXPECT_EQ(copied->normalizedTime(), 0.0f);  // its own playback, from the start
  EXPECT_GT(a->normalizedTime(), 0.3f);
}

// A bad controller name fails the whole load with a null scene instead of leaving an Animator with
// nothing to play, and the log carries the name the author has to correct.
TEST_F(AnimatorControllerTest, UnknownControllerFailsTheSceneNamingTheAsset) {
  SceneLoader::RegisterSceneText("anim_test_bad_scene", R"({"objects": [{"name": "x", "components": [
      {"type": "Animator", "controller": "anim_test_no_such"}]}]})");
  EXPECT_EQ(LoadScene("anim_test_bad_scene"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "anim_test_no_such"));
}

// The two failures have different messages: a well-formed name without a readable file, and a name
// that tries to climb out of its folder, which is refused as a name.
TEST_F(AnimatorControllerTest, UnreadableOrUnsafeNamesAreErrors) {
  EXPECT_EQ(AnimatorController::Load("anim_test_missing_file"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
  EXPECT_EQ(AnimatorController::Load("../scenes/empty"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a valid asset name"));
}

TEST_F(AnimatorControllerTest, ShippedDemoSceneDeliversItsClipEvents) {
  ASSERT_NE(LoadScene("anim_demo"), nullptr);
  // At 1/60 s per frame this is two seconds, long enough for both logged events. An event without
  // a receiver logs a warning, so the zero count below also shows that the events passed in that
  // time were received.
  Frames(120);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "clip event: bob start"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "clip event: wave done"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

struct FormatCase {
  const char* text;
  const char* fragment;  // expected in the error, after the controller's name
};

// Found by gtest through argument-dependent lookup. Without it a failing case would be printed as
// the raw bytes of two pointers.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.fragment; }

// Built on the plain engine fixture because the cases only parse text; no animated object or event
// recorder is involved.
class ControllerFormatErrors : public EngineTest, public ::testing::WithParamInterface<FormatCase> {};

// The message has to reach the caller through the out parameter and the log as well. The prefix
// with the controller's name is checked once here, so the cases list only what follows it.
TEST_P(ControllerFormatErrors, NameThePathOfTheBadValue) {
  std::string error;
  EXPECT_EQ(AnimatorController::FromJsonText("broken", GetParam().text, &error), nullptr);
  EXPECT_THAT(error, ::testing::HasSubstr("animator controller 'broken': "));
  EXPECT_THAT(error, ::testing::HasSubstr(GetParam().fragment));
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().fragment));
}

// Works by joining adjacent string literals, so the argument must itself be a literal, not a
// variable. Passing {"loop": true} as a raw string yields {"states": [{"name": "A", "clip":
// {"loop": true}}]}.
#define ONE_STATE(clip) R"({"states": [{"name": "A", "clip": )" clip "}]}"

// Indices in the expected paths count from 0, and an ordering fault is pinned on the later
// element: keys at 0.5 and then 0.2 blame keys[1]. Fragments are matched as substrings, so one may
// start in the middle of a path. Keep each text valid apart from its one fault, or another error
// may be reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerFormatErrors,
    ::testing::Values(
        FormatCase{"{nope", "not valid JSON"},
        FormatCase{"{}", "missing 'states'"},
        FormatCase{R"({"states": []})", "at least one state"},
        FormatCase{R"({"states": [{"name": "A", "sped": 2}]})", "states[0]: unknown key 'sped'"},
        FormatCase{R"({"states": [{"name": "A"}, {"name": "A"}]})", "duplicate state 'A'"},
        FormatCase{R"({"states": [{"name": "A", "clip": "nope"}]})", "states[0].clip: no clip 'nope'"},
        FormatCase{R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: unknown state 'B'"},
        FormatCase{ONE_STATE(R"({"length": 1, "curves": [{"property": "wobble", "keys": [[0, 1]]}]})"),
                   "states[0].clip.curves[0].property: unknown property 'wobble'"},
        FormatCase{ONE_STATE(R"({"length": 1, "curves": [{"property": "rotation", "keys": [[0.5, 1], [0.2, 0]]}]})"),
                   "curves[0].keys[1]: keys must be in time order"},
        FormatCase{ONE_STATE(R"({"length": 1, "curves": [{"property": "active", "keys": [[0, true]]}]})"),
                   "needs the path of a child"},
        FormatCase{ONE_STATE(R"({"length": 1, "curves": [{"property": "scale", "keys": [[0, [1, 1]], [1, [1, 1, 1]]]}]})"),
                   "same number of components"},
        FormatCase{ONE_STATE(R"({"length": 1, "events": [{"time": 2, "method": "X"}]})"),
                   "states[0].clip.events[0]: event time must lie between 0 and the clip length"},
        FormatCase{ONE_STATE(R"({"length": 1, "events": [{"time": 0, "method": "X", "int": 1, "string": "s"}]})"),
                   "at most one argument"},
        FormatCase{ONE_STATE(R"({"loop": true})"), "needs a length greater than 0"},
        FormatCase{ONE_STATE(R"({"length": -1})"), "clip.length: a clip length must be greater than 0"},
        FormatCase{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
                   "transitions[0].to: unknown state 'B'"},
        FormatCase{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                   "needs conditions or an exitTime"},
        FormatCase{R"({"parameters": [{"name": "v", "type": "float"}], "states": [{"name": "A"}],
                       "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "v"}]}]})",
                   "needs equals, notEquals, greater or less"},
        FormatCase{R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}],
                       "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "t", "equals": true}]}]})",
                   "only names the trigger"},
        FormatCase{R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
                       "transitions": [{"from": "*", "to": "A", "conditions": [{"parameter": "n", "less": 0.5}]}]})",
                   "conditions[0].less: expected a whole number"},
        FormatCase{R"({"parameters": [{"name": "x", "type": "colour"}], "states": [{"name": "A"}]})",
                   "parameters[0].type: unknown parameter type 'colour'"}));

}  // namespace
}  // namespace eng::test
