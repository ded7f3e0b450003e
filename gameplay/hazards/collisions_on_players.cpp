/*
 * Applies one ignore setting to the pairs made of this object's collider and each listed form's
 * polygon collider. The work is done on enabling, so a later change of isIgnore takes effect at
 * the next enabling.
 */
#include "gameplay/hazards/collisions_on_players.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "gameplay/core/hazard_level_link.h"

ENG_REGISTER_COMPONENT(CollisionsOnPlayers);

void CollisionsOnPlayers::OnEnable() {
  levelController = FindHazardLevelLink("CollisionsOnPlayers \"" + gameObject()->name() + "\"");
  HazardLevelLink* level = HazardLevelLinkOf(levelController.get());
  if (!level) return;
  auto* own = gameObject()->GetComponent<eng::Collider2D>();
  if (!own) {
    Warn("collider", "no collider to switch contacts of");
    return;
  }
  for (const eng::Ref<eng::GameObject>& form : level->GetAllPlayers()) {
    // An empty entry is skipped without a warning.
    if (!form) continue;
    auto* poly = form->GetComponent<eng::PolygonCollider2D>();
    if (!poly) {
      // The form's name is in the key, so one form's warning does not silence another's.
      Warn("form " + form->name(), "the form \"" + form->name() + "\" has no polygon collider");
      continue;
    }
    eng::Physics2D::IgnoreCollision(own, poly, isIgnore);
  }
}

void CollisionsOnPlayers::Warn(const std::string& key, const std::string& text) {
  warned_(key, "CollisionsOnPlayers \"" + gameObject()->name() + "\": " + text);
}
