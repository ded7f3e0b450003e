/*
 * Subtracts the fixed step from the delay until nothing is left, then enables the animator and
 * removes only this component, not its object.
 */
#include "gameplay/scenery/delay_start_anim.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(DelayStartAnim);

void DelayStartAnim::FixedUpdate() {
  delaySeconds -= eng::Time::fixedDeltaTime();
  if (delaySeconds > 0) return;
  if (ownAnimator) ownAnimator->setEnabled(true);
  else eng::Log::Warning("DelayStartAnim on \"" + gameObject()->name() + "\": no ownAnimator to start");
  eng::Destroy(this);
}
