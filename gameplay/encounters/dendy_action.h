#pragma once
// DendyAction: the console near small_island's start that opens the way to
// big_island. On a trigger object.
//
// Start: the slot model on "global_manager".
// Contact begins with an object tagged "player": with the story flag
// getBigKey set, fixCamera's ShowCatScene when the scene's object is active
// in the hierarchy (a taken or hidden scene never starts, so input is never
// left blocked); without it, ShowPopup. Contact ends with "player": without
// getBigKey, HidePopup. The flag decides on every contact.
//
// Contracts: no slot model counts as no key; no objPopup or no fixCamera is
// one warning naming the object and that step is skipped.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/encounters/fix_camera_common.h"
#include "services/models/model_slots.h"

namespace eng {
class Collider2D;
}

class DendyAction : public eng::Component {
  ENG_COMPONENT(DendyAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objPopup", &T::objPopup);
    t.field("fixCamera", &T::fixCamera);
    t.method("ShowPopup", &T::ShowPopup);
    t.method("HidePopup", &T::HidePopup);
  }

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerExit2D(eng::Collider2D* other) override;

  void ShowPopup();
  void HidePopup();

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> objPopup;
  eng::Ref<FixCameraCommon> fixCamera;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<ModelSlots> modelSlots;

 private:
  bool HasBigKey() const;
  void StartScene();
  void SetPopup(bool active);
  void Warn(const std::string& key, const std::string& text);

  eng::WarnOnce warned_;
};
