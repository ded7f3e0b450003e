/*
 * Brackets a scene: a show step looks up the level and the dialog stack and stops the hero, and
 * the hide step resets the direction, hides the object and takes the spawn. Hiding relies on the
 * level found by showing, which referencesTaken_ keeps track of.
 */
#include "gameplay/encounters/fix_camera_common.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(FixCameraCommon);

std::string FixCameraCommon::Who() const { return typeInfo().name + " \"" + gameObject()->name() + "\""; }

void FixCameraCommon::WarnOnce(const std::string& key, const std::string& text) {
  warned_(key, Who() + ": " + text);
}

void FixCameraCommon::GetReference() {
  // Records the attempt and not its success, so the level is still tested for null at each use.
  referencesTaken_ = true;
  levelController = FindEncounterLevelLink(Who());
  queueDlg = SceneLookup::ComponentOn<DialogStackLink>(ObjectNames::kDialogStack, Who(), "QueueDialogController");
}

void FixCameraCommon::ShowDialogCharacter() {
  GetReference();
  if (EncounterLevelLink* level = Level()) level->CurrentPlayerResetState();
}

// Qualified, so a subclass's override of ShowDialogCharacter does not run as part of a cut scene.
void FixCameraCommon::ShowCatScene() { FixCameraCommon::ShowDialogCharacter(); }

void FixCameraCommon::HideCatScene() {
  if (!referencesTaken_) {
    WarnOnce("hide", "HideCatScene before a show step; the references are taken now");
    GetReference();
  }
  if (EncounterLevelLink* level = Level()) level->CurrentPlayerDirReset();
  gameObject()->SetActive(false);
  if (SpawnObject* spawn = spawnObj.get()) spawn->Take();
}
