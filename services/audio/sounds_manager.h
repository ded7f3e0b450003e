#pragma once
// SoundsManager: finds clips by scene (themes) and by sound id in the sound
// table; a component of the lasting services object "global_manager", beside
// the audio player ModelAudio that asks it.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"
#include "services/common/service_order.h"
#include "services/audio/sounds_asset.h"

class SoundsManager : public eng::Component {
  ENG_COMPONENT(SoundsManager)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("asset", &T::asset);
    t.executionOrder(ServiceOrder::Services);
  }

  // The clip of the first themeList entry for that scene; null when none (or
  // the entry has no clip, or there is no table). Nothing is logged here: the
  // audio player reports what it could not play.
  std::shared_ptr<eng::AudioClip> GetTheme(MainConsts::LevelNames scene) const;
  // The clip of the first audioList entry whose name equals id; null as above.
  std::shared_ptr<eng::AudioClip> GetSound(const std::string& id) const;

  std::shared_ptr<Sounds> asset;  // scene-set sound table
};
