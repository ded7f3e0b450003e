#include "gameplay/scenery/animation_events.h"

ENG_REGISTER_COMPONENT(AnimationEvents);

void AnimationEvents::AnimStart() { OnStart.Raise(); }

void AnimationEvents::AnimEnd() { OnEnd.Raise(); }
