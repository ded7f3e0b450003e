#pragma once
// PlayerLevelLink: what a hero asks of the level it plays in.
//
// The level controller (on "obj_common") implements it next to being a
// component:
//   class LevelController : public eng::Component, public PlayerLevelLink {...};
// and a hero finds it as the first component of "obj_common" that is a
// PlayerLevelLink. Keeping the hero's needs in this small interface lets the
// hero be built and tested without a whole level behind it.
#include <string>

#include "services/common/main_consts.h"

namespace eng {
class GameObject;
}

class PlayerLevelLink {
 public:
  virtual ~PlayerLevelLink() = default;

  // The current hero grabs (hook set) or leaves (null) a hook. The level
  // records hook as the current hook and makes the current hero a child of
  // it, keeping the hero's world position; with null the hero goes back under
  // the level root "50_plane", again keeping its world position.
  virtual void SetObjHook(eng::GameObject* hook) = 0;

  // --- Counters the hero's pickups, hits and shots change -------------------

  // Applies delta to the life, clamped to 0..maximum, and returns the new
  // life. 0 means the hero died: the level has already stopped input, slowed
  // time and started the fail sequence. Once dead, changes nothing, returns 0.
  virtual int TryChangeLifeCount(int delta) = 0;
  // True once the final boss is dead and the ending runs: the hero's damage
  // rules do nothing any more.
  virtual bool IsGameOver() const { return false; }
  // Raises (or lowers) the maximum life within 1..24 and returns the new
  // maximum; isLifeUpItem counts the item taken in the slot.
  virtual int TryChangeMaxLifeCount(int delta, bool isLifeUpItem) = 0;
  // Adds coins (every 50 buy a point of maximum life). False when refused;
  // a refused change keeps the old count.
  virtual bool TryChangeCoinsCount(int delta, bool isHiden) = 0;
  // Changes the current form's energy; false when it would fall below 0, and
  // nothing is paid then.
  virtual bool TryChangeEnergyCurrentAbility(int delta) = 0;
  // True when the current form's energy is unlimited or energy + delta >= 0.
  virtual bool AllowChangeEnergyCurrent(int delta) const = 0;

  // --- Rewards, forms and exits ------------------------------------------------

  // The ability box: unlocks form (or none), wins levelName, records the
  // boss spawn as taken, saves and plays the reward scene.
  virtual void AddAbility(MainConsts::Abilitys form, const std::string& nameBossSpawn,
                          MainConsts::LevelNames levelName) = 0;
  // A story box: sets the flag, wins levelName (unless none), saves and plays
  // the reward scene with the icon idIconItem + "_small".
  virtual void GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                          const std::string& idIconItem) = 0;
  // Switches to the hero variant of that index (0..3 forms, 4 the ride, 5 grix).
  virtual void ChangeActivePlayer(int index) = 0;
  virtual void AllowShowAbility(bool allow) = 0;
  virtual void ThemeMenuPlay() = 0;
  // Leaves the level for the island map through the loading scene.
  virtual void LoadMap() = 0;

  // --- Input and the hero's state around a hit --------------------------------

  // Switches the input model's dispatch on or off.
  virtual void SetInputActive(bool active) = 0;
  // The current hero stops: direction 0, horizontal velocity 0, Fire released.
  virtual void CurrentPlayerResetState() = 0;
  virtual void CurrentPlayerDirReset() = 0;
  // Re-applies held Left/Right and Fire unless a cut scene is showing.
  virtual void PlayerStateRestore() = 0;
};
