/*
 * Makes a checkpoint current on the hero's first touch and then retires it. Start resolves the
 * level controller; the trigger handler filters by tag, and Reached shows the two objects, records
 * the checkpoint with the controller and plays the sound before destroying the component.
 */
#include "gameplay/level/check_point_action.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/level/level_controller.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(CheckPointAction);

void CheckPointAction::Start() {
  levelController = SceneLookup::ComponentOn<LevelController>(ObjectNames::kLevelCommon,
                                                               "CheckPointAction", "LevelController");
}

void CheckPointAction::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !other->gameObject() || other->gameObject()->tag() != ObjectTags::kPlayer) return;
  Reached();
}

void CheckPointAction::Reached() {
  if (objComplete) objComplete->SetActive(true);
  if (objPopup) objPopup->SetActive(true);
  if (LevelController* level = levelController.get()) {
    // The game object is handed over and not this component, because the component is destroyed
    // below while the object stays in the level.
    level->Parts().checkpoints.SetCurrentCheckpoint(gameObject());
    level->SoundPlay("check_point");
  }
  // Once per load: the next touch finds no component.
  eng::Destroy(this);
}
