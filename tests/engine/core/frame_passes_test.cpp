// The per-frame passes keep their component lists between frames: each pass
// must still reach exactly what a fresh walk of the world would, in the same
// order, and skip only the calls that would reach Component's empty hook.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core_probe.h"
#include "engine/core/frame_hooks.h"
#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Writes its label into the journal on every Update.
class PassJournal : public Component {
  ENG_COMPONENT(PassJournal)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("label", &T::label);
  }
  std::string label;
  void Update() override { Journal().push_back(label); }
};
ENG_REGISTER_COMPONENT(PassJournal);

// Overrides no per-frame hook itself...
class QuietPassBase : public Component {
  ENG_COMPONENT(QuietPassBase)
};
ENG_DEFINE_TYPE_INFO(QuietPassBase);

// ...while this subclass shares its type information and overrides them all.
class LoudPassSubclass : public QuietPassBase {
 public:
  void FixedUpdate() override { Journal().push_back("FixedUpdate"); }
  void Update() override { Journal().push_back("Update"); }
  void LateUpdate() override { Journal().push_back("LateUpdate"); }
  void OnGUI(const GuiEvent& e) override {
    if (e.type == GuiEventType::Repaint) Journal().push_back("OnGUI");
  }
};

// Classes for the hook detection only; never made.
struct OnlyLate : Component {
  void LateUpdate() override {}
};
struct InheritsLate : OnlyLate {};
struct GuiAndFixed : Component {
  void OnGUI(const GuiEvent&) override {}
  void FixedUpdate() override {}
};
struct OnlyContacts : Component {
  void OnTriggerStay2D(Collider2D*) override {}
  void OnCollisionExit2D(const Collision2D&) override {}
};
struct HiddenUpdate : Component {
 private:
  void Update() override {}
};

constexpr unsigned Bits(std::initializer_list<FrameHook> hooks) {
  unsigned bits = 0;
  for (FrameHook h : hooks) bits |= static_cast<unsigned>(h);
  return bits;
}

TEST(FrameHooksTest, AClassCountsTheHooksItOrABaseBetweenDeclares) {
  EXPECT_EQ(FrameHooksOf<OnlyLate>().bits, Bits({FrameHook::LateUpdate}));
  EXPECT_EQ(FrameHooksOf<InheritsLate>().bits, Bits({FrameHook::LateUpdate}));
  EXPECT_EQ(FrameHooksOf<GuiAndFixed>().bits, Bits({FrameHook::OnGUI, FrameHook::FixedUpdate}));
  EXPECT_EQ(FrameHooksOf<QuietPassBase>().bits, 0u);
  EXPECT_EQ(FrameHooksOf<OnlyContacts>().bits, Bits({FrameHook::OnTriggerStay2D, FrameHook::OnCollisionExit2D}));
  // An override the check cannot see from outside is taken as an override.
  EXPECT_NE(FrameHooksOf<HiddenUpdate>().bits & Bits({FrameHook::Update}), 0u);
}

class FramePassesTest : public EngineTest {
 public:
  // An object of the loaded scene by its path from a root: "b/b1".
  GameObject* Named(const std::string& path) {
    std::string root = path.substr(0, path.find('/'));
    for (auto& r : LoadedScenes().front()->rootObjects())
      if (r->name() == root) return root == path ? r.get() : r->transform().Find(path.substr(root.size() + 1));
    return nullptr;
  }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Journal().clear();
  }
  // Roots a, b (with child b1), c, and the inactive root off (with child o1).
  void LoadWorld() {
    SceneLoader::RegisterSceneText("passes", R"({"objects": [
      {"name": "a", "components": [{"type": "PassJournal", "label": "a"}]},
      {"name": "b", "children": [{"name": "b1", "components": [{"type": "PassJournal", "label": "b1"}]}]},
      {"name": "c", "components": [{"type": "PassJournal", "label": "c"}]},
      {"name": "off", "active": false,
       "children": [{"name": "o1", "components": [{"type": "PassJournal", "label": "o1"}]}]}
    ]})");
    ASSERT_NE(LoadScene("passes"), nullptr);
  }
};

