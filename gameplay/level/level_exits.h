#pragma once
// LevelExits: every way out of a level, each through the loading scene.
//
//   LoadMap       the island map; the checkpoint is forgotten, so the next
//                 visit starts at the level's beginning
//   LoadMenu      the main menu; the hero's state is reset, checkpoint forgotten
//   LoadOutro     the outro; the same
//   RestartLevel  the running level again, at the last checkpoint reached;
//                 input is switched back on (a death switched it off)
// Each one sets the time scale back to 1 and clears every handler layer
// above the input stack's bottom one before it asks for the switch.
//
// The scene manager takes one switch at a time. An exit it refuses (another
// switch is under way) changes nothing at all: it is asked first, and only
// an accepted exit goes on with its steps, so a refused LoadMap cannot clear
// the checkpoint a restart under way relies on.
//
// A part of the level controller; the parts share its LevelContext.
#include "services/common/main_consts.h"

struct LevelContext;

class LevelExits {
 public:
  explicit LevelExits(LevelContext& level) : level_(level) {}

  // Each returns false when the switch was refused (or there is no scene
  // manager): nothing has changed then.
  bool LoadMap();
  bool LoadMenu();
  bool LoadOutro();
  bool RestartLevel();

 private:
  // Leaves for next and forgets the checkpoint; resetHero first when asked.
  bool Leave(MainConsts::LevelNames next, bool resetHero);
  // Asks the scene manager for next; false when refused.
  bool Ask(MainConsts::LevelNames next) const;
  void ClearLayers() const;

  LevelContext& level_;
};
