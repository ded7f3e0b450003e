#pragma once
// CatSceneGetAbilityController: the short reward scene that ends a level, on
// the level scene's object "cat_scene_get_abi". When the hero takes an
// ability box or a story box the level controller hides the hero and calls
// StartAnim: the reward's icon shows where the hero stood, mirrored when the
// hero faces left, and the object's animator plays "get". The clip's last
// event calls EndAnim, which runs the step the level handed over (input back
// on, then the island map).
//
// The object is active when the scene loads, so that OnEnable takes the
// animator and the icon table before the level controller hides it; every
// later activation takes them again. The clip animates the image's child
// object, never the scene object itself, whose scale carries the facing.
// The object is not hidden after EndAnim: the level is left right after.
//
// A missing icon leaves the image without a picture; a missing image or
// animator is one warning at StartAnim and that step is skipped.
#include <functional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "services/texts/icons_manager.h"

class CatSceneGetAbilityController : public eng::Component {
  ENG_COMPONENT(CatSceneGetAbilityController)
 public:
  // The animator's trigger that plays the reward.
  static constexpr const char* kGetTrigger = "get";

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("itemImg", &T::itemImg);
    t.method("EndAnim", &T::EndAnim);
  }

  // ownAnim and iconsManager, taken each time the object is enabled.
  void OnEnable() override;

  // Shows the sprite of iconId at the hero's world position (+ posOffset),
  // facing as the hero faces, remembers endStep, shows the object and sets
  // the trigger "get".
  void StartAnim(eng::GameObject* hero, const std::string& iconId, std::function<void()> endStep);
  // The clip's end: runs the step StartAnim was given, when there is one.
  void EndAnim();

  eng::Ref<eng::Image> itemImg;  // scene-set: shows the reward's icon
  eng::Ref<eng::Animator> ownAnim;
  eng::Ref<IconsManager> iconsManager;
  std::function<void()> endAnimAction;
  eng::Vec3 posOffset{0, 0, 0};

 private:
  void ShowIcon(const std::string& iconId);
  void StandAt(eng::GameObject& hero);
};
