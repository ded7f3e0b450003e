// Animator playback: time modes, Play, triggers and transitions, curves that
// write only their own channels, and the reset on deactivation.
#include "anim_test_support.h"
#include "engine/ui/canvas_group.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

// --- Clocks -------------------------------------------------------------------

struct ClockCase {
  // Doubles as the test name suffix, so it must be unique within the suite and made of letters,
  // digits or underscores, as gtest requires.
  const char* name;
  AnimatorUpdateMode mode;
  // Set globally through Time, unlike animatorSpeed, which belongs to the one animator. Scaled
  // mode multiplies both into the frame time; unscaled mode leaves this one out.
  float timeScale;
  float animatorSpeed;
  float expectedNormalizedTime;  // after half a second of frames, clip of 1 s
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class AnimatorClock : public AnimatorTest, public ::testing::WithParamInterface<ClockCase> {};

// The state's own speed is 1 and the clip lasts one second, so the expected value is simply half a
// second times the factors that apply in the given mode.
TEST_P(AnimatorClock, AdvancesByItsOwnClockTimesSpeed) {
  const ClockCase& c = GetParam();
  Animator* a = MakeAnimated("clock", R"({"states": [{"name": "S", "speed": 1, "clip": {"length": 1, "loop": true,
      "events": [{"time": 0.2, "method": "Hit"}]}}]})");
  a->updateMode = c.mode;
  a->speed = c.animatorSpeed;
  Time::setTimeScale(c.timeScale);
  Frames(1);   // enters the state at time 0
  Frames(30);  // then half a second of real time
  EXPECT_NEAR(a->normalizedTime(), c.expectedNormalizedTime, 1e-3f);
  // The event at 0.2 doubles as a check that a held clock fires nothing. At double speed the
  // playhead ends at 1.0, short of the second passing at 1.2, so one call is still right.
  EXPECT_EQ(calls().size(), c.expectedNormalizedTime >= 0.2f ? 1u : 0u);
}

