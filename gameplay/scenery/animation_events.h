#pragma once
// AnimationEvents: turns two clip events into code events. A clip's events
// reach only components on its animator's object, so cut scenes, the menu
// and the credits subscribe here to learn when an animation starts or ends.
//
// A typical user subscribes a step to OnEnd, sets an animator trigger, and in
// that step unsubscribes itself and goes on. eng::Event gives the rules the
// users count on: duplicates allowed, Unsubscribe removes the most recent
// equal pair, a raise runs over the list as it stood when it began.
#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/reflect.h"

class AnimationEvents : public eng::Component {
  ENG_COMPONENT(AnimationEvents)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("AnimStart", &T::AnimStart);
    t.method("AnimEnd", &T::AnimEnd);
  }

  // Clip events: raise OnStart and OnEnd (nothing without subscribers).
  void AnimStart();
  void AnimEnd();

  eng::Event<> OnStart;
  eng::Event<> OnEnd;
};
