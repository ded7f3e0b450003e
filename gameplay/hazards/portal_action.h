#pragma once
// PortalAction: one of a pair of portals that move the hero from one to the
// other, keeping its offset from the portal.
//
// Start step: objScene = "50_plane".
//
// A trigger contact with the hero ("player") while allowTeleport: this
// portal disarms; the hero becomes its child keeping its world placement, so
// its local position is its offset from this portal; otherPotral disarms;
// the hero becomes otherPotral's child keeping that local placement (so it
// lands at the same offset from the other portal); this portal arms again;
// the hero goes back under "50_plane" keeping its new world placement.
// When the hero leaves a portal's trigger, that portal arms again: the
// receiving portal does not send the hero back until it has been left.
//
// Contracts: the collider is a trigger; the two portals of a pair have one
// world rotation and scale. A portal without partner logs one warning naming
// it and sends nothing; without "50_plane" the hero ends at the scene root.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class PortalAction : public eng::Component {
  ENG_COMPONENT(PortalAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("otherPotral", &T::otherPotral);
  }

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerExit2D(eng::Collider2D* other) override;

  void SetAllowPort(bool allow) { allowTeleport = allow; }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<PortalAction> otherPotral;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objScene;
  bool allowTeleport = true;  // sends the hero on contact

 private:
  void Send(eng::GameObject& hero);
  eng::WarnOnce warned_;
};
