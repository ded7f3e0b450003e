#pragma once
// BackgroundGenerate: scatters a star sky and one moon under its own object
// when the scene starts.
//
// skyStarsCount passes each place one copy of prfSkyStar, then one of
// prfSkyStar2, anywhere in the field of half-size (skyStarsDeltaX,
// skyStarsDeltaY) around the object. Then, when moonList has entries, one of
// them chosen at random goes to the right quarter-width and middle
// half-height of the field: x in [0, dx / 4], y in [-dy / 4, dy / 4].
//
// Random draws, in this order (tests force them): per copy x then y; for the
// moon its index first, then its x and y. An unset template is a warning
// naming this object; its copies are skipped and take no draws.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class BackgroundGenerate : public eng::Component {
  ENG_COMPONENT(BackgroundGenerate)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("skyStarsCount", &T::skyStarsCount);
    t.field("skyStarsDeltaX", &T::skyStarsDeltaX);
    t.field("skyStarsDeltaY", &T::skyStarsDeltaY);
    t.field("prfSkyStar", &T::prfSkyStar);
    t.field("prfSkyStar2", &T::prfSkyStar2);
    t.field("moonList", &T::moonList);
  }

  void Start() override { SkyStarsInit(); }
  // Places the stars and the moon.
  void SkyStarsInit();
  // One copy of obj_sample as a child of this object, at a local position
  // (x, y, 0) drawn uniformly from [min_x, max_x] (first) and [min_y, max_y].
  void CloneElement(eng::GameObject* obj_sample, float min_x, float min_y, float max_x, float max_y);

  int skyStarsCount = 40;
  float skyStarsDeltaX = 20;
  float skyStarsDeltaY = 1;
  eng::Ref<eng::GameObject> prfSkyStar;
  eng::Ref<eng::GameObject> prfSkyStar2;
  std::vector<eng::Ref<eng::GameObject>> moonList;

 private:
  void PlaceMoon(float dx, float dy);
  // The template, or null after a warning naming what is missing.
  eng::GameObject* Sample(const eng::Ref<eng::GameObject>& sample, const char* what);
};
