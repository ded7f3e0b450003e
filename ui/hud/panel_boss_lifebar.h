#pragma once
// PanelBossLifebar: the boss's icon and life bar on the HUD
// ("pnl_boss_lifebar"), shown only during boss fights.
//
// Only the fill changes (width: see HudBar); the back is drawn by the scene
// for the longest boss bar.
//
// Start step: takes the icon service of "global_manager" and hides the
// panel. It must run before the level controller's start step (the
// controller's execution order is later than this panel's default one), so
// that a boss panel shown from there is not hidden again. The controller
// reaches it as its BossBarView.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/level/hud_views.h"
#include "services/texts/icons_manager.h"

class PanelBossLifebar : public eng::Component, public BossBarView {
  ENG_COMPONENT(PanelBossLifebar)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objActive", &T::objActive);
    t.field("trBarFill", &T::trBarFill);
    t.field("iconBoss", &T::iconBoss);
  }

  void Start() override;

  // Shows or hides objActive (warning when unset).
  void SetActive(bool active) override;
  // Fill width from count.
  void SetProgressBar(int count) override;
  // iconBoss shows the icon of that id ("boss_" + the boss's name); an id
  // without an icon leaves it without a sprite. Its size is kept.
  void SetIcon(const std::string& iconId) override;

  eng::Ref<eng::GameObject> objActive;     // scene-set: the visible part
  eng::Ref<eng::RectTransform> trBarFill;  // scene-set
  eng::Ref<eng::Image> iconBoss;           // scene-set
  eng::Ref<IconsManager> iconsManager;     // start step
};
