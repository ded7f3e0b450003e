// The big-key scene in a real level: the console starts it for a slot that
// holds the key, and the level leaves for the map with useBigKey saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/encounters/cat_scene_use_big_key.h"
#include "gameplay/encounters/dendy_action.h"
#include "gameplay/scenery/animation_events.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

// Starts the scene by calling the console's trigger handler with the hero's collider, ends it by
// calling the animation event, and then checks the save file and the scene switch. The scene's
// objects are added to the level's text, and the controller they name is registered before any
// level loads.
class BigKeySceneTest : public LevelTest {
 protected:
  // Begins with a comma because it is appended to the level's list of objects.
  static std::string SceneObjects() {
    return R"(,{"name": "cat_scene_key", "components": [
        {"type": "Animator", "controller": "big_key_scene_test"},
        {"type": "AnimationEvents"},
        {"type": "CatSceneUseBigKey", "ownAnimator": {"ref": "cat_scene_key"}, "animEvents": {"ref": "cat_scene_key"}}]},
      {"name": "dendy", "components": [
        {"type": "DendyAction", "fixCamera": {"ref": "cat_scene_key"}}]})";
  }
  void SetUp() override {
    LevelTest::SetUp();
    eng::AnimatorController::RegisterText("big_key_scene_test",
                                          R"({"parameters": [{"name": "anim_1", "type": "trigger"}], "states": [{"name": "Idle"}]})");
  }
};

TEST_F(BigKeySceneTest, TouchingTheConsoleWithTheKeyLeavesForTheMapWithUseBigKeySaved) {
  LoadLevel(SceneObjects(), [this] {
    // The slot is chosen first, since the key's flag is stored in the chosen slot.
    ChooseSlot();
    Slots()->SetPlotDone(MainConsts::PlotData::getBigKey);
  });
  eng::GameObject* hero = level->GetActivePlayer();
  ASSERT_NE(hero, nullptr);
  eng::Find("dendy")->GetComponent<DendyAction>()->OnTriggerEnter2D(hero->GetComponent<eng::Collider2D>());
  eng::GameObject* scene = eng::Find("cat_scene_key");
  ASSERT_NE(scene, nullptr);
  // The trigger stays set because the test controller has no transition that would use it up.
  EXPECT_TRUE(scene->GetComponent<eng::Animator>()->GetBool("anim_1"));
  EXPECT_FALSE(Manager()->IsSwitching());
  // No clip plays here, so the test itself sends the event that ends the scene.
  scene->GetComponent<AnimationEvents>()->AnimEnd();
  // Written to the file by the time the level asks for the map.
  const nlohmann::json saved = nlohmann::json::parse(SaveFileText());
  const nlohmann::json& flags = saved["slots"][0]["plotDoneList"];
  EXPECT_NE(std::find(flags.begin(), flags.end(), static_cast<int>(MainConsts::PlotData::useBigKey)), flags.end());
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 300));
  EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::map);
}

}  // namespace
}  // namespace level_test
