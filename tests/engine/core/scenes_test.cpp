/*
 * Checks how scenes and templates are built from JSON text and how loads and unloads play out over
 * frames. Texts are registered under a name, then loaded, built or instantiated by that name, and
 * the resulting objects are looked up and compared. Synchronous loads give a result at once, while
 * asynchronous ones return an operation whose progress moves only as frames run. A failed load
 * yields null or a failed operation, with the reason in the captured log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_probe.h"
#include "engine/animation/animator_controller.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

class ScenesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
    // Each scene holds one object named after it, so finding that object tells whether the scene
    // is loaded.
    SceneLoader::RegisterSceneText("one", R"({"objects": [{"name": "in_one"}]})");
    SceneLoader::RegisterSceneText("two", R"({"objects": [{"name": "in_two"}]})");
  }
};

TEST_F(ScenesTest, AsyncLoadProgressesOverFramesAndHeldActivationStopsAtNinetyPercent) {
  LoadScene("one");
  auto op = LoadSceneAsync("two", LoadSceneMode::Single);
  // Must be set before the frames below run, or the load would activate by itself.
  op->setAllowSceneActivation(false);
  EXPECT_EQ(op->progress(), 0.0f);
  Frames(1);
  EXPECT_FALSE(op->isDone());
  Frames(10);
  // Loading has gone as far as it can without activation: progress rests at 0.9 and the old scene
  // stays active.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(GetActiveScene()->name(), "one");
  bool completed = false;
  // Registered while the operation is held, so the callback can fire only through the activation
  // that follows.
  op->OnCompleted([&] { completed = true; });
  op->setAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(GetActiveScene()->name(), "two");
  // A Single load replaces what was loaded, so "one" is gone as soon as "two" is active.
  EXPECT_EQ(GetSceneByName("one"), nullptr);
}

TEST_F(ScenesTest, UnloadingTheActiveSceneActivatesTheEarliestLoadedOne) {
  LoadScene("one");
  LoadScene("two", LoadSceneMode::Additive);
  // An additive load is not relied on to change the active scene; "two" is made active explicitly
  // so that its unload has to pick a successor.
  SetActiveScene("two");
  auto op = UnloadSceneAsync("two");
  Frames(2);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(GetActiveScene()->name(), "one");
  EXPECT_EQ(Find("in_two"), nullptr);
}

TEST_F(ScenesTest, UnloadAndReloadOfTheSameSceneInOneSwitch) {
  LoadScene("one");
  LoadScene("two", LoadSceneMode::Additive);
  // Both operations are requested before any frame runs and concern the same name. The unload must
  // take the old instance and leave the new one, or the count below would not be 2 or "in_two"
  // would be missing.
  auto unload = UnloadSceneAsync("two");
  auto load = LoadSceneAsync("two", LoadSceneMode::Additive);
  Frames(6);
  EXPECT_TRUE(unload->isDone());
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(LoadedScenes().size(), 2u);
  EXPECT_NE(Find("in_two"), nullptr);
}

TEST_F(ScenesTest, UnknownSceneFailsWithAClearMessage) {
  EXPECT_EQ(LoadScene("no_such_scene"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown scene 'no_such_scene'"));
  auto op = LoadSceneAsync("../etc/passwd");
  Frames(3);
  // A failed operation still counts as done, so code waiting on isDone() does not wait for ever;
  // failed() tells the two outcomes apart.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
}

// One malformed scene: its JSON text and a piece of the error message that the load has to log.
struct LoaderErrorCase {
  const char* text;
  const char* fragment;
};

class LoaderErrors : public EngineTest, public ::testing::WithParamInterface<LoaderErrorCase> {};

// Each case must name the scene as well as the faulty spot. The text is streamed into the failure
// message because the cases share one test body.
TEST_P(LoaderErrors, NameTheFileAndTheObject) {
  SceneLoader::RegisterSceneText("bad", GetParam().text);
  EXPECT_EQ(LoadScene("bad"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scene 'bad'")) << GetParam().text;
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().fragment)) << GetParam().text;
}

// The cases cover an unknown component type, an unknown field, a reference to nothing, a value of
// the wrong type and JSON that breaks off. The third puts the fault in a child, so its message
// must give the path 'a/b' and not just the name 'b'.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(
        LoaderErrorCase{R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
                        "object 'a': unknown component type 'Nope'"},
        LoaderErrorCase{R"({"objects": [{"name": "a", "components": [{"type": "CoreProbe", "speed": 1}]}]})",
                        "unknown field 'speed' of CoreProbe"},
        LoaderErrorCase{R"({"objects": [{"name": "a", "children": [{"name": "b", "components":
                           [{"type": "CoreProbe", "other": {"ref": "a/zzz"}}]}]}]})",
                        "object 'a/b': broken reference 'a/zzz'"},
        LoaderErrorCase{R"({"objects": [{"name": "a", "components": [{"type": "CoreProbe", "label": 3}]}]})",
                        "expected a string"},
        LoaderErrorCase{R"({"objects": [ {"name": )", "parse error"}));

// "b/c" is a path from the top of the scene and "#p" an id given in the file. Both point forward
// to objects listed after a, so they can't be resolved while a itself is being read. The id names
// an object, but otherProbe receives the CoreProbe on it.
TEST_F(ScenesTest, ReferencesResolveByPathAndId) {
  SceneLoader::RegisterSceneText("refs", R"({"objects": [
    {"name": "a", "components": [{"type": "CoreProbe", "other": {"ref": "b/c"}, "otherProbe": {"ref": "#p"}}]},
    {"name": "b", "children": [{"name": "c"}, {"name": "d", "id": "p", "components": [{"type": "CoreProbe"}]}]}
  ]})");
  ASSERT_NE(LoadScene("refs"), nullptr);
  auto* a = Find("a")->GetComponent<CoreProbe>();
  EXPECT_EQ(a->other.get(), Find("c"));
  EXPECT_EQ(a->otherProbe.get(), Find("d")->GetComponent<CoreProbe>());
}

// SendMessage and clip events drop a name no receiver takes without a word
// when it comes due, so the loader names each such call once, at load.
TEST_F(ScenesTest, CallsByNameThatTheirReceiverCannotTakeAreWarnedAboutAtLoad) {
  // The second event's method is misspelt on purpose; the first is valid and must stay silent.
  AnimatorController::RegisterText("probe_events", R"({"states": [{"name": "S", "clip": {"length": 1,
    "events": [{"time": 0, "method": "Ping"}, {"time": 0.5, "method": "Pnig"}]}}]})");
  SceneLoader::RegisterSceneText("calls", R"({"objects": [
    {"name": "probe", "components": [{"type": "CoreProbe"}, {"type": "Animator", "controller": "probe_events"}]},
    {"name": "plain"},
    {"name": "button", "components": [{"type": "Button", "onClickCalls": [
      {"target": {"ref": "probe"}, "method": "Ping"},
      {"target": {"ref": "probe"}, "method": "PingInt", "argument": "3"},
      {"target": {"ref": "plain"}, "method": "Ping"},
      {"target": {"ref": "probe"}, "method": "Pign"}]}]}
  ]})");
  // Building the scene is enough to get the warnings: no frame runs and no call comes due.
  auto roots = SceneLoader::BuildScene("calls");
  std::vector<std::string> warned;
  for (const auto& line : log.lines())
    if (line.level == LogLevel::Warning) warned.push_back(line.text);
  // Six calls are described, two in the clip and four on the button, and three of them are wrong.
  // The matcher demands exactly three warnings, so it also proves that the valid calls, including
  // PingInt with its text argument "3", raise none.
  EXPECT_THAT(warned, testing::UnorderedElementsAre(
                          testing::HasSubstr("object 'probe': Animator calls 'Pnig' on 'probe'"),
                          testing::HasSubstr("object 'button': Button calls 'Ping' on 'plain'"),
                          testing::HasSubstr("object 'button': Button calls 'Pign' on 'probe'")));
  // Controller texts are registered by a static call, not through the fixture, so the test drops
  // its own here.
  AnimatorController::ClearRegisteredTexts();
}

TEST_F(ScenesTest, TemplateCopiesPointInsideTheCopyAndOutsideReferencesStay) {
  SceneLoader::RegisterSceneText("host", R"({"objects": [{"name": "outside"}]})");
  SceneLoader::RegisterTemplateText("enemy", R"({"object": {"name": "enemy", "active": false,
    "components": [{"type": "CoreProbe", "label": "root", "other": {"ref": "enemy/eye"}}],
    "children": [{"name": "eye", "components": [{"type": "CoreProbe", "label": "eye"}]}]}})");
  LoadScene("host");
  GameObject* proto = GetTemplate("enemy");
  ASSERT_NE(proto, nullptr);
  proto->GetComponent<CoreProbe>();
  GameObject* outside = Find("outside");
  // An object of the scene used as original: an outside reference stays.
  GameObject* a = Instantiate(proto);
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->activeSelf());  // keeps the template's own flag
  auto* root = a->GetComponent<CoreProbe>();
  EXPECT_EQ(root->label, "root");
  // The template's reference to its eye has become a reference to the copy's own eye.
  EXPECT_EQ(root->other.get(), a->transform().Find("eye"));
  // Gives the copy a reference to something outside its own subtree, to be followed through the
  // second copy.
  root->otherProbe = outside->AddComponent<CoreProbe>();
  a->SetActive(true);
  // b is copied from a live object and placed under outside. References into a's subtree move to
  // b's, while the one to outside's probe is kept, even though outside is now b's parent.
  GameObject* b = Instantiate(a, outside);
  auto* broot = b->GetComponent<CoreProbe>();
  EXPECT_EQ(broot->other.get(), b->transform().Find("eye"));
  EXPECT_EQ(broot->otherProbe.get(), outside->GetComponent<CoreProbe>());
  EXPECT_EQ(b->parent(), outside);
  // One probe on outside, two in a and two in b make 5; the two in the template would make it 7.
  EXPECT_EQ(CountLive<CoreProbe>(), 5);  // the template's are not live
}

TEST_F(ScenesTest, TemplateInstanceInASceneFileTakesOverrides) {
  SceneLoader::RegisterTemplateText("box", R"({"object": {"name": "box", "tag": "box",
    "components": [{"type": "CoreProbe", "label": "plain"}]}})");
  SceneLoader::RegisterSceneText("level", R"({"objects": [
    {"template": "box", "name": "box_1", "position": [3, 4], "components": [{"type": "CoreProbe", "label": "first"}]},
    {"template": "box"}]})");
  // The second placement gives no name or components, so it shows the template's values, next to
  // the first, which overrides them.
  ASSERT_NE(LoadScene("level"), nullptr);
  GameObject* b1 = Find("box_1");
  ASSERT_NE(b1, nullptr);
  EXPECT_EQ(b1->tag(), "box");
  // Listing a component type the template already has changes that component; it does not add a
  // second one.
  EXPECT_EQ(b1->GetComponents<CoreProbe>().size(), 1u);
  EXPECT_EQ(b1->GetComponent<CoreProbe>()->label, "first");
  // Two numbers suffice for a position in the file; z is then 0.
  EXPECT_EQ(b1->transform().position(), Vec3(3, 4, 0));
  EXPECT_EQ(Find("box")->GetComponent<CoreProbe>()->label, "plain");
}

TEST_F(ScenesTest, TemplatePatchChangesObjectsInsideOnePlacement) {
  SceneLoader::RegisterTemplateText("arena", R"({"object": {"name": "arena", "children": [
    {"name": "holder", "children": [{"name": "boss", "active": false,
      "components": [{"type": "CoreProbe", "label": "boss"}]}]}]}})");
  // The patch reaches down to an object inside the instance by path. It gives that object an id
  // which the watcher uses, and refers to "gate", which lies outside the instance.
  SceneLoader::RegisterSceneText("level", R"({"objects": [
    {"name": "gate"},
    {"template": "arena", "name": "arena_1", "patch": [
      {"path": "holder/boss", "id": "boss_1", "active": true, "position": [2, 0],
       "components": [{"type": "CoreProbe", "other": {"ref": "gate"}},
                      {"type": "EarlyProbe", "label": "added"}],
       "children": [{"name": "eye"}]}]},
    {"template": "arena", "name": "arena_2"},
    {"name": "watcher", "components": [{"type": "CoreProbe", "label": "watcher", "other": {"ref": "#boss_1"}}]}]})");
  ASSERT_NE(LoadScene("level"), nullptr);
  // Looked up through the transform because the second boss is inactive, and the global Find skips
  // inactive objects.
  GameObject* boss1 = Find("arena_1")->transform().Find("holder/boss");
  GameObject* boss2 = Find("arena_2")->transform().Find("holder/boss");
  ASSERT_NE(boss1, nullptr);
  ASSERT_NE(boss2, nullptr);
  // The template's component is patched (its label kept); a type it lacks is added.
  ASSERT_EQ(boss1->GetComponents<CoreProbe>().size(), 2u);  // EarlyProbe is a CoreProbe too
  // The template's own component comes first, ahead of the one the patch added.
  auto* patched = boss1->GetComponents<CoreProbe>()[0];
  EXPECT_EQ(patched->label, "boss");
  EXPECT_EQ(patched->other.get(), Find("gate"));
  ASSERT_NE(boss1->GetComponent<EarlyProbe>(), nullptr);
  EXPECT_EQ(boss1->GetComponent<EarlyProbe>()->label, "added");
  EXPECT_TRUE(boss1->activeSelf());
  EXPECT_EQ(boss1->transform().localPosition(), Vec3(2, 0, 0));
  EXPECT_NE(boss1->transform().Find("eye"), nullptr);
  EXPECT_EQ(Find("watcher")->GetComponent<CoreProbe>()->other.get(), boss1);
  // The other placement is the template as it stands.
  EXPECT_FALSE(boss2->activeSelf());
  // Same template, no patch: were the patch applied to the shared template instead of the
  // instance, these checks would fail.
  EXPECT_EQ(boss2->GetComponents<CoreProbe>().size(), 1u);
  EXPECT_EQ(boss2->GetComponent<CoreProbe>()->other.get(), nullptr);
}

TEST_F(ScenesTest, BrokenPatchesFailNamingTheObject) {
  SceneLoader::RegisterTemplateText("arena", R"({"object": {"name": "arena", "children": [{"name": "holder"}]}})");
  // In order: a path that leads nowhere, an entry without a path, a key that a patch entry does
  // not accept, and a patch on an object that is no template instance.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"template": "arena", "patch": [{"path": "holder/boss"}]}]})",
       "object 'arena': patch: no object 'holder/boss' in the instance"},
      {R"({"objects": [{"template": "arena", "patch": [{"active": false}]}]})", "a patch entry needs a \"path\""},
      {R"({"objects": [{"template": "arena", "patch": [{"path": "holder", "name": "x"}]}]})",
       "object 'arena/holder': unknown key 'name'"},
      {R"({"objects": [{"name": "plain", "patch": []}]})", "\"patch\" belongs to a template instance"},
  };
  for (const auto& [text, fragment] : cases) {
    // Registering under the same name replaces the previous text. The log is not cleared between
    // cases, but the fragments differ, so each one can be met only by its own case.
    SceneLoader::RegisterSceneText("bad", text);
    EXPECT_EQ(LoadScene("bad"), nullptr) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << text;
  }
}

}  // namespace
}  // namespace eng::test
