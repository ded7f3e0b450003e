#pragma once
// The encounter arena with what a cut scene plays on: a hero under
// "50_plane", a scene object with an animator that knows the scenes' triggers
// and an AnimationEvents relay, a spawn the scene can take, and the slot model
// on "global_manager" (empty slot: story flags are set by hand).
#include <string>
#include <vector>

#include "encounter_fixture.h"
#include "engine/animation/animator.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/encounters/cat_scene_common.h"
#include "gameplay/scenery/animation_events.h"
#include "services/models/model_slots.h"

namespace encounter_test {

class CatSceneTest : public EncounterTest {
 protected:
  void SetUp() override;

  // The scene component on the scene object, its animator, relay and spawn
  // set.
  template <class Scene>
  Scene* AddScene() {
    Scene* scene = sceneObject->AddComponent<Scene>();
    scene->ownAnimator = animator;
    scene->animEvents = events;
    scene->spawnObj = spawn;
    return scene;
  }
  // The triggers set since the last call, in the order of the scenes' names.
  std::vector<std::string> TakeTriggers();
  // The current animation reaches its end event.
  void AnimEnd() { events->AnimEnd(); }
  void SetPlot(MainConsts::PlotData flag);

  eng::GameObject* hero = nullptr;
  eng::GameObject* sceneObject = nullptr;
  eng::Animator* animator = nullptr;
  AnimationEvents* events = nullptr;
  SpawnObject* spawn = nullptr;
  ModelSlots* slots = nullptr;
  int taken = 0;
};

}  // namespace encounter_test
