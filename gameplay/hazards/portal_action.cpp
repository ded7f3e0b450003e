/*
 * Moves the hero between paired portals by reparenting it, which leaves the offset arithmetic to
 * the transforms. Entry checks allowTeleport and the partner, Send carries the hero over, and the
 * exit handler arms the portal that was left.
 */
#include "gameplay/hazards/portal_action.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(PortalAction);

void PortalAction::Start() {
  objScene = eng::Find(ObjectNames::kLevelRoot);
  if (!objScene)
    warned_("plane", "PortalAction \"" + gameObject()->name() + "\": no \"" + ObjectNames::kLevelRoot +
                         "\"; the hero arrives at the scene root");
}

void PortalAction::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!allowTeleport || !other || !other->CompareTag(ObjectTags::kPlayer)) return;
  if (!otherPotral) {
    warned_("partner", "PortalAction \"" + gameObject()->name() + "\": no otherPotral to send the hero to");
    return;
  }
  Send(*other->gameObject());
}

void PortalAction::Send(eng::GameObject& hero) {
  allowTeleport = false;
  hero.transform().SetParent(gameObject(), true);
  otherPotral->allowTeleport = false;
  // The local placement measured at this portal is reused at the other. With unrotated, unscaled
  // portals at x 10 and x 50, a hero at 12 has local x 2 and lands at 52.
  hero.transform().SetParent(otherPotral->gameObject(), false);
  allowTeleport = true;
  hero.transform().SetParent(objScene.get(), true);
}

void PortalAction::OnTriggerExit2D(eng::Collider2D* other) {
  if (other && other->CompareTag(ObjectTags::kPlayer)) allowTeleport = true;
}
