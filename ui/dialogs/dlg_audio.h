#pragma once
// DlgAudio: the volume dialog ("dlg_audio"), opened from the settings dialog.
//
//   0 "int_back"   Hide; its percent text and arrows are hidden
//   1 "int_musik"  the music volume (audio index 0)
//   2 "int_sound"  the sound volume (audio index 1)
// "Left" and "Right", and the row's minus and plus arrows, step the selected
// row's volume by 10. A step that would leave 0..100 does nothing at all: no
// clamping, so a volume of 55 steps up to 95 and stops there. An accepted
// step applies the volume at once, writes the row's "txt_percent", plays
// "jump" (sound row only, after the new volume is applied, so it is heard at
// that volume) and writes the save file.
//
// In a level the pause dialog has paused the music; this dialog resumes it
// while it shows, so the player hears what they set, and pauses it again
// whenever it closes. In the menu it never touches the music.
//
// A row without its "txt_percent" child is warned about once at the start
// step; its volume still steps, only the text is skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dialog_common.h"

class DlgAudio : public eng::Component {
  ENG_COMPONENT(DlgAudio)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
    t.method("VolumeMinus", &T::VolumeMinus);
    t.method("VolumePlus", &T::VolumePlus);
  }

  static constexpr int deltaChange = 10;
  static constexpr const char* txtPercent = "txt_percent";
  static constexpr const char* kJumpSound = "jump";
  // The arrows of a row, hidden on the back row.
  static constexpr const char* kMinusArrow = "spr_minus";
  static constexpr const char* kPlusArrow = "spr_plus";

  // ownDlg, globalManager, isMenu; the rows, the close hook, Left and Right,
  // the percent texts.
  void Start() override;
  void Init();
  void Show();
  void Hide();

  void VolumeMinus() { VolumeChange(-1); }
  void VolumePlus() { VolumeChange(+1); }
  // One step of deltaChange in direction delta (-1 or +1) on the selected row.
  void VolumeChange(int delta);
  // The close hook: the music paused again, outside the menu only.
  void ThemePause();

  eng::Ref<DialogCommon> ownDlg;
  eng::Ref<GlobalManager> globalManager;
  bool isMenu = false;
  std::vector<eng::Ref<eng::GameObject>> percentTextList;  // per row; null where the row lacks it

 private:
  void CollectPercentTexts();
  void HideBackRowVolume() const;
  // Rows 1 and 2 show their stored volumes.
  void VolumeInit();
  void WritePercent(int row, std::int32_t volume) const;
  ModelAudio* Audio() const { return ownDlg ? ownDlg->modelAudio.get() : nullptr; }
};
