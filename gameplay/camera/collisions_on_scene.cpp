/*
 * Switches off physics contacts between one collider and the two side borders, which are looked up
 * by object name each time the component is enabled. A border that cannot be found does not stop
 * the other from being handled.
 */
#include "gameplay/camera/collisions_on_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(CollisionsOnScene);

void CollisionsOnScene::OnEnable() {
  if (!ownCol) {
    eng::Log::Warning("CollisionsOnScene on '" + name() + "': ownCol is not set");
    return;
  }
  IgnoreBorder(ObjectNames::kBorderLeft);
  IgnoreBorder(ObjectNames::kBorderRight);
}

void CollisionsOnScene::IgnoreBorder(const char* borderName) {
  eng::GameObject* border = eng::Find(borderName);
  // A missing object and an object without a Collider2D both become null here and share one
  // warning.
  auto* borderCol = border ? border->GetComponent<eng::Collider2D>() : nullptr;
  if (!borderCol) {
    eng::Log::Warning("CollisionsOnScene on '" + name() + "': no collider on \"" + borderName + "\"");
    return;
  }
  eng::Physics2D::IgnoreCollision(ownCol.get(), borderCol, true);
}
