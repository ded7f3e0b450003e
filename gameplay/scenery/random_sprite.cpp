/*
 * Makes its choice once at start and then removes only the component, so the chosen picture stays.
 * The removal follows even when the choice ended in a warning.
 */
#include "gameplay/scenery/random_sprite.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(RandomSprite);

void RandomSprite::Start() {
  Pick();
  eng::Destroy(this);
}

void RandomSprite::Pick() {
  const std::string who = "RandomSprite on \"" + gameObject()->name() + "\": ";
  if (sprList.empty()) {
    eng::Log::Warning(who + "no sprite in sprList; the picture is kept");
    return;
  }
  if (!ownImage) {
    eng::Log::Warning(who + "no ownImage to show a sprite on");
    return;
  }
  const int index = eng::Random::Range(0, static_cast<int>(sprList.size()));
  ownImage->sprite = sprList[static_cast<size_t>(index)];
  // The short circuit skips the second draw when mirroring is off.
  if (!randomScaleX || eng::Random::Range(0, 2) != 0) return;
  eng::Transform& t = ownImage->gameObject()->transform();
  eng::Vec3 s = t.localScale();
  // Negating keeps the size: 1.5 becomes -1.5, and a picture already mirrored turns back.
  s.x = -s.x;
  t.setLocalScale(s);
}
