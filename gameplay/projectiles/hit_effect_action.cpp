/*
 * Registers the component and destroys its whole game object on request.
 */
#include "gameplay/projectiles/hit_effect_action.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(HitEffectAction);

void HitEffectAction::DestroyOwn() { eng::Destroy(gameObject()); }
