// Clip events: once per passing of the playhead, delivered by method name to
// the animator's own object, and safe against handlers that pull the world
// out from under the animation step.
#include "anim_test_support.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

using ClipEventsTest = AnimatorTest;

TEST_F(ClipEventsTest, EachPassingFiresOnceEvenWhenOneLongFrameLoopsSeveralTimes) {
  Animator* a = MakeAnimated("loop", OneClip(R"({"length": 0.1, "loop": true, "events": [
      {"time": 0, "method": "Say", "string": "start"},
      {"time": 0.04, "method": "Say", "string": "mid"},
      {"time": 0.1, "method": "Say", "string": "end"}]})"));
  a->updateMode = AnimatorUpdateMode::Unscaled;  // real frame time, no per-frame cap
  Frames(1);
  EXPECT_THAT(calls(), ElementsAre("loop:Say start"));

  AnimEventRecorder::Calls().clear();
  engine().RunFrame(0.25f);  // passes 0.04 0.1 | 0.14 0.2 | 0.24
  EXPECT_THAT(calls(), ElementsAre("loop:Say mid", "loop:Say end", "loop:Say start", "loop:Say mid",
                                   "loop:Say end", "loop:Say start", "loop:Say mid"));

  AnimEventRecorder::Calls().clear();
  engine().RunFrame(0.01f);  // 0.25 -> 0.26: nothing in between
  EXPECT_TRUE(calls().empty());
  engine().RunFrame(0.05f);  // 0.26 -> 0.31 passes the end of the third pass
  EXPECT_THAT(calls(), ElementsAre("loop:Say end", "loop:Say start"));
}

TEST_F(ClipEventsTest, EventAtTheEndOfAClipThatDoesNotLoopFiresOnceAndTheClipHolds) {
  Animator* a = MakeAnimated("once", OneClip(R"({"length": 0.2, "events": [
      {"time": 0.2, "method": "Count", "int": 7}],
      "curves": [{"property": "position.x", "keys": [[0, 0], [0.2, 5]]}]})"));
  Frames(1);
  EXPECT_TRUE(calls().empty());
  engine().RunFrame(0.3f);
  EXPECT_THAT(calls(), ElementsAre("once:Count 7"));
  Frames(30);
  EXPECT_THAT(calls(), ElementsAre("once:Count 7"));
  EXPECT_FLOAT_EQ(a->transform().localPosition().x, 5.0f);  // clamped at the last key
  EXPECT_GT(a->normalizedTime(), 1.0f);                      // but time keeps counting
}

TEST_F(ClipEventsTest, EventsAtZeroFireWhenAStateIsEnteredByATransition) {
  Animator* a = MakeAnimated("enter", R"({
    "parameters": [{"name": "go", "type": "trigger"}],
    "states": [
      {"name": "A", "clip": {"length": 1, "loop": true, "events": [{"time": 0, "method": "Say", "string": "A"}]}},
      {"name": "B", "clip": {"length": 1, "events": [{"time": 0, "method": "Say", "string": "B"}]}}],
    "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "go"}]}]})");
  Frames(5);
  a->SetTrigger("go");
  Frames(1);
  EXPECT_THAT(calls(), ElementsAre("enter:Say A", "enter:Say B"));
  EXPECT_EQ(a->currentStateName(), "B");
}

TEST_F(ClipEventsTest, MissingReceiverWarnsOnceNamingMethodAndObject) {
  MakeAnimated("lonely", OneClip(R"({"length": 0.1, "loop": true, "events": [{"time": 0.05, "method": "Nobody"}]})"));
  Frames(30);  // half a second: five passings
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "clip event 'Nobody' on object 'lonely' has no receiver"));
  int warnings = 0;
  for (const auto& line : log.lines())
    if (line.text.find("'Nobody'") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ClipEventsTest, AThrowingHandlerIsLoggedAndLaterEventsStillArrive) {
  MakeAnimated("fragile", OneClip(R"({"length": 1, "events": [
      {"time": 0.05, "method": "Throw"}, {"time": 0.05, "method": "Hit"}]})"));
  Frames(10);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "handler failed"));
  EXPECT_THAT(calls(), ElementsAre("fragile:Hit"));
}

TEST_F(ClipEventsTest, EveryComponentThatRegisteredTheMethodReceivesIt) {
  Animator* a = MakeAnimated("pair", OneClip(R"({"length": 1, "events": [{"time": 0, "method": "Hit"}]})"));
  a->gameObject()->AddComponent<AnimEventRecorder>();
  Frames(1);
  EXPECT_THAT(calls(), ElementsAre("pair:Hit", "pair:Hit"));
}

TEST_F(ClipEventsTest, ObjectArgumentIsAChildPathOrTheObjectItself) {
  Animator* a = MakeAnimated("parent", OneClip(R"({"length": 1, "events": [
      {"time": 0, "method": "Grab", "object": "kid"},
      {"time": 0, "method": "Grab", "object": "."},
      {"time": 0, "method": "Grab", "object": "missing"}]})"));
  CreateObject("kid", a->gameObject());
  Frames(1);
  EXPECT_THAT(calls(), ElementsAre("parent:Grab kid", "parent:Grab parent", "parent:Grab null"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'missing' finds no object"));
}

// A handler on the first animator deactivates its own object, deactivates the
// next animator's object, destroys a third and activates a fourth, all while
// the animation step is walking its list.
TEST_F(ClipEventsTest, HandlerThatRearrangesTheWorldMidStepIsSafe) {
  const std::string ticking = OneClip(R"({"length": 1, "loop": true, "events": [{"time": 0.05, "method": "Hit"}]})");
  Animator* first = MakeAnimated("first", OneClip(R"({"length": 1, "loop": true, "events": [
      {"time": 0.05, "method": "Boom"}, {"time": 0.05, "method": "Hit"}]})"));
  Animator* second = MakeAnimated("second", ticking);
  Animator* third = MakeAnimated("third", ticking);
  GameObject* fourth = CreateObject("fourth");
  fourth->SetActive(false);
  fourth->AddComponent<AnimEventRecorder>();
  fourth->AddComponent<Animator>()->setController(AnimatorController::FromJsonText("fourth", ticking));

  GameObject* firstObject = first->gameObject();
  GameObject* secondObject = second->gameObject();
  GameObject* thirdObject = third->gameObject();
  firstObject->GetComponent<AnimEventRecorder>()->onBoom = [=] {
    firstObject->SetActive(false);
    secondObject->SetActive(false);
    Destroy(thirdObject);
    fourth->SetActive(true);
  };
  Frames(10);
  // Nothing after Boom on the deactivated first object, nothing from the
  // deactivated or destroyed ones; the newly active fourth starts its clip
  // on the next step and reaches its event a few frames later.
  EXPECT_THAT(calls(), ElementsAre("first:Boom", "fourth:Hit"));
  EXPECT_EQ(engine().GetSystem<AnimationSystem>().animatorCount(), 1u);
  EXPECT_EQ(first->currentStateName(), "S");
  EXPECT_EQ(first->normalizedTime(), 0.0f);  // reset by the deactivation
}

}  // namespace
}  // namespace eng::test
