#pragma once
// FixCameraCommon: the base of the boss encounters and of the in-level cut
// scenes, the component a CameraFixBoss trigger starts on the object it
// shows.
//
// GetReference: levelController = the level on "obj_common" (its
// EncounterLevelLink), queueDlg = the dialog stack on "queue_controller".
// The virtual steps, which subclasses override and which run this base's
// first:
//   ShowDialogCharacter  GetReference, then the hero stops
//                        (CurrentPlayerResetState);
//   ShowCatScene         the same;
//   HideCatScene         the hero's direction is reset, the own object is
//                        hidden and spawnObj (when set) is taken, so a
//                        one-time scene does not come back on later loads.
// SetActivate only records isActive; nothing reads it.
//
// Contracts: a level without "obj_common"'s controller or
// "queue_controller"'s dialog stack is one warning from the look-up, and the
// calls needing it are skipped. HideCatScene before any show step took the
// references is one warning naming the object; the references are taken
// then and the step goes on.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/core/dialog_stack_link.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/encounters/encounter_level_link.h"

class FixCameraCommon : public eng::Component {
  ENG_COMPONENT(FixCameraCommon)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("spawnObj", &T::spawnObj);
    t.method("ShowDialogCharacter", &T::ShowDialogCharacter);
    t.method("ShowCatScene", &T::ShowCatScene);
    t.method("HideCatScene", &T::HideCatScene);
  }

  void GetReference();
  void SetActivate(bool active) { isActive = active; }

  virtual void ShowDialogCharacter();
  virtual void ShowCatScene();
  virtual void HideCatScene();

  // The level and the dialog stack, or null when missing (or gone).
  EncounterLevelLink* Level() const { return EncounterLevelLinkOf(levelController.get()); }
  DialogStackLink* Dialogs() const { return queueDlg.get(); }
  bool IsActivated() const { return isActive; }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<SpawnObject> spawnObj;

  // --- Run-time fields ----------------------------------------------------
  ViewRef<DialogStackLink> queueDlg;
  eng::Ref<eng::Component> levelController;  // the EncounterLevelLink on "obj_common"
  bool isActive = false;

 protected:
  // "<type> \"<object>\"", the prefix of every warning.
  std::string Who() const;
  // A warning naming the object, once per key.
  void WarnOnce(const std::string& key, const std::string& text);

 private:
  bool referencesTaken_ = false;
  eng::WarnOnce warned_;
};
