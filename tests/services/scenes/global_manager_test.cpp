// The scene manager: duplicate guard, refused and competing switches, restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/core/type_builder.h"
#include "scene_flow_fixture.h"
#include "services/save/json_parser.h"

using namespace scene_flow_test;

namespace {

// Counts the hooks that reach it; rides on a copy of the services object.
class SceneFlowProbe : public eng::Component {
  ENG_COMPONENT(SceneFlowProbe)
 public:
  // Static, because the probe is destroyed along with the copy it rides on and the counts must
  // still be readable afterwards.
  static inline int awakes = 0, starts = 0, updates = 0;
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
  void Update() override { ++updates; }
};
ENG_REGISTER_COMPONENT(SceneFlowProbe);

// A level exit: when armed, asks for a switch to `target` in its Update.
class SceneFlowExit : public eng::Component {
  ENG_COMPONENT(SceneFlowExit)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    // Lets the scene text set the target by name, as in "target": "city".
    t.field("target", &T::target);
  }
  // One switch for every exit in the scene, so that several of them can ask in the same frame.
  static inline bool armed = false;
  LevelNames target = LevelNames::menu;
  void Update() override {
    if (!armed) return;
    GlobalManager* gm = GlobalManager::Find("SceneFlowExit");
    // The answer is ignored on purpose: an exit that was refused still calls SwitchScene, and the
    // manager itself has to turn that down.
    gm->SetNextScene(target);
    gm->SwitchScene(true);
  }
};
ENG_REGISTER_COMPONENT(SceneFlowExit);

class GlobalManagerTest : public SceneFlowTest {
 protected:
  // The counters and the armed flag are static and would otherwise carry over from one test to the
  // next.
  void SetUp() override {
    SceneFlowTest::SetUp();
    SceneFlowProbe::awakes = SceneFlowProbe::starts = SceneFlowProbe::updates = 0;
    SceneFlowExit::armed = false;
  }
};

}  // namespace

TEST_F(GlobalManagerTest, SecondServicesObjectIsDestroyedAtOnceWithoutStartingAnything) {
  struct Variant {
    const char* label;
    const char* sceneText;
    int probeAwakes;  // the probe comes after the guard in the first variant
  };
  // The position of the guard decides how far the copy gets. In the template the guard wakes first
  // and destroys the object before the probe's Awake, giving 0; in the second text the probe is
  // listed before the guard and wakes once, giving 1. In both cases Start and Update never run.
  const Variant variants[] = {
      {"the content template (guard first)",
       R"({"objects": [{"template": "global_manager", "components": [{"type": "SceneFlowProbe"}]}]})", 0},
      {"guard after the other services",
       R"({"objects": [{"name": "global_manager", "components": [{"type": "JsonParser"}, {"type": "ModelInput"},
          {"type": "SceneFlowProbe"}, {"type": "GlobalManager"}]}]})",
       1},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.label);
    FreshEngine();
    // Removed so that the file found after the menu has loaded must have been written by this
    // variant's first start.
    std::filesystem::remove(SaveFile());
    SceneFlowProbe::awakes = SceneFlowProbe::starts = SceneFlowProbe::updates = 0;
    ASSERT_NE(eng::LoadScene("menu"), nullptr);
    Frames(2);
    eng::GameObject* first = Services();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(std::filesystem::exists(SaveFile())) << "the first start writes the defaults";
    // Removed a second time, so that any file present at the end could only come from a save made
    // after the copy arrived.
    std::filesystem::remove(SaveFile());
    // Values that a fresh manager would not have, to show later that the first one kept its state.
    Manager()->SetCheckpoint("cp_kept");
    Manager()->SetHeadCode(1);
    const int layers = Input()->LayerCount();

    eng::SceneLoader::RegisterSceneText("flow_copy", v.sceneText);
    // Loaded additively, so the menu scene stays and the copy meets a running services object.
    ASSERT_NE(eng::LoadScene("flow_copy", eng::LoadSceneMode::Additive), nullptr);
    // Gone at creation, not at the end of the frame.
    EXPECT_EQ(eng::CountLive<GlobalManager>(), 1);
    EXPECT_EQ(eng::CountLive<JsonParser>(), 1);
    EXPECT_EQ(eng::CountLive<ModelInput>(), 1);
    // Enough frames for a Start or Update of the copy to show up, had it survived its creation.
    Frames(5);

    EXPECT_EQ(Services(), first);
    EXPECT_EQ(Manager()->GetCheckpoint(), "cp_kept");
    EXPECT_EQ(Manager()->GetHeadCode(), 1);
    EXPECT_EQ(Input()->LayerCount(), layers);
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "the copy's save store never started or saved";
    EXPECT_EQ(SceneFlowProbe::awakes, v.probeAwakes);
    EXPECT_EQ(SceneFlowProbe::starts, 0);
    EXPECT_EQ(SceneFlowProbe::updates, 0);
    EXPECT_TRUE(log.Contains("came with scene 'flow_copy' is a second copy"));
    EXPECT_EQ(eng::Time::targetFrameRate(), GlobalManager::TargetFrameRate);
  }
}

