// What is worked out once per hierarchy revision (activeInHierarchy, the
// lists FindObjectsOfType returns) must follow every change at once, within
// the same frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core_probe.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

// root -> mid -> leaf, and an inactive root off.
class HierarchyRevisionTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneLoader::RegisterSceneText("tree", R"({"objects": [{"name": "root"}, {"name": "off", "active": false}]})");
    ASSERT_NE(LoadScene("tree"), nullptr);
    root = Find("root");
    mid = CreateObject("mid", root);
    leaf = CreateObject("leaf", mid);
    // The scene text lists root and then off, and mid and leaf are created as children, so off is
    // the last root.
    off = GetActiveScene()->rootObjects().back().get();
    keepLeaf = leaf->shared_from_this();  // its memory outlives an unload
    // This also leaves a remembered true behind, which a missed revision would wrongly return
    // after the change.
    ASSERT_TRUE(leaf->activeInHierarchy());  // worked out once before each change
  }
  std::shared_ptr<Object> keepLeaf;
  GameObject* root = nullptr;
  GameObject* mid = nullptr;
  GameObject* leaf = nullptr;
  GameObject* off = nullptr;
};

struct ActiveCase {
  const char* name;
  // Every case gets all four objects, so one signature serves changes at any level of the tree.
  std::function<void(GameObject& root, GameObject& mid, GameObject& leaf, GameObject& off)> change;
  bool leafActive;
};

class ActiveInHierarchyTest : public HierarchyRevisionTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(ActiveInHierarchyTest, FollowsTheChangeAtOnce) {
  // No frame runs between the change and the check, so an answer refreshed only once per frame
  // would fail here.
  GetParam().change(*root, *mid, *leaf, *off);
  EXPECT_EQ(leaf->activeInHierarchy(), GetParam().leafActive);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActiveInHierarchyTest,
    ::testing::Values(
        ActiveCase{"rootDeactivated", [](auto& r, auto&, auto&, auto&) { r.SetActive(false); }, false},
        ActiveCase{"rootDeactivatedAndBack",
                   [](auto& r, auto&, auto&, auto&) {
                     r.SetActive(false);
                     r.SetActive(true);
                   },
                   true},
        ActiveCase{"movedUnderAnInactiveRoot", [](auto&, auto& m, auto&, auto& o) { m.transform().SetParent(&o); },
                   false},
        ActiveCase{"madeARoot", [](auto& r, auto&, auto& l, auto&) {
                     // With the root already off, leaf can be active again only by leaving it, so
                     // the move itself must renew the answer.
                     r.SetActive(false);
                     l.transform().SetParent(nullptr);
                   },
                   true},
        ActiveCase{"inactiveRootActivatedAbove",
                   [](auto&, auto& m, auto&, auto& o) {
                     // Under off the leaf turns inactive; activating off must then reach it two
                     // levels down.
                     m.transform().SetParent(&o);
                     o.SetActive(true);
                   },
                   true},
        ActiveCase{"ancestorDestroyed", [](auto&, auto& m, auto&, auto&) { Destroy(&m); }, false},
        ActiveCase{"sceneUnloaded", [](auto&, auto&, auto&, auto&) { LoadScene("tree"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HierarchyRevisionTest, FindObjectsOfTypeSeesEveryChangeOfTheSameFrame) {
  // Searches anew on each call, so every check below sees the list as it is at that moment.
  auto names = [] {
    std::vector<std::string> out;
    for (CoreProbe* p : FindObjectsOfType<CoreProbe>()) out.push_back(p->label);
    return out;
  };
  // Asked before any probe exists, so that an empty list is already remembered when the first one
  // is added.
  EXPECT_TRUE(names().empty());
  mid->AddComponent<CoreProbe>()->label = "mid";
  leaf->AddComponent<CoreProbe>()->label = "leaf";
  EXPECT_THAT(names(), ElementsAre("mid", "leaf"));
  // The search skips this probe because its object is inactive, while CountLive counts it too,
  // hence 3.
  off->AddComponent<CoreProbe>()->label = "off";
  EXPECT_THAT(names(), ElementsAre("mid", "leaf"));
  EXPECT_EQ(CountLive<CoreProbe>(), 3);
  mid->SetActive(false);
  EXPECT_TRUE(names().empty());
  mid->SetActive(true);
  // As a root of its own, mid still comes before its child leaf in the search order.
  mid->transform().SetParent(nullptr);
  EXPECT_THAT(names(), ElementsAre("mid", "leaf"));
  // The destroyed probe drops out of the list and the count within the same frame; the probes on
  // mid and off make the remaining 2.
  Destroy(leaf->GetComponent<CoreProbe>());
  EXPECT_THAT(names(), ElementsAre("mid"));
  EXPECT_EQ(CountLive<CoreProbe>(), 2);
}

}  // namespace
}  // namespace eng::test
