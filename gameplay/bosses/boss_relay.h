#pragma once
// BossRelay<Boss>: the base of the small components that sit on a boss's
// flip animator object and pass that animator's clip events on to the boss
// (a clip's events reach only components on the animator's own object).
// Each relay has one scene field, controller, the boss.
//
// Contract: a relay whose controller is unset logs one warning naming its
// object and skips every event.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

template <class Boss>
class BossRelay : public eng::Component {
 public:
  eng::Ref<Boss> controller;

 protected:
  // The boss, or null after the one warning.
  Boss* Controller() {
    if (Boss* boss = controller.get()) return boss;
    warned_(eng::TypeNameOf(*this) + " \"" + gameObject()->name() + "\": no controller; its clip events are skipped");
    return nullptr;
  }

 private:
  eng::WarnOnce warned_;
};
