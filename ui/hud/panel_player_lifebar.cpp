/*
 * Sets the back and fill widths from the numbers passed in and, on request, fires an animation
 * trigger.
 */
#include "ui/hud/panel_player_lifebar.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "ui/hud/hud_bar.h"

ENG_REGISTER_COMPONENT(PanelPlayerLifebar);

void PanelPlayerLifebar::SetProgressBar(int count, int countMax, bool showAddAnim) {
  HudBar::SetWidth(trBarBack, HudBar::BackWidth(countMax), "PanelPlayerLifebar", "trBarBack");
  HudBar::SetWidth(trBarFill, HudBar::FillWidth(count), "PanelPlayerLifebar", "trBarFill");
  // Both widths are written by now, so an unset animator costs only the animation.
  if (!showAddAnim) return;
  if (eng::Animator* anim = addAnm.get()) anim->SetTrigger(kShowAddTrigger);
  else eng::Log::Warning("PanelPlayerLifebar: addAnm is not set; no \"show_add\" animation");
}
