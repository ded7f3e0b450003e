/*
 * Fills the sky in one pass at scene start: each template is checked once, then copied to random
 * local positions, and one moon is added last.
 */
#include "gameplay/scenery/background_generate.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(BackgroundGenerate);

void BackgroundGenerate::SkyStarsInit() {
  const float dx = skyStarsDeltaX;
  const float dy = skyStarsDeltaY;
  // Checked once before the loop, so an unset template warns once and not on every pass.
  eng::GameObject* star = Sample(prfSkyStar, "prfSkyStar");
  eng::GameObject* star2 = Sample(prfSkyStar2, "prfSkyStar2");
  for (int i = 0; i < skyStarsCount; ++i) {
    if (star) CloneElement(star, -dx, -dy, dx, dy);
    if (star2) CloneElement(star2, -dx, -dy, dx, dy);
  }
  PlaceMoon(dx, dy);
}

void BackgroundGenerate::PlaceMoon(float dx, float dy) {
  if (moonList.empty()) return;
  // The upper bound is exclusive, so the result is a valid index; the early return keeps the range
  // from being empty.
  const int index = eng::Random::Range(0, static_cast<int>(moonList.size()));
  eng::GameObject* moon = Sample(moonList[static_cast<size_t>(index)], "moonList entry");
  if (moon) CloneElement(moon, 0, -0.25f * dy, 0.25f * dx, 0.25f * dy);
}

void BackgroundGenerate::CloneElement(eng::GameObject* obj_sample, float min_x, float min_y, float max_x,
                                      float max_y) {
  eng::GameObject* copy = eng::Instantiate(obj_sample, gameObject());
  // Two separate statements fix the draw order, which function arguments would leave open.
  const float x = eng::Random::Range(min_x, max_x);
  const float y = eng::Random::Range(min_y, max_y);
  copy->transform().setLocalPosition({x, y, 0});
}

eng::GameObject* BackgroundGenerate::Sample(const eng::Ref<eng::GameObject>& sample, const char* what) {
  if (!sample) eng::Log::Warning("BackgroundGenerate on \"" + gameObject()->name() + "\": no " + what + "; skipped");
  return sample.get();
}
