#pragma once
// BigCatSceneCommon: a full-screen frame cut scene (the intro, the outro).
// It steps through allFrames; each frame shows one picture and types one
// phrase of textID in the scene's speaker dialog ("dlg_<textID>_<k>" on
// frame k, with that frame's icon).
//
// A frame change is the animator's trigger "next_frame"; its clip calls
// ChangeSprite when the picture should swap and ShowFrameEnd when the change
// is over. Only then does a key (any key, mouse or pad button, read raw:
// bindings and handler layers play no part) go on to the next frame, cutting
// a phrase that is still typing. After the last frame the subclass's
// EndCatScene runs, once.
//
// Start order: after the speaker dialog (DialogOrder::Speaker), whose icon
// and message the first CheckFrame clears.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "services/audio/model_audio.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"
#include "ui/cutscenes/frame_data.h"
#include "ui/dialogs/dlg_character.h"

class BigCatSceneCommon : public eng::Component {
  ENG_COMPONENT(BigCatSceneCommon)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("animatorFrames", &T::animatorFrames);
    t.field("imgFrame", &T::imgFrame);
    t.field("dlgCharacter", &T::dlgCharacter);
    t.field("textID", &T::textID);
    t.field("allFrames", &T::allFrames);
    t.method("CheckFrame", &T::CheckFrame);
    t.method("ChangeSprite", &T::ChangeSprite);
    t.method("ShowFrameEnd", &T::ShowFrameEnd);
  }

  static constexpr const char* kNextFrameTrigger = "next_frame";

  // Takes the services and begins frame 1.
  void Start() override;
  void Update() override;

  // The next frame, or the ending after the last one.
  void CheckFrame();
  // Clip event: the picture of the current frame.
  void ChangeSprite();
  // Clip event: the change is over; keys count again and the frame's phrase types.
  void ShowFrameEnd();

  // The ending, after the last frame. Nothing here.
  virtual void EndCatScene() {}
  // Frame frameNumber (from 1) begins. Nothing here.
  virtual void ShowFrame(int /*frameNumber*/) {}

  eng::Ref<eng::Animator> animatorFrames;
  eng::Ref<eng::Image> imgFrame;
  eng::Ref<DlgCharacter> dlgCharacter;
  std::string textID;
  std::vector<FrameData> allFrames;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<ModelSlots> modelSlots;
  eng::Ref<ModelAudio> modelAudio;
  bool inputActive = false;
  int curFrame = 0;
  bool isUnload = false;

 protected:
  // Sets the slot's story flag and saves, unless it is already set.
  void MarkPlotDone(MainConsts::PlotData flag);
  // Sets the next scene and switches to it through the loading scene.
  void LoadScene(MainConsts::LevelNames scene);

 private:
  void FindServices();
  void WarnMissingParts() const;
  bool FrameInRange() const { return curFrame >= 1 && curFrame <= static_cast<int>(allFrames.size()); }
};
