#pragma once
// PanelCoins: the coin counter on the HUD ("pnl_coins"), counting towards the
// next point of maximum life: 7 coins read "7/50". The 50 is the price of one
// point (MainConsts::Consts::PlayerCoinForLife). Counts are shown as given,
// also above 50 or below 0. The level controller reaches it as its CoinsView.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "gameplay/level/hud_views.h"

class PanelCoins : public eng::Component, public CoinsView {
  ENG_COMPONENT(PanelCoins)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("textCount", &T::textCount);
  }

  // text = count + "/" + 50; skipped with a warning when textCount is unset.
  void SetCount(int count) override;

  eng::Ref<eng::Text> textCount;  // scene-set
};