// ScaledAtHalfTime gives 0.5 * 0.5 = 0.25. SpeedDoubles expects 1.0 although the clip loops,
// because normalizedTime keeps counting across loops instead of wrapping to 0. A negative speed
// holds the clip at the start; it does not play backwards.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorClock,
    ::testing::Values(ClockCase{"ScaledRuns", AnimatorUpdateMode::Scaled, 1, 1, 0.5f},
                      ClockCase{"ScaledFrozenAtTimeScaleZero", AnimatorUpdateMode::Scaled, 0, 1, 0},
                      ClockCase{"ScaledAtHalfTime", AnimatorUpdateMode::Scaled, 0.5f, 1, 0.25f},
                      ClockCase{"UnscaledRunsAtTimeScaleZero", AnimatorUpdateMode::Unscaled, 0, 1, 0.5f},
                      ClockCase{"SpeedDoubles", AnimatorUpdateMode::Scaled, 1, 2, 1.0f},
                      ClockCase{"SpeedZeroHolds", AnimatorUpdateMode::Scaled, 1, 0, 0},
                      ClockCase{"NegativeSpeedHolds", AnimatorUpdateMode::Scaled, 1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, StateSpeedScalesPlayback) {
  Animator* a = MakeAnimated("slow", R"({"states": [{"name": "S", "speed": 0.5, "clip": {"length": 1}}]})");
  // One frame to enter the state and 30 to advance it: 0.5 s at state speed 0.5 gives 0.25 of the
  // one-second clip.
  Frames(31);
  EXPECT_NEAR(a->normalizedTime(), 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
  Animator* a = MakeAnimated("off", OneClip(R"({"length": 1, "events": [{"time": 0, "method": "Hit"}]})"));
  // The event sits at time 0, so a single evaluation would have fired it. The empty call list
  // after ten frames shows that the state was not even entered.
  a->setEnabled(false);
  Frames(10);
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(a->isInitialized());
  a->setEnabled(true);
  // Enabling initializes the animator at once, without waiting for a frame; the event at 0 still
  // comes only with the next animation step.
  EXPECT_TRUE(a->isInitialized());
  Frames(1);
  EXPECT_THAT(calls(), ElementsAre("off:Hit"));
}

// --- Play -----------------------------------------------------------------------

TEST_F(AnimatorTest, PlayRestartsTheCurrentStateAndTheLastCallOfAFrameWins) {
  Animator* a = MakeAnimated("play", R"({"states": [
      {"name": "Run", "clip": {"length": 1, "loop": true, "events": [{"time": 0, "method": "Say", "string": "run"}]}},
      {"name": "Other", "clip": {"length": 1, "events": [{"time": 0, "method": "Say", "string": "other"}]}}]})");
  // One frame enters Run at time 0 and ten advance it, hence 10/60 in the check below.
  Frames(11);
  EXPECT_NEAR(a->normalizedTime(), 10.0f / 60.0f, 1e-4f);
  // Play only records a request that the next step carries out. The second call replaces the
  // first, so Other is never entered and its event at 0 does not appear among the calls.
  a->Play("Other");
  a->Play("Run");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
  // The step that carries out Play evaluates the state at time 0 without advancing it, so the
  // comparison can be exact. Run was already current, yet it starts over and fires its event at 0
  // a second time.
  EXPECT_EQ(a->normalizedTime(), 0.0f);
  EXPECT_THAT(calls(), ElementsAre("play:Say run", "play:Say run"));
  Frames(1);
  EXPECT_GT(a->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, PlayBeforeTheFirstEvaluationSkipsTheDefaultState) {
  Animator* a = MakeAnimated("direct", R"({"states": [
      {"name": "Idle", "clip": {"length": 1, "events": [{"time": 0, "method": "Say", "string": "idle"}]}},
      {"name": "Wave", "clip": {"length": 1, "events": [{"time": 0, "method": "Say", "string": "wave"}]}}]})");
  // Going inactive and back resets the animator, so the Play below meets one that has not entered
  // its default state yet. Both states have an event at 0, which would betray a brief visit to
  // Idle.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  a->Play("Wave");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Wave");
  EXPECT_THAT(calls(), ElementsAre("direct:Say wave"));
}

TEST_F(AnimatorTest, PlayOfAnUnknownStateWarnsAndChangesNothing) {
  Animator* a = MakeAnimated("lost", OneClip(R"({"length": 1})"));
  Frames(5);
  float before = a->normalizedTime();
  a->Play("Nowhere");
  Frames(1);
  // Time moving on from its earlier value shows that the bad request neither stopped nor restarted
  // the current state.
  EXPECT_GT(a->normalizedTime(), before);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no such state"));
}

// --- Parameters and transitions ----------------------------------------------------

constexpr const char* kJumper = R"({
  "parameters": [{"name": "jump", "type": "trigger"}, {"name": "speed", "type": "float"},
                 {"name": "lives", "type": "int", "default": 3}, {"name": "grounded", "type": "bool", "default": true}],
  "states": [
    {"name": "Idle", "clip": {"length": 1, "loop": true}},
    {"name": "Jump", "clip": {"length": 0.5, "events": [{"time": 0, "method": "Say", "string": "jump"}]}},
    {"name": "Run", "clip": {"length": 1, "loop": true}},
    {"name": "Dead", "clip": {"length": 1}}],
  "transitions": [
    {"from": "*", "to": "Dead", "conditions": [{"parameter": "lives", "less": 1}]},
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump"}]},
    {"from": "Run", "to": "Jump", "conditions": [{"parameter": "jump"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "greater": 0.1},
                                                 {"parameter": "grounded", "equals": true}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "speed", "less": 0.1}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1}]})";

