#pragma once
// CatSceneMeeting: the script of the two meeting scenes, the first meeting
// with the Megadog (CatSceneFirstMega) and the toad's escape
// (CatSceneToadAbduction), which differ only in their speaker dialog.
//
//   ShowCatScene   the hero stops; cover; trigger "anim_1"; ShowDiqlog1 at
//                  the animation's end.
//   ShowDiqlog1    cover hidden (no restore); the speaker dialog, then
//                  ShowCatScene2 when it closes.
//   ShowCatScene2  the hero stops again; cover; trigger "anim_2";
//                  HideCatScene at the animation's end.
//   HideCatScene   direction reset, the scene object hidden, its spawn taken;
//                  cover hidden with restore (held keys apply again); the
//                  hero's surprised head.
// A camera trigger of type "catScene" starts it.
#include <string>
#include <vector>

#include "gameplay/encounters/cat_scene_common.h"

class CatSceneMeeting : public CatSceneCommon {
  ENG_COMPONENT(CatSceneMeeting)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    CatSceneCommon::Describe(t);
    t.method("ShowDiqlog1", &T::ShowDiqlog1);
    t.method("ShowCatScene2", &T::ShowCatScene2);
  }

  void ShowCatScene() override;
  void HideCatScene() override;
  void ShowDiqlog1();
  void ShowCatScene2();

 protected:
  virtual std::vector<std::string> DialogIcons() const { return {}; }
  virtual std::string DialogText() const { return {}; }
};

class CatSceneFirstMega : public CatSceneMeeting {
  ENG_COMPONENT(CatSceneFirstMega)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    CatSceneMeeting::Describe(t);
  }

 protected:
  std::vector<std::string> DialogIcons() const override { return {"boss_megadog_big", "player_big"}; }
  std::string DialogText() const override { return "first_mega"; }
};

class CatSceneToadAbduction : public CatSceneMeeting {
  ENG_COMPONENT(CatSceneToadAbduction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    CatSceneMeeting::Describe(t);
  }

 protected:
  std::vector<std::string> DialogIcons() const override { return {"boss_toad_big", "player_big"}; }
  std::string DialogText() const override { return "toad_escape"; }
};
