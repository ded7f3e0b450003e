/*
 * Drives three scene-set elements for a boss fight: a part switched on and off, a fill bar and an
 * icon. Start looks up the icon service, which SetIcon relies on, and hides the panel. Each setter
 * checks its own element, so one unset reference does not stop the others.
 */
#include "ui/hud/panel_boss_lifebar.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "ui/hud/hud_bar.h"

ENG_REGISTER_COMPONENT(PanelBossLifebar);

void PanelBossLifebar::Start() {
  iconsManager = SceneLookup::ComponentOn<IconsManager>(ObjectNames::kServices, "PanelBossLifebar", "IconsManager");
  SetActive(false);
}

void PanelBossLifebar::SetActive(bool active) {
  eng::GameObject* shown = objActive.get();
  if (!shown) {
    eng::Log::Warning("PanelBossLifebar: objActive is not set; the boss panel cannot be shown or hidden");
    return;
  }
  shown->SetActive(active);
}

void PanelBossLifebar::SetProgressBar(int count) {
  HudBar::SetWidth(trBarFill, HudBar::FillWidth(count), "PanelBossLifebar", "trBarFill");
}

void PanelBossLifebar::SetIcon(const std::string& iconId) {
  eng::Image* image = iconBoss.get();
  if (!image) {
    eng::Log::Warning("PanelBossLifebar: iconBoss is not set; no icon for " + iconId);
    return;
  }
  // Without the icon service the sprite is cleared, so no earlier icon stays.
  image->sprite = iconsManager ? iconsManager->GetSprite(iconId) : nullptr;
}
