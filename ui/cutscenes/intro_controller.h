#pragma once
// IntroController: the intro ("intro"): the small island's theme while it
// plays; at its end the slot's intro flag is set and saved (the first time
// only), and the story goes on to the map once the first small island is
// done, else to the small island.
#include "ui/cutscenes/big_cat_scene_common.h"

class IntroController : public BigCatSceneCommon {
  ENG_COMPONENT(IntroController)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BigCatSceneCommon::Describe(t);
  }

  void Start() override;
  void EndCatScene() override;
};
