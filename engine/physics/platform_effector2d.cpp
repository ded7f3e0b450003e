#include "engine/physics/platform_effector2d.h"

#include "engine/core/type_builder.h"
#include "engine/physics/physics_world.h"

namespace eng {

ENG_REGISTER_COMPONENT(PlatformEffector2D);

// The colliders read the effector's state when their bindings are resolved;
// a change here asks them all to look again.
void PlatformEffector2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::ForEngine()) world->EffectorsChanged();
}

void PlatformEffector2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->EffectorsChanged();
}

}  // namespace eng
