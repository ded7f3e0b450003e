#pragma once
// CoinChina: a coin picture that shows its China variant in the China mode.
//
// At its start step it finds the GlobalManager on "global_manager"; when the
// China mode is on (isKonamiCodeActive), Change puts `chinaCoin` on the Image
// of its own object, at the picture's own pixel size when `isNaiveSize` is
// set. It acts only then: a coin that started before the mode was switched
// on keeps its picture until its scene is loaded again. Without an Image or
// a picture it warns and the coin keeps its look.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "services/scenes/global_manager.h"

class CoinChina : public eng::Component {
  ENG_COMPONENT(CoinChina)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("chinaCoin", &T::chinaCoin);
    t.field("isNaiveSize", &T::isNaiveSize);
  }

  void Start() override;
  // Shows the China picture (see above); also the step a test can call.
  void Change();

  std::shared_ptr<eng::Sprite> chinaCoin;  // the China picture
  bool isNaiveSize = false;                // resize the image to the picture's own size
  eng::Ref<GlobalManager> globalManager;   // found at the start step
};
