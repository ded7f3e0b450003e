#pragma once
// DialogLevelLink: what the dialogs ask of the level they are opened in.
//
// The level controller (on "obj_common") implements it next to being a
// component, as it does PlayerLevelLink; the dialog stack and the level
// dialogs find it as the first component of "obj_common" that is a
// DialogLevelLink. Keeping the dialogs' needs in this small interface lets
// them be built and tested over a stand-in level.
//
// Contract: game thread only.
class DialogLevelLink {
 public:
  virtual ~DialogLevelLink() = default;

  // Time scale 1 (true) or 0 (false).
  virtual void SetGameSceneActive(bool active) = 0;
  // The current hero stops (direction 0, Fire released) and ignores a key
  // release until the next press, so a key let go under a dialog does not
  // move it afterwards.
  virtual void CurrentPlayerResetState() = 0;
  virtual void CurrentPlayerDirReset() = 0;
  // Re-applies held Left/Right and Fire unless a cut scene is still counted.
  virtual void PlayerStateRestore() = 0;
  // Switches to the hero variant of that index (0..3 the four forms).
  virtual void ChangeActivePlayer(int index) = 0;
  // The ways out of the level, each through the loading scene with the time
  // scale back at 1 and every handler layer above the bottom one removed:
  // the level again at its last checkpoint, the island map, the main menu.
  virtual void RestartLevel() = 0;
  virtual void LoadMap() = 0;
  virtual void LoadMenu() = 0;
};
