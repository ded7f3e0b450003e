/*
 * Reads form names and energy from the ability model and shows them as an icon and a two-part bar.
 * UpdateAbility and SetSpecialAbility each pick a name, then go through ShowIcon and
 * SetProgressBar. Both depend on the model found in Start and change nothing without it, while a
 * missing icon service only clears the sprite.
 */
#include "ui/hud/panel_player_ability.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "ui/hud/hud_bar.h"

ENG_REGISTER_COMPONENT(PanelPlayerAbility);

namespace {
constexpr const char* kPanel = "PanelPlayerAbility";
}

void PanelPlayerAbility::Start() {
  iconsManager = SceneLookup::ComponentOn<IconsManager>(ObjectNames::kServices, kPanel, "IconsManager");
  modelAbility = SceneLookup::ComponentOn<ModelAbility>(ObjectNames::kAbilityModel, kPanel, "ModelAbility");
}

void PanelPlayerAbility::UpdateAbility(int index) {
  ModelAbility* model = modelAbility.get();
  if (!model) {
    eng::Log::Warning("PanelPlayerAbility: no ability model; the form is not shown");
    return;
  }
  ShowIcon(kIconPrefix + MainConsts::ToString(model->GetAbilityName(index)));
  // The icon follows index but the energy follows the model's current form, so the two agree only
  // if the model has already switched to index.
  SetProgressBar(model->GetEnergyCountCurrent());
}

void PanelPlayerAbility::SetSpecialAbility(int index) {
  ModelAbility* model = modelAbility.get();
  if (!model) {
    eng::Log::Warning("PanelPlayerAbility: no ability model; the special form is not shown");
    return;
  }
  ShowIcon(kIconPrefix + MainConsts::ToString(model->GetSpecAbilityName(index)));
  // The fill becomes (0 * 3 - 1) * 4 = -4 and draws nothing; the back still follows the model's
  // current maximum.
  SetProgressBar(0);
}

void PanelPlayerAbility::SetProgressBar(int count) {
  ModelAbility* model = modelAbility.get();
  if (!model) {
    eng::Log::Warning("PanelPlayerAbility: no ability model; the energy bar is not drawn");
    return;
  }
  HudBar::SetWidth(trBarBack, HudBar::BackWidth(model->GetEnergyMaxCurrent()), kPanel, "trBarBack");
  HudBar::SetWidth(trBarFill, HudBar::FillWidth(count), kPanel, "trBarFill");
}

void PanelPlayerAbility::ShowIcon(const std::string& iconName) {
  eng::Image* image = imgIcon.get();
  if (!image) {
    eng::Log::Warning("PanelPlayerAbility: imgIcon is not set; no icon for " + iconName);
    return;
  }
  image->sprite = iconsManager ? iconsManager->GetSprite(iconName) : nullptr;
  // This comes after the sprite is assigned because the native size is taken from it.
  image->SetNativeSize();
}
