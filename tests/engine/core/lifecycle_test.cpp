/*
 * Drives the engine frame by frame and checks when components get their lifecycle calls. The
 * probes append entries such as "a.Awake" to a shared journal, so an exact match on the journal
 * proves order and count together. Tests that care about a later phase clear the journal first,
 * since creating a probe on an active object already logs Awake and OnEnable. Starts and the
 * finishing of destroyed objects are left to the frame, which is why Frames() separates the
 * checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core_probe.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The journal is shared between tests, so entries of an earlier one would break the exact
    // matches.
    Journal().clear();
  }
};

TEST_F(LifecycleTest, LoadRunsAwakeAndEnableForTheBatchBeforeAnyStartInExecutionOrder) {
  SceneLoader::RegisterSceneText("order", R"({"objects": [
    {"name": "a", "components": [{"type": "CoreProbe", "label": "a"}]},
    {"name": "b", "components": [{"type": "EarlyProbe", "label": "b"}],
     "children": [{"name": "c", "components": [{"type": "CoreProbe", "label": "c"}]}]}
  ]})");
  ASSERT_NE(LoadScene("order"), nullptr);
  // Awake and OnEnable come in pairs, object by object, parents before children, whatever the
  // execution order of the types.
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"));
  Journal().clear();
  Frames(1);
  // Start does follow execution order: b holds the EarlyProbe and overtakes a, while a and c keep
  // their load order.
  EXPECT_THAT(Journal(), ElementsAre("b.Start", "a.Start", "c.Start"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartIsDeferred) {
  GameObject* o = CreateObject("o");
  o->SetActive(false);
  auto* p = o->AddComponent<CoreProbe>();
  EXPECT_TRUE(Journal().empty());
  o->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("probe.Awake", "probe.OnEnable"));
  EXPECT_FALSE(p->hasStarted());
  Frames(1);
  EXPECT_TRUE(p->hasStarted());
  // Start and the first Update fall in the same frame, so one frame gives a count of 1.
  EXPECT_EQ(p->updateCount, 1);
  o->SetActive(false);
  Frames(3);
  EXPECT_EQ(p->updateCount, 1);
  EXPECT_EQ(Journal().back(), "probe.OnDisable");
}

TEST_F(LifecycleTest, InstantiateDefersStartAndCopiesWithCloneName) {
  GameObject* original = CreateObject("orig");
  original->AddComponent<CoreProbe>()->label = "x";
  Frames(1);
  Journal().clear();
  GameObject* copy = Instantiate(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "orig(Clone)");
  // The label was copied before Awake ran, or these entries would not begin with "x".
  EXPECT_THAT(Journal(), ElementsAre("x.Awake", "x.OnEnable"));
  EXPECT_FALSE(copy->GetComponent<CoreProbe>()->hasStarted());
  Frames(1);
  EXPECT_TRUE(copy->GetComponent<CoreProbe>()->hasStarted());
}

TEST_F(LifecycleTest, DestroyStopsCallsAndLookupAtOnceAndFinalisesAtFrameEnd) {
  GameObject* o = CreateObject("victim");
  auto* p = o->AddComponent<CoreProbe>();
  Ref<CoreProbe> ref(p);
  Ref<GameObject> objRef(o);
  Frames(1);
  Journal().clear();
  Destroy(o);
  // Both references turn false before any frame has run, although OnDisable and OnDestroy are
  // still to come.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(Find("victim"), nullptr);
  EXPECT_THROW(ref->Ping(), DeadReferenceError);
  Destroy(o);  // twice is harmless
  Destroy(static_cast<GameObject*>(nullptr));
  EXPECT_TRUE(Journal().empty());
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("probe.OnDisable", "probe.OnDestroy"));
  EXPECT_EQ(CountLive<CoreProbe>(), 0);
}

TEST_F(LifecycleTest, DestroyedChildIsFinishedBeforeItsSceneGoes) {
  SceneLoader::RegisterSceneText("s", R"({"objects": [{"name": "p", "children": [
    {"name": "c", "components": [{"type": "CoreProbe", "label": "c"}]}]}]})");
  LoadScene("s");
  Journal().clear();
  Destroy(Find("c"));
  LoadScene("s");  // replaces the scene within the same frame
  // The pending destroy of the old c is finished first, and once only; the new c wakes after it.
  EXPECT_THAT(Journal(), ElementsAre("c.OnDisable", "c.OnDestroy", "c.Awake", "c.OnEnable"));
  Destroy(Find("c"));
  engine().Quit();  // and quitting before the frame ends
  Frames(1);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledSeconds) {
  GameObject* o = CreateObject("later");
  Ref<GameObject> ref(o);
  Destroy(o, 0.5f);
  // With frames of 1/60 s, 20 make 0.33 s, short of the 0.5 s delay; 40 make 0.67 s.
  Frames(20);
  EXPECT_TRUE(ref);
  Frames(20);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
  auto* a = CreateObject("thrower")->AddComponent<CoreProbe>();
  auto* b = CreateObject("after")->AddComponent<CoreProbe>();
  a->throwInUpdate = true;
  Frames(2);
  // The second probe still gets its Update in both frames, although the first one throws.
  EXPECT_EQ(b->updateCount, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CoreProbe.Update on 'thrower': boom"));
}

TEST_F(LifecycleTest, ComponentDisableAndEnableAreBalanced) {
  auto* p = CreateObject("o")->AddComponent<CoreProbe>();
  Journal().clear();
  p->setEnabled(false);
  p->setEnabled(false);
  p->gameObject()->SetActive(false);
  p->setEnabled(true);  // object still inactive: no OnEnable yet
  p->gameObject()->SetActive(true);
  // Only real changes of the effective state count: the repeated disable and the deactivation of
  // an already disabled probe add nothing.
  EXPECT_THAT(Journal(), ElementsAre("probe.OnDisable", "probe.OnEnable"));
}

TEST_F(LifecycleTest, FindSeesOnlyActiveObjectsKeptSetFirst) {
  SceneLoader::RegisterSceneText("s", R"({"objects": [
    {"name": "dup", "tag": "scene"}, {"name": "hidden", "active": false}]})");
  LoadScene("s");
  GameObject* kept = CreateObject("dup");
  kept->setTag("kept");
  DontDestroyOnLoad(kept);
  // The scene's own "dup" was created earlier and is active too, yet the kept object wins.
  EXPECT_EQ(Find("dup")->tag(), "kept");
  EXPECT_EQ(Find("hidden"), nullptr);
  LoadScene("s");  // a single load keeps the kept set
  EXPECT_EQ(Find("dup")->tag(), "kept");
}

}  // namespace
}  // namespace eng::test