TEST_F(AnimatorTest, TriggerIsConsumedByTheOneTransitionItFires) {
  Animator* a = MakeAnimated("cat", kJumper);
  // Lets Idle be entered first, so the next frame has only the trigger's transition to deal with.
  Frames(1);
  a->SetTrigger("jump");
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Jump");
  // GetBool on a trigger tells whether it is still pending; taking the transition has cleared it.
  EXPECT_FALSE(a->GetBool("jump"));
  // Ten frames are 0.167 s, a third of the 0.5 s Jump clip. That is above the 0.3 checked below
  // and still short of the exit time.
  Frames(10);
  EXPECT_THAT(calls(), ElementsAre("cat:Say jump"));  // entered once, not restarted
  EXPECT_GT(a->normalizedTime(), 0.3f);
}

TEST_F(AnimatorTest, TriggerWithoutAMatchingTransitionWaitsUntilOneTakesIt) {
  Animator* a = MakeAnimated("cat", kJumper);
  Frames(1);
  a->SetTrigger("jump");
  Frames(1);
  a->SetTrigger("jump");  // Jump has no jump transition: the trigger waits
  // Jump has played 20/60 = 0.33 s of its 0.5 s, so its only way out, the exit time, has not been
  // reached and the trigger is still pending.
  Frames(20);
  EXPECT_TRUE(a->GetBool("jump"));
  // Jump needs about 30 frames to end and 20 have passed, so the change to Idle and back into Jump
  // falls within these 15. The few frames left over cannot finish the second Jump.
  Frames(15);  // Jump ends at its exit time, back to Idle, which takes the trigger
  EXPECT_EQ(a->currentStateName(), "Jump");
  EXPECT_FALSE(a->GetBool("jump"));
  EXPECT_THAT(calls(), ElementsAre("cat:Say jump", "cat:Say jump"));

  a->SetTrigger("jump");
  a->ResetTrigger("jump");
  // More than enough frames for the running Jump to end. Had ResetTrigger left the trigger
  // pending, Idle would have gone straight into a third Jump.
  Frames(40);
  EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnFloatsIntsAndBoolsAllHaveToHold) {
  Animator* a = MakeAnimated("cat", kJumper);
  a->SetBool("grounded", false);
  a->SetFloat("speed", 1);
  // The speed condition alone holds, since 1 is greater than 0.1, but a transition needs all its
  // conditions, and grounded is false.
  Frames(3);
  EXPECT_EQ(a->currentStateName(), "Idle");  // not grounded
  a->SetBool("grounded", true);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
  a->SetFloat("speed", 0);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Idle");
  // The any-state transition asks for lives below 1. Unlike a trigger, an int is not used up by
  // the transition, so the condition stays true while Dead is playing.
  a->SetInteger("lives", 0);
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Dead");
  float t = a->normalizedTime();
  Frames(5);  // the any-state transition does not keep restarting Dead
  EXPECT_GT(a->normalizedTime(), t);
  EXPECT_EQ(a->GetInteger("lives"), 0);
}

