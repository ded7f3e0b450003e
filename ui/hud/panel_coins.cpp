/*
 * Joins the coin count and the price of one life point into one string and writes it to a
 * scene-set text element.
 */
#include "ui/hud/panel_coins.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "services/common/main_consts.h"

ENG_REGISTER_COMPONENT(PanelCoins);

void PanelCoins::SetCount(int count) {
  eng::Text* text = textCount.get();
  if (!text) {
    eng::Log::Warning("PanelCoins: textCount is not set; the coin count is not shown");
    return;
  }
  text->text = std::to_string(count) + "/" + std::to_string(MainConsts::Consts::PlayerCoinForLife);
}
