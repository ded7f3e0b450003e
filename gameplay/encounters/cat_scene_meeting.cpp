/*
 * Plays a meeting as a chain: animation, dialog, second animation, end. Each step names its
 * successor as the callback of an animation's end or of the dialog.
 */
#include "gameplay/encounters/cat_scene_meeting.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(CatSceneMeeting);
ENG_REGISTER_COMPONENT(CatSceneFirstMega);
ENG_REGISTER_COMPONENT(CatSceneToadAbduction);

void CatSceneMeeting::ShowCatScene() {
  if (!BeginScene()) return;
  ShowCover();
  Play("anim_1", &CatSceneMeeting::ShowDiqlog1);
}

void CatSceneMeeting::ShowDiqlog1() {
  Stop(&CatSceneMeeting::ShowDiqlog1);
  HideCover(false);
  if (DialogStackLink* dialogs = Dialogs()) {
    eng::Ref<CatSceneMeeting> self(this);
    dialogs->ShowDlgCharacter(DialogIcons(), DialogText(), [self] {
      if (CatSceneMeeting* scene = self.get()) scene->ShowCatScene2();
    });
  }
}

void CatSceneMeeting::ShowCatScene2() {
  // The base step is called directly because BeginScene would return false here: playing_ stays
  // set until EndScene.
  FixCameraCommon::ShowCatScene();
  ShowCover();
  Play("anim_2", &CatSceneMeeting::HideCatScene);
}

void CatSceneMeeting::HideCatScene() {
  EndScene();
  Stop(&CatSceneMeeting::HideCatScene);
  HideCover(true);
  HeadSurprise();
}
