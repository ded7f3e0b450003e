#pragma once
// IntroPlaceholder: A STAND-IN for the frame-by-frame intro until it is drawn.
// It does only what the intro does at its end: on the first key (any key,
// pad button or on-screen button) it sets the current slot's intro flag and
// saves the file when the flag was not set yet, then switches to the map when
// the small island is done, else to small_island. Later keys do nothing.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

class IntroPlaceholder : public eng::Component {
  ENG_COMPONENT(IntroPlaceholder)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("EndIntro", &T::EndIntro);
  }

  void Update() override;
  // The intro's end, once.
  void EndIntro();

  bool ended = false;
};
