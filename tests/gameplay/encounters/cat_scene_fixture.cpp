/*
 * Builds the stage that the cut scene tests play on and gives them ways to read and steer it.
 * SetUp extends the encounter arena with a hero, an animated scene object, a spawn and the slot
 * model, and must run before a scene is added, since AddScene hands these objects over. The
 * animator's controller has one idle state, so triggers that a scene sets stay set until
 * TakeTriggers collects them, and tests end animations by hand.
 */
#include "cat_scene_fixture.h"

#include <memory>

#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

namespace encounter_test {

namespace {
// The same list declares the animator's parameters and is polled by TakeTriggers, so a new scene's
// trigger must be added here to be seen.
const char* const kTriggers[] = {"anim_1", "anim_2", "begin", "hit", "grix"};

std::shared_ptr<eng::AnimatorController> SceneController() {
  std::string params;
  for (const char* t : kTriggers) params += std::string(params.empty() ? "" : ",") + R"({"name": ")" + t + R"(", "type": "trigger"})";
  return eng::AnimatorController::FromJsonText("cat_scene_test", R"({"parameters": [)" + params +
                                                                     R"(], "states": [{"name": "Idle"}]})");
}
}  // namespace

void CatSceneTest::SetUp() {
  EncounterTest::SetUp();
  hero = eng::CreateObject("hero", plane);
  music->hero = hero;
  sceneObject = eng::CreateObject("cat_scene", plane);
  animator = sceneObject->AddComponent<eng::Animator>();
  animator->setController(SceneController());
  events = sceneObject->AddComponent<AnimationEvents>();
  eng::GameObject* anchor = eng::CreateObject("spawn_scene", plane);
  spawn = anchor->AddComponent<SpawnObject>();
  spawn->isActiveMode = true;
  spawn->sampleSpawnObj = eng::CreateObject("scene_item", anchor);
  spawn->Spawn([this] { ++taken; });
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  // Reuses an existing services object, and below an existing model, so that there is only one of
  // each.
  if (!services) services = eng::CreateObject(ObjectNames::kServices);
  slots = services->GetComponent<ModelSlots>();
  if (!slots) slots = services->AddComponent<ModelSlots>();
}

std::vector<std::string> CatSceneTest::TakeTriggers() {
  std::vector<std::string> set;
  for (const char* t : kTriggers)
    if (animator->GetBool(t)) {
      set.push_back(t);
      animator->ResetTrigger(t);
    }
  return set;
}

void CatSceneTest::SetPlot(MainConsts::PlotData flag) {
  // The slot starts without a list, and a test may drop it again to clear all flags.
  if (!slots->currentSlot.plotDoneList) slots->currentSlot.plotDoneList = std::make_shared<std::vector<MainConsts::PlotData>>();
  slots->currentSlot.plotDoneList->push_back(flag);
}

}  // namespace encounter_test