TEST_F(GlobalManagerTest, SceneOutsideLevelNamesCannotSwitch) {
  eng::SceneLoader::RegisterSceneText("flow_not_a_level", R"({"objects": [{"template": "global_manager"}]})");
  ASSERT_NE(eng::LoadScene("flow_not_a_level"), nullptr);
  Frames(2);
  GlobalManager* gm = Manager();
  // Set by hand so that a refused request which still overwrote the previous scene would be
  // noticed below.
  gm->prevScene = LevelNames::forest;
  EXPECT_FALSE(gm->SetNextScene(LevelNames::city));
  // Called in spite of the refusal, to check that SwitchScene does not start on the strength of an
  // earlier or default target.
  gm->SwitchScene(true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "'flow_not_a_level' is not a LevelNames scene"));
  EXPECT_EQ(gm->GetPrevScene(), LevelNames::forest);
  EXPECT_EQ(gm->GetNextScene(), LevelNames::menu);
  EXPECT_FALSE(gm->IsSwitching());
  // Leaves time for a loading scene to appear if a switch had been started after all.
  Frames(10);
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"flow_not_a_level"});
}

TEST_F(GlobalManagerTest, TwoSwitchesInOneFrameRunOneLoadingSceneAndTheFirstWins) {
  // "forest" is a LevelNames member, so this stand-in level may switch.
  eng::SceneLoader::RegisterSceneText("forest", R"({"objects": [
      {"template": "global_manager"},
      {"name": "exit_city", "components": [{"type": "SceneFlowExit", "target": "city"}]},
      {"name": "exit_menu", "components": [{"type": "SceneFlowExit", "target": "menu"}]}]})");
  ASSERT_NE(eng::LoadScene("forest"), nullptr);
  Frames(2);
  GlobalManager* gm = Manager();
  SceneFlowExit::armed = true;
  // Both exits update within this one frame. exit_city is listed first and asks first, so city
  // wins and the request for menu is only logged.
  Frames(1);
  // Disarmed at once, because the forest stays loaded for some frames and its exits would go on
  // asking.
  SceneFlowExit::armed = false;
  EXPECT_TRUE(gm->IsSwitching());
  EXPECT_EQ(gm->GetPrevScene(), LevelNames::forest);
  EXPECT_EQ(gm->GetNextScene(), LevelNames::city);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "the switch to 'menu' is ignored"));

  int mostLoadings = 0;
  bool askedMidway = false;
  int frames = RunUntil([&] { return !gm->IsSwitching(); }, 600, 1.0f / 60.0f, [&] {
    // Sampled on every frame, as a second loading scene could come and go before the switch is
    // over.
    mostLoadings = std::max(mostLoadings, eng::CountLive<Loading>());
    Loading* l = CurrentLoading();
    // isDelay is true only during the pause with the border up, so the extra request is made in
    // the middle of the switch, and just once.
    if (!askedMidway && l && l->isDelay) {
      // A third exit while the border is up changes nothing either.
      askedMidway = true;
      EXPECT_FALSE(gm->SetNextScene(LevelNames::menu));
      gm->SwitchScene(false);
      EXPECT_EQ(gm->GetNextScene(), LevelNames::city);
    }
  });
  ASSERT_GT(frames, 0);
  EXPECT_TRUE(askedMidway);
  EXPECT_EQ(mostLoadings, 1);
  EXPECT_EQ(LogLinesWith("Loading: loading '"), 1);
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"city"});
  EXPECT_EQ(ActiveName(), "city");
  // The loading scene stops time and input while it runs; both must be back once the switch has
  // ended.
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Input()->IsInputActive());

  // Once the switch is over the next one goes through again.
  EXPECT_GT(SwitchAndWait(LevelNames::menu), 0);
  EXPECT_EQ(ActiveName(), "menu");
}

// A restart is an ordinary switch whose target is the current level, so the previous and next
// scene are both city throughout.
TEST_F(GlobalManagerTest, RestartReloadsTheLevelAndKeepsTheCheckpoint) {
  ASSERT_NE(eng::LoadScene("city"), nullptr);
  Frames(2);
  GlobalManager* gm = Manager();
  eng::GameObject* services = Services();
  gm->SetCheckpoint("obj_checkpoint_square");
  ASSERT_NE(eng::Find("obj_common"), nullptr);
  // The id is kept instead of the pointer, because the object is destroyed when the level is
  // reloaded. A different id under the same name proves that a new object was made.
  const auto levelBefore = eng::Find("obj_common")->instanceId();

  ASSERT_TRUE(gm->SetNextScene(LevelNames::city));
  EXPECT_EQ(gm->GetPrevScene(), LevelNames::city);
  EXPECT_EQ(gm->GetNextScene(), LevelNames::city);
  gm->SwitchScene(true);
  ASSERT_GT(RunUntil([gm] { return !gm->IsSwitching(); }), 0);

  EXPECT_EQ(ActiveName(), "city");
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"city"});
  ASSERT_NE(eng::Find("obj_common"), nullptr);
  EXPECT_NE(eng::Find("obj_common")->instanceId(), levelBefore) << "the level was loaded again";
  // Unlike the level's own objects, the services object must be the very same one, which is why
  // the checkpoint survives.
  EXPECT_EQ(Services(), services);
  EXPECT_EQ(gm->GetCheckpoint(), "obj_checkpoint_square");
  EXPECT_EQ(gm->GetPrevScene(), LevelNames::city);
  EXPECT_EQ(gm->GetNextScene(), LevelNames::city);
}
