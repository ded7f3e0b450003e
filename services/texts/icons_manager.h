#pragma once
// IconsManager: pictures by icon name for dialogs, the speaker dialog, the HUD
// and the reward cut scene; a component of the lasting services object
// "global_manager". Callers build the names themselves (for instance
// "ability_" + form name + "_small").
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "services/texts/icons_asset.h"
#include "services/common/service_order.h"

class IconsManager : public eng::Component {
  ENG_COMPONENT(IconsManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("asset", &T::asset);
    t.executionOrder(ServiceOrder::Services);
  }

  // The icon looked up by every empty name.
  static constexpr const char* kEmptyIconName = "empty";

  // The sprite of the first entry with that name (the empty name is looked up
  // as "empty"); null when no entry has it, or there is no table. Nothing is
  // logged: a missing icon simply shows no picture.
  std::shared_ptr<eng::Sprite> GetSprite(const std::string& name) const;

  std::shared_ptr<Icons> asset;  // scene-set icon table
};
