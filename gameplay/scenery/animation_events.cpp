/*
 * Registers the component and passes each clip event on to its code event.
 */
#include "gameplay/scenery/animation_events.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(AnimationEvents);

void AnimationEvents::AnimStart() { OnStart.Raise(); }

void AnimationEvents::AnimEnd() { OnEnd.Raise(); }
