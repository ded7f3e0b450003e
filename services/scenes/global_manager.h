#pragma once
// GlobalManager: the scene manager, a component of the lasting services object
// "global_manager".
//
// It keeps its object (and every service on it) alive across scene changes,
// destroys a second copy of the object, fixes the frame rate, records the
// previous and next scene and switches scenes through the "loading" scene.
// It also holds the values that must outlive a scene: the hero's last
// checkpoint and the two hidden-mode switches.
//
// A switch, from the caller's side:
//   if (gm->SetNextScene(LevelNames::map)) ...   // records prev = running scene
//   gm->SwitchScene(true);                        // adds the "loading" scene
// The loading scene (see Loading) does the rest and finally calls
// UnloadLoading; once the loading scene is gone the new scene is the active
// one. SetNextScene followed by SwitchScene is the only way from one scene to
// another, except the logo's load of the menu and the menu's own reload.
//
// One switch at a time: from SwitchScene until the loading scene has been
// unloaded, further SetNextScene and SwitchScene calls are ignored with a
// warning, so two exits taken in the same frame cannot start two loading
// scenes (which would load the level twice and leave time stopped). The first
// request wins.
//
// Duplicate guard: in Awake, when another GlobalManager already lives, the own
// object is destroyed at once. Put GlobalManager FIRST in the services
// object's component list: components after it on a destroyed copy are then
// never woken, so the copy's save store and input service neither start, nor
// save, nor dispatch. Start order is separate (execution orders in
// service_order.h); the manager needs none of the others at start.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "services/common/main_consts.h"
#include "services/common/service_order.h"

class GlobalManager : public eng::Component {
  ENG_COMPONENT(GlobalManager)
 public:
  using LevelNames = MainConsts::LevelNames;

  // The name of the lasting services object; services are found through it.
  static constexpr int TargetFrameRate = 60;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("prevScene", &T::prevScene);
    t.field("nextScene", &T::nextScene);
    t.field("checkpointName", &T::checkpointName);
    t.field("isKonamiCodeActive", &T::isKonamiCodeActive);
    t.field("indexHeadCode", &T::indexHeadCode);
    t.method("UnloadLoading", &T::UnloadLoading);
    t.executionOrder(ServiceOrder::Services);
  }

  // The scene manager on the object named "global_manager", or null (with a
  // warning naming `caller`) when there is none.
  static GlobalManager* Find(const char* caller);

  // Frame rate, kept across scenes, and the duplicate guard (see above).
  void Awake() override;

  // --- Scene switch -------------------------------------------------------
  // prevScene = the active scene's name read as a LevelNames member, and
  // nextScene = scene. Returns false, leaving both fields unchanged, when the
  // active scene's name is not a member (an error: the logo scene never
  // switches this way) or while a switch is under way (a warning); the
  // SwitchScene that follows is then skipped.
  bool SetNextScene(LevelNames scene);
  // Adds the "loading" scene on top of the running one. withAnim is ignored:
  // every switch shows the border. Skipped with a warning while a switch is
  // under way or right after a refused SetNextScene.
  void SwitchScene(bool withAnim);
  LevelNames GetNextScene() const { return nextScene; }
  LevelNames GetPrevScene() const { return prevScene; }
  // Starts unloading the "loading" scene (the loading scene's last step).
  // A second call while that unload runs is ignored with a warning.
  void UnloadLoading();
  // True from SwitchScene until the loading scene has been unloaded.
  bool IsSwitching() const { return switching_; }
  // The time scale when the switch under way was asked for (SwitchScene).
  // The loading scene gives this back at its end, not what it finds when it
  // starts: a hit or a gate in the frames between the request and the
  // loading scene's start must not carry its 0.7 or 0 into the next scene.
  float GetRequestTimeScale() const { return requestTimeScale_; }
  // Ends the switch: the loading scene is going away. Called by Loading when
  // it is destroyed and when the loading scene's unload completes; calling it
  // again is harmless.
  void EndSwitch();

  // --- Values that outlive a scene ----------------------------------------
  void SetCheckpoint(const std::string& name) { checkpointName = name; }
  const std::string& GetCheckpoint() const { return checkpointName; }
  void SetKonamiCodeActive(bool active) { isKonamiCodeActive = active; }
  bool IsKonamiCodeActive() const { return isKonamiCodeActive; }
  void SetHeadCode(int index) { indexHeadCode = index; }
  int GetHeadCode() const { return indexHeadCode; }

  // --- Fields (callers may read and write them directly) --------------------
  // The scene running when the last switch was asked for; the loading scene
  // unloads it. Never read before the first switch sets it.
  LevelNames prevScene = LevelNames::none;
  // The scene of the last switch, i.e. the one running after it. Its start
  // value stands for the first menu, which the logo reaches without a switch.
  LevelNames nextScene = LevelNames::menu;
  // Checkpoint object where the hero restarts; "" means the level's start.
  std::string checkpointName;
  // The China presentation (first hidden code); never saved.
  bool isKonamiCodeActive = false;
  // Extra head of the hero: -1 none, 0 or 1 (hidden codes); never saved.
  int indexHeadCode = -1;

 private:
  bool switching_ = false;
  float requestTimeScale_ = 1;
  // A refused SetNextScene: the SwitchScene that follows it is skipped.
  bool nextRefused_ = false;
  std::shared_ptr<eng::AsyncOperation> unloadingOp_;
};
