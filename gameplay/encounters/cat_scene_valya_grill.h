#pragma once
// CatSceneValyaGrill: the cell scene after the fat dog's defeat, in which the
// hero turns into its grix form before the last fight. The fat dog's death
// shows the object, calls SetFlip(-its facing), then ShowCatScene.
//
//   SetFlip(scaleX)  trFlip's local scale = (scaleX, 1, 1).
//   ShowCatScene     the hero stops; cover; trigger "begin"; ShowDiqlog1.
//   ShowDiqlog1      cover hidden; speaker dialog "valya_cell", then
//                    ShowCatScene2.
//   ShowCatScene2    the hero stops; cover; trigger "hit"; ShowDiqlog2.
//   ShowDiqlog2      cover hidden; speaker dialog "valya_hit", then
//                    ShowCatScene3.
//   ShowCatScene3    the hero stops; cover; the final boss faces the way the
//                    scene is mirrored (the sign of trFlip's x scale, 0 as
//                    +1) and shows; the hero is hidden; the animator's object
//                    stands at the hero's world position; trigger "grix";
//                    HideCatScene.
//   HideCatScene     direction reset, scene object hidden, spawn taken; cover
//                    hidden; the final fight starts; the grix form (hero
//                    index 5) takes the hidden hero's place, kGrixLift world
//                    units higher whatever its parent's scale; "Select" no
//                    longer opens the form picker; the held keys apply to the
//                    new form at once.
//
// Contracts: no trFlip or no nextBoss is one warning naming the object; the
// steps needing it are skipped (no trFlip: the boss faces +1).
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/encounters/cat_scene_common.h"
#include "gameplay/encounters/megadog_dialog_battle.h"

class CatSceneValyaGrill : public CatSceneCommon {
  ENG_COMPONENT(CatSceneValyaGrill)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    CatSceneCommon::Describe(t);
    t.field("trFlip", &T::trFlip);
    t.field("nextBoss", &T::nextBoss);
    t.method("SetFlip", &T::SetFlip);
    t.method("ShowDiqlog1", &T::ShowDiqlog1);
    t.method("ShowCatScene2", &T::ShowCatScene2);
    t.method("ShowDiqlog2", &T::ShowDiqlog2);
    t.method("ShowCatScene3", &T::ShowCatScene3);
  }

  // The grix form's hero index and how far above the hidden hero it appears
  // (world units: the heroes live in world units under "50_plane").
  static constexpr int kGrixIndex = 5;
  static constexpr float kGrixLift = 0.64f;

  void SetFlip(float scaleX);
  void ShowCatScene() override;
  void HideCatScene() override;
  void ShowDiqlog1();
  void ShowCatScene2();
  void ShowDiqlog2();
  void ShowCatScene3();

  // The final boss's facing: the sign of trFlip's x scale, 0 counting as +1.
  int BossFacing();

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> trFlip;
  eng::Ref<MegadogDialogBattle> nextBoss;

 private:
  MegadogDialogBattle* NextBoss();
  void OpenDialog(std::vector<std::string> icons, const std::string& textId, void (CatSceneValyaGrill::*next)());
  void HideHero();
  void BecomeGrix();

  eng::Ref<eng::GameObject> hiddenHero_;
};
