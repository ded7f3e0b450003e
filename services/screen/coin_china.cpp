/*
 * Swaps a coin's picture once, at start, if the mode flag kept by GlobalManager is set.
 */
#include "services/screen/coin_china.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/ui/image.h"

ENG_REGISTER_COMPONENT(CoinChina);

void CoinChina::Start() {
  globalManager = GlobalManager::Find("CoinChina");
  if (globalManager && globalManager->IsKonamiCodeActive()) Change();
}

void CoinChina::Change() {
  auto* image = gameObject()->GetComponent<eng::Image>();
  // Both are checked before anything is written, and the warning names a missing Image first.
  if (!image || !chinaCoin) {
    eng::Log::Warning("CoinChina on '" + gameObject()->name() + "': " + (image ? "no chinaCoin" : "no Image") +
                      "; the coin keeps its picture");
    return;
  }
  image->sprite = chinaCoin;
  // Must follow the sprite change, since the native size comes from the current sprite.
  if (isNaiveSize) image->SetNativeSize();
}
