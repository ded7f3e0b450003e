#pragma once
// PanelPlayerAbility: the icon of the hero's current form and its energy bar
// on the HUD ("pnl_player_ability").
//
// Icons are "ability_" + the form's name ("ability_arrow", "ability_car_ufo")
// from the icon service, shown at their native size; an id without an icon
// leaves the image without a sprite. The bar's back follows the maximum
// energy of the ability model's current form and the fill the count passed
// (widths: see HudBar), so an unlimited form (maximum -1) shows no back.
//
// Start step: takes the icon service of "global_manager" and the ability
// model of "model_ability". It must run before the level controller's start
// step, which calls UpdateAbility at once (the controller's execution order is
// later than this panel's default one). The controller reaches it as its
// AbilityPanelView.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/level/hud_views.h"
#include "services/texts/icons_manager.h"
#include "services/models/model_ability.h"

class PanelPlayerAbility : public eng::Component, public AbilityPanelView {
  ENG_COMPONENT(PanelPlayerAbility)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("imgIcon", &T::imgIcon);
    t.field("trBarBack", &T::trBarBack);
    t.field("trBarFill", &T::trBarFill);
  }

  static constexpr const char* kIconPrefix = "ability_";

  void Start() override;

  // The icon of form index (0..3), then SetProgressBar with the model's
  // current energy. Without an ability model: warning, nothing.
  void UpdateAbility(int index) override;
  // The icon of special form index (0 car_ufo, 1 grix), then SetProgressBar(0).
  void SetSpecialAbility(int index) override;
  // Back width from the model's GetEnergyMaxCurrent(), fill width from count.
  void SetProgressBar(int count) override;

  eng::Ref<eng::Image> imgIcon;            // scene-set
  eng::Ref<eng::RectTransform> trBarBack;  // scene-set
  eng::Ref<eng::RectTransform> trBarFill;  // scene-set
  eng::Ref<IconsManager> iconsManager;     // start step
  eng::Ref<ModelAbility> modelAbility;     // start step

 private:
  // imgIcon shows the icon of that name at its native size.
  void ShowIcon(const std::string& iconName);
};