// Three bad calls give two warnings: the repeated SetBool is reported once, and SetFloat has a
// different fault. The value is not converted to the parameter's type either, so speed keeps its
// 0.
TEST_F(AnimatorTest, WrongParameterNameOrTypeWarnsOnceAndIsIgnored) {
  Animator* a = MakeAnimated("cat", kJumper);
  a->SetBool("speed", true);
  a->SetBool("speed", true);
  a->SetFloat("nope", 1);
  EXPECT_EQ(a->GetFloat("speed"), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetBool('speed'): the parameter is a float"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no such parameter"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// --- Deactivation and controllers ------------------------------------------------------

TEST_F(AnimatorTest, DeactivationResetsStateAndParametersButKeepsWhatIsSetWhileInactive) {
  Animator* a = MakeAnimated("cat", kJumper);
  a->SetFloat("speed", 1);
  a->SetInteger("lives", 2);
  Frames(3);
  ASSERT_EQ(a->currentStateName(), "Run");

  // The reset happens on deactivation itself, since the checks below run before the object is
  // active again. Parameters return to the defaults in the controller, so lives goes back to 3 and
  // not to 0.
  a->gameObject()->SetActive(false);
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(a->GetFloat("speed"), 0.0f);
  EXPECT_EQ(a->GetInteger("lives"), 3);
  EXPECT_FALSE(a->isInitialized());

  // Set after the reset, so it must survive activation. If activation reset the parameters as
  // well, this trigger would be lost.
  a->SetTrigger("jump");  // while inactive
  a->gameObject()->SetActive(true);
  // One frame is enough: the first step after activation starts from the default state and already
  // takes a transition whose conditions hold.
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Jump");

  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  a->SetFloat("speed", 1);  // right after activation
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Run");
}

TEST_F(AnimatorTest, RebindReturnsToTheDefaultState) {
  Animator* a = MakeAnimated("cat", kJumper);
  a->SetFloat("speed", 1);
  Frames(3);
  // Restores the parameters along with the state. If speed had stayed at 1, the frames below would
  // lead from Idle back to Run.
  a->Rebind();
  EXPECT_EQ(a->currentStateName(), "Idle");
  EXPECT_EQ(a->GetFloat("speed"), 0.0f);
  Frames(3);
  EXPECT_EQ(a->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, SwappedControllerStartsOverAndSurvivesDeactivation) {
  Animator* a = MakeAnimated("cat", kJumper);
  Frames(3);
  auto other = AnimatorController::FromJsonText("other", R"({"states": [
      {"name": "Swim", "clip": {"length": 1, "events": [{"time": 0, "method": "Say", "string": "swim"}]}}]})");
  // The parameter set changes at once, before any frame, as the check for the old trigger shows.
  // Swim itself is entered by the next step.
  a->setController(other);
  EXPECT_FALSE(a->HasParameter("jump"));
  Frames(1);
  EXPECT_EQ(a->currentStateName(), "Swim");
  // Deactivation rewinds playback but keeps the swapped controller instead of going back to the
  // first one. The second "swim" call comes from entering the state again.
  a->gameObject()->SetActive(false);
  a->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(a->controller(), other);
  EXPECT_THAT(calls(), ElementsAre("cat:Say swim", "cat:Say swim"));

  // Without a controller the state name is empty and the animator counts as uninitialized, but the
  // component stays usable and its steps do nothing.
  a->setController(nullptr);
  EXPECT_FALSE(a->isInitialized());
  EXPECT_EQ(a->currentStateName(), "");
  Frames(2);  // nothing to play, nothing to say
  EXPECT_EQ(calls().size(), 2u);
}

// --- Curves ------------------------------------------------------------------------

TEST_F(AnimatorTest, CurvesWriteOnlyTheChannelsTheyAnimate) {
  Animator* a = MakeAnimated("bob", OneClip(R"({"length": 1, "loop": true, "curves": [
      {"property": "position.y", "keys": [[0, 0], [1, 2]]},
      {"property": "alpha", "keys": [[0, 1], [1, 0]]},
      {"property": "sprite", "keys": [[0, "a"], [0.4, "b"]]},
      {"property": "active", "path": "dust", "keys": [[0, false], [0.25, true]]}]})"));
  GameObject* o = a->gameObject();
  // The visual and the child are added after the controller is set but before the first frame, and
  // the curves still find them.
  auto* visual = o->AddComponent<AnimTestVisual>();
  GameObject* dust = CreateObject("dust", o);
  // Start values differ from what the curves write, so a curve that touched a channel it does not
  // own would show. Only y is animated: the first frame turns 9 into 0 and leaves 3 and 1 alone.
  o->transform().setLocalPosition({3, 9, 1});
  o->transform().setLocalScale({-1, 1, 1});  // facing left, set by game code
  o->transform().setLocalRotation(30);

  Frames(1);
  EXPECT_EQ(o->transform().localPosition(), Vec3(3, 0, 1));
  EXPECT_FALSE(dust->activeSelf());
  // At 0.5 s y lies halfway from 0 to 2, alpha halfway from 1 to 0, and both the sprite key at 0.4
  // and the active key at 0.25 have been passed.
  Frames(30);  // half way
  Vec3 p = o->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_NEAR(p.y, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(p.z, 1);
  EXPECT_EQ(o->transform().localScale(), Vec3(-1, 1, 1));
  EXPECT_FLOAT_EQ(o->transform().localRotation(), 30);
  // The alpha curve writes only the fourth channel; red, green and blue keep the values the visual
  // started with.
  EXPECT_FLOAT_EQ(visual->color.r, 0.2f);
  EXPECT_FLOAT_EQ(visual->color.g, 0.4f);
  EXPECT_FLOAT_EQ(visual->color.b, 0.6f);
  EXPECT_NEAR(visual->color.a, 0.5f, 1e-3f);
  EXPECT_TRUE(dust->activeSelf());
  EXPECT_THAT(visual->sprites, ElementsAre("a", "b"));  // written when the key changes, not every frame

  o->transform().setLocalPosition({-4, 0, 1});  // code moves x while the clip runs
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, -4);
}

