#pragma once
// What the level shows on the HUD, as gameplay sees it.
//
// The HUD panels live in ui/, above gameplay, and implement these views next
// to being components:
//   class PanelPlayerLifebar : public eng::Component, public LifebarView {...};
// The level controller finds each view as the first component of the panel's
// object that implements it (see LevelRefs), so gameplay never includes ui/.
#include <string>

// The hero's life bar ("pnl_player_lifebar").
class LifebarView {
 public:
  virtual ~LifebarView() = default;
  // The current and the maximum life; with showAddAnim the bar plays its
  // "the maximum has grown" animation.
  virtual void SetProgressBar(int count, int countMax, bool showAddAnim) = 0;
};

// The current form's icon and energy bar ("pnl_player_ability").
class AbilityPanelView {
 public:
  virtual ~AbilityPanelView() = default;
  // Form index 0..3 (the ability model's index).
  virtual void UpdateAbility(int index) = 0;
  // Special form index: 0 the car_ufo ride, 1 grix.
  virtual void SetSpecialAbility(int index) = 0;
  // The current form's energy (0 shows an unlimited form's empty bar).
  virtual void SetProgressBar(int count) = 0;
};

// The boss's icon and life bar ("pnl_boss_lifebar").
class BossBarView {
 public:
  virtual ~BossBarView() = default;
  virtual void SetActive(bool active) = 0;
  virtual void SetProgressBar(int count) = 0;
  virtual void SetIcon(const std::string& iconId) = 0;
};

// The coin counter ("pnl_coins").
class CoinsView {
 public:
  virtual ~CoinsView() = default;
  virtual void SetCount(int count) = 0;
};
