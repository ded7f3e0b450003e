/*
 * Toggles the spring object for clip events; showing it also tells the controller to leave the
 * hung state and drop.
 */
#include "gameplay/player/player_duck_use.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(PlayerDuckUse);

void PlayerDuckUse::EnableObjSpring() {
  if (objSpring) objSpring->SetActive(true);
  else eng::Log::Warning("PlayerDuckUse on \"" + gameObject()->name() + "\": no objSpring to show");
  // Without a controller the spring still shows.
  if (!playerController) return;
  playerController->SetHungState(false);
  playerController->PlayerJumpDown();
}

void PlayerDuckUse::DisableObjSpring() {
  if (objSpring) objSpring->SetActive(false);
}