struct ChangeCase {
  const char* name;
  std::function<void(FramePassesTest&)> change;
  std::vector<std::string> updates;  // the next frame's Updates, in order
};

class FramePassChangeTest : public FramePassesTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FramePassChangeTest, TheNextFrameUpdatesWhatTheWorldHoldsThen) {
  LoadWorld();
  Frames(1);
  ASSERT_THAT(Journal(), ElementsAre("a", "b1", "c"));
  GetParam().change(*this);
  Journal().clear();
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAreArray(GetParam().updates));
  // And the frame after, with nothing changed in between.
  Journal().clear();
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAreArray(GetParam().updates));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FramePassChangeTest,
    ::testing::Values(
        ChangeCase{"parentDeactivated", [](FramePassesTest& t) { t.Named("b")->SetActive(false); }, {"a", "c"}},
        ChangeCase{"movedUnderAnInactiveParent",
                   [](FramePassesTest& t) { t.Named("b/b1")->transform().SetParent(t.Named("off")); }, {"a", "c"}},
        ChangeCase{"movedOutOfAnInactiveParent",
                   [](FramePassesTest& t) { t.Named("off/o1")->transform().SetParent(nullptr); }, {"a", "b1", "c", "o1"}},
        ChangeCase{"inactiveParentActivated", [](FramePassesTest& t) { t.Named("off")->SetActive(true); }, {"a", "b1", "c", "o1"}},
        ChangeCase{"madeFirstSibling", [](FramePassesTest& t) { t.Named("c")->transform().SetAsFirstSibling(); }, {"c", "a", "b1"}},
        ChangeCase{"componentDisabled",
                   [](FramePassesTest& t) { t.Named("b/b1")->GetComponent<PassJournal>()->setEnabled(false); },
                   {"a", "c"}},
        ChangeCase{"objectDestroyed", [](FramePassesTest& t) { Destroy(t.Named("a")); }, {"b1", "c"}},
        ChangeCase{"componentDestroyed",
                   [](FramePassesTest& t) { Destroy(t.Named("c")->GetComponent<PassJournal>()); }, {"a", "b1"}},
        ChangeCase{"componentAdded",
                   [](FramePassesTest& t) { t.Named("a")->AddComponent<PassJournal>()->label = "a2"; },
                   {"a", "a2", "b1", "c"}},
        ChangeCase{"keptAcrossLoads", [](FramePassesTest& t) { DontDestroyOnLoad(t.Named("c")); }, {"c", "a", "b1"}},
        ChangeCase{"objectCreated",
                   [](FramePassesTest& t) { CreateObject("d", t.Named("b"))->AddComponent<PassJournal>()->label = "d"; },
                   {"a", "b1", "d", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePassesTest, ASubclassSharingItsBaseTypeInformationGetsEveryHookItOverrides) {
  CreateObject("loud")->AddComponent(std::make_shared<LoudPassSubclass>());
  Frames(1);  // its Start
  Journal().clear();
  engine().RunFrame(0.02001f);  // one fixed step
  EXPECT_THAT(Journal(), ElementsAre("FixedUpdate", "Update", "LateUpdate", "OnGUI"));
}

// Turns its target on from its Update.
class PassEnabler : public PassJournal {
 public:
  PassJournal* target = nullptr;
  void Update() override {
    PassJournal::Update();
    target->setEnabled(true);
  }
};

TEST_F(FramePassesTest, AComponentEnabledDuringAPassRunsFromTheNextPassOn) {
  LoadWorld();
  Frames(1);
  auto* c = Named("c")->GetComponent<PassJournal>();
  c->setEnabled(false);
  auto enabler = std::make_shared<PassEnabler>();
  enabler->label = "enabler";
  enabler->target = c;
  Named("a")->AddComponent(enabler);
  Journal().clear();
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("a", "enabler", "b1"));
  Journal().clear();
  Frames(1);
  EXPECT_THAT(Journal(), ElementsAre("a", "enabler", "b1", "c"));
}

}  // namespace
}  // namespace eng::test
