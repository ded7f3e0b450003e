#pragma once
// TriggerLogger: a development aid, not game code. Put it on an object with a
// trigger (or on anything that enters one) to see in the log which objects
// enter: "trigger enter: <other object's name>". Used by the physics demo
// scene.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace eng {

class TriggerLogger : public Component {
  ENG_COMPONENT(TriggerLogger)
 public:
  void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace eng
