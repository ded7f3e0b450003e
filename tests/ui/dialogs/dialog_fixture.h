#pragma once
// A bare scene for the dialog tests: a services object without sounds (every
// sound asked for is a logged warning naming it, which is how the tests see
// which sound played and when), a stand-in level on "obj_common" that
// records what the dialogs ask of it, the ability model, "ControlButtons",
// and a dialog canvas with the stack, the backdrop, the level dialogs, the
// speaker dialog, the settings, audio and language dialogs, and a plain
// test list "dlg_list" whose rows each test adds itself.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/core/reflect.h"
#include "gameplay/level/dialog_level_link.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/queue_dialog_controller.h"

namespace dialog_test {

// The stand-in level: each call appends its name to calls; SetGameSceneActive
// also sets the time scale, as the level does.
class FakeLevelLink : public eng::Component, public DialogLevelLink {
  ENG_COMPONENT(FakeLevelLink)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>&) {}

  void SetGameSceneActive(bool active) override;
  void CurrentPlayerResetState() override { calls.push_back("CurrentPlayerResetState"); }
  void CurrentPlayerDirReset() override { calls.push_back("CurrentPlayerDirReset"); }
  void PlayerStateRestore() override { calls.push_back("PlayerStateRestore"); }
  void ChangeActivePlayer(int index) override { calls.push_back("ChangeActivePlayer " + std::to_string(index)); }
  void RestartLevel() override { calls.push_back("RestartLevel"); }
  void LoadMap() override { calls.push_back("LoadMap"); }
  void LoadMenu() override { calls.push_back("LoadMenu"); }

  std::vector<std::string> calls;
};

// Chooses slot 0 before the dialogs start, with the story flag
// firstSmallIsland when mapOpen, and the arrow form unlocked when arrow.
class SlotPrep : public eng::Component {
  ENG_COMPONENT(SlotPrep)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("mapOpen", &T::mapOpen);
    t.executionOrder(-90);
  }
  void Start() override;
  bool mapOpen = false;
};

struct SceneOptions {
  std::string runningScene = "small_island";
  bool mapOpen = false;
  // Scene objects left out by name (a broken scene).
  std::vector<std::string> without;
  // The menu's own objects too: the main list "main_list" with its
  // MenuController, "dlg_slots" and the hidden code's clip object "konami".
  bool menu = false;
  // The China presentation on from the start (GlobalManager.isKonamiCodeActive).
  bool chinaPresentation = false;
  // Audio rows without their "txt_percent" (a broken row template).
  bool audioRowsWithoutPercent = false;
};

class DialogTest : public game_test::GameDriverTest {
 protected:
  DialogTest() : GameDriverTest("cat_dialogs") {}

  // Loads the scene and runs its first frame (every start step).
  void LoadScene(const SceneOptions& options = {});

  QueueDialogController* Stack() const;
  FakeLevelLink* Level() const;
  // The DialogCommon of a dialog object.
  DialogCommon* List(const std::string& dialogName) const;
  template <class T>
  T* Dialog(const std::string& dialogName) const {
    eng::GameObject* o = eng::Find(dialogName);
    return o ? o->GetComponent<T>() : nullptr;
  }
  int InputLayers() const;
  bool BackdropShown() const;
  // The alpha and raycast switch of "ControlButtons".
  float ControlsAlpha() const;
  bool ControlsBlockRaycasts() const;
  // How often the sound id was asked for so far, and where each was asked
  // (log line indices), so tests can tell orders apart.
  int SoundCount(const std::string& id) const;
  std::vector<size_t> LinesWith(const std::string& text) const;

};

}  // namespace dialog_test
