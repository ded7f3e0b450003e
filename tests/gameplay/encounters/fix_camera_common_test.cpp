// The base steps every encounter and cut scene runs first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounter_fixture.h"
#include "engine/core/world.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/encounters/fix_camera_common.h"

namespace encounter_test {
namespace {

// The scene object and the spawn anchor are siblings under the plane, so hiding the scene does not
// hide the anchor. The spawn is not linked to the scene here; a test that wants it sets spawnObj
// itself.
class FixCameraCommonTest : public EncounterTest {
 protected:
  void SetUp() override {
    EncounterTest::SetUp();
    sceneObject = eng::CreateObject("cat_scene", plane);
    common = sceneObject->AddComponent<FixCameraCommon>();
    eng::GameObject* anchor = eng::CreateObject("spawn_scene", plane);
    spawn = anchor->AddComponent<SpawnObject>();
    spawn->isActiveMode = true;
    spawn->sampleSpawnObj = eng::CreateObject("scene_item", anchor);
    // The callback only counts. It should run when a hide step has this spawn in spawnObj, which
    // is how taken tells the two tests apart.
    spawn->Spawn([this] { ++taken; });
  }

  eng::GameObject* sceneObject = nullptr;
  FixCameraCommon* common = nullptr;
  SpawnObject* spawn = nullptr;
  int taken = 0;
};

TEST_F(FixCameraCommonTest, ShowStepsStopTheHeroAndTheHideStepEndsTheScene) {
  common->ShowCatScene();
  EXPECT_EQ(Calls(), std::vector<std::string>{"stop"});
  EXPECT_EQ(common->Dialogs(), dialogs);
  // Setting the field after the show step is early enough, since the hide step is the one that
  // uses it.
  common->spawnObj = spawn;
  common->HideCatScene();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"stop", "dir_reset"}));
  EXPECT_FALSE(sceneObject->activeSelf());
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(Warnings(""), 0);
}

TEST_F(FixCameraCommonTest, AHideBeforeAnyShowTakesTheReferencesThenWithOneWarning) {
  // With no show step there is no "stop" line, yet the hide still resets the hero's direction and
  // switches the scene off.
  common->HideCatScene();
  EXPECT_EQ(Calls(), std::vector<std::string>{"dir_reset"});
  EXPECT_FALSE(sceneObject->activeSelf());
  EXPECT_EQ(taken, 0) << "no spawnObj set";
  EXPECT_EQ(Warnings("FixCameraCommon \"cat_scene\": HideCatScene before a show step"), 1);
}

}  // namespace
}  // namespace encounter_test