TEST_F(AnimatorTest, VectorAndColourCurvesWriteTheComponentsTheyGive) {
  // Scale is given two components and colour three, so z and alpha must keep what game code set: 5
  // and 0.25.
  Animator* a = MakeAnimated("squash", OneClip(R"({"length": 1, "curves": [
      {"property": "scale", "keys": [[0, [2, 3]]]},
      {"property": "color", "interpolation": "step", "keys": [[0, "#ff0000"], [0.5, [0, 1, 0]]]}]})"));
  GameObject* o = a->gameObject();
  auto* visual = o->AddComponent<AnimTestVisual>();
  visual->color.a = 0.25f;
  o->transform().setLocalScale({1, 1, 5});
  // Time is now 19/60 = 0.32, before the second colour key. Step interpolation holds pure red
  // until 0.5, where linear keys would already show a mix; 20 more frames reach 0.65 and pure
  // green.
  Frames(20);
  EXPECT_EQ(o->transform().localScale(), Vec3(2, 3, 5));
  EXPECT_EQ(visual->color, (Color{1, 0, 0, 0.25f}));
  Frames(20);
  EXPECT_EQ(visual->color, (Color{0, 1, 0, 0.25f}));
}

// A curve without a target is not a mistake to report, in contrast to a clip event without a
// receiver, which does warn.
TEST_F(AnimatorTest, ColourCurveOnAnObjectWithoutAVisualIsSkippedSilently) {
  MakeAnimated("plain", OneClip(R"({"length": 1, "curves": [{"property": "alpha", "keys": [[0, 0]]},
      {"property": "sprite", "keys": [[0, "x"]]}]})"));
  Frames(5);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(AnimatorTest, AnAlphaCurveOnACanvasGroupFadesItWithoutTouchingItsSwitches) {
  Animator* a = MakeAnimated("panel", R"({"states": [{"name": "S", "clip": {"length": 1, "curves": [
      {"property": "color", "path": "group", "keys": [[0, [0.2, 0.2, 0.2, 0]], [1, [0.2, 0.2, 0.2, 1]]]}]}}]})");
  a->updateMode = AnimatorUpdateMode::Unscaled;
  auto* group = CreateObject("group", a->gameObject())->AddComponent<CanvasGroup>();
  // One switch is turned off and the other left on, so a fade that forced both to the same value
  // would be caught whichever way it set them.
  group->blocksRaycasts = false;
  Time::setTimeScale(0);  // a paused game: the unscaled fade still runs
  Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // Half a second of real time takes the fourth component from 0 to 0.5; that component is the one
  // that arrives as the group's alpha.
  Frames(30);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-3f);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_TRUE(group->interactable);
}

}  // namespace
}  // namespace eng::test
