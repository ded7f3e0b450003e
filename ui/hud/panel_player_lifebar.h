#pragma once
// PanelPlayerLifebar: the hero's life on the HUD ("pnl_player_lifebar").
//
// The back of the bar grows with the maximum life and the fill shows the
// current life (widths: see HudBar). When the maximum has grown, the
// animator plays its "show_add" animation. The panel holds no state: the
// level controller passes both numbers on every change.
//
// The level controller reaches it as its LifebarView. No start step of its
// own; the level controller may call it from its start step at once.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/level/hud_views.h"

class PanelPlayerLifebar : public eng::Component, public LifebarView {
  ENG_COMPONENT(PanelPlayerLifebar)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("trBarBack", &T::trBarBack);
    t.field("trBarFill", &T::trBarFill);
    t.field("addAnm", &T::addAnm);
  }

  static constexpr const char* kShowAddTrigger = "show_add";

  // Back width from countMax, fill width from count (heights kept); with
  // showAddAnim, the trigger "show_add" on addAnm (skipped with a warning
  // when addAnm is unset).
  void SetProgressBar(int count, int countMax, bool showAddAnim) override;

  eng::Ref<eng::RectTransform> trBarBack;  // scene-set
  eng::Ref<eng::RectTransform> trBarFill;  // scene-set
  eng::Ref<eng::Animator> addAnm;          // scene-set
};
