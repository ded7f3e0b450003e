#pragma once
// CameraFixBoss: the trigger that stages a boss fight or an in-level cut
// scene. It watches the world x of objBorder (a marker that moves with the
// camera, such as the camera's "obj_border_right") and fires once, when that
// x reaches its own world x; y is never compared.
//
// Start step: objBoss is hidden.
// Every frame, until it fires: d = world x of objBorder - own world x. It
// fires when |d| <= 0.05 (with 1e-5 of slack, so exactly 0.05 fires), or when
// the sign of d differs from the previous frame's: a fast hero, a long frame
// or a long headless step can carry the border over the window between two
// checks, and the fight must start all the same. The first check only
// records the sign.
// Firing: isShown = true; objBoss is shown; its FixCameraCommon, when it has
// one, gets ShowDialogCharacter (typeFixCamera dialog) or ShowCatScene
// (catScene), any other value nothing; the trigger's own object is hidden.
//
// Scene files set typeFixCamera by name or by number:
//   {"type": "CameraFixBoss", "typeFixCamera": "dialog",
//    "objBorder": {"ref": "obj_camera/obj_border_right"},
//    "objBoss": {"ref": "50_plane/.../boss_toad"}}
// "dialog" (1, the default) or "catScene" (0).
//
// A won level or a taken one-time scene: when objBoss is the item of a spawn
// anchor that the level's start step put in hide mode, firing leaves it
// hidden and starts nothing (the trigger still hides itself). The start step
// runs after the level controller's (EncounterOrder::Trigger), whose spawn
// check shows the boss, so the boss is hidden again at once.
//
// Contracts: no objBorder or no objBoss (at the start step, or gone later)
// is one warning naming the trigger, which then stays idle.
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "gameplay/encounters/encounter_order.h"

class CameraFixBoss : public eng::Component {
  ENG_COMPONENT(CameraFixBoss)
 public:
  enum class FixType { catScene = 0, dialog = 1 };

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("typeFixCamera", &T::typeFixCamera);
    t.field("objBorder", &T::objBorder);
    t.field("objBoss", &T::objBoss);
    t.executionOrder(EncounterOrder::Trigger);
  }

  // The window's half-width and the slack that keeps its edge inside it.
  static constexpr float kWindow = 0.05f;
  static constexpr float kSlack = 1e-5f;

  void Start() override;
  void Update() override;

  bool IsShown() const { return isShown; }

  // --- Scene-set fields ---------------------------------------------------
  FixType typeFixCamera = FixType::dialog;
  eng::Ref<eng::GameObject> objBorder;
  eng::Ref<eng::GameObject> objBoss;

  // --- Run-time fields ----------------------------------------------------
  bool isShown = false;

 private:
  // True when the watched x is in the window or crossed it since the last
  // check.
  bool Reached();
  void Fire();
  // A missing field: one warning, and the trigger stays idle.
  bool HasFields();

  bool idle_ = false;
  int lastSign_ = 0;  // of the last check's difference; 0 before the first
};

template <>
struct eng::EnumNames<CameraFixBoss::FixType> {
  static constexpr std::pair<CameraFixBoss::FixType, const char*> values[] = {
      {CameraFixBoss::FixType::catScene, "catScene"}, {CameraFixBoss::FixType::dialog, "dialog"}};
};
