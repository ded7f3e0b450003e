#pragma once
// LevelSpawns: which of the level's spawns show at its start.
//
// CheckSpawns walks every SpawnObject under "50_plane" (inactive ones
// included, in hierarchy order). An anchor whose id the slot's spawn list of
// the running level (the scene manager's next scene) holds stays hidden;
// every other one shows or makes its item with a take action that adds its
// id to that list and saves the file. So a taken coin stays away on every
// later load of the level, restarts included.
//
// Without the scene manager or the slot model nothing is spawned (one
// warning); a running scene without a spawn list (not one of the six
// islands) spawns everything, and its takes are refused by the slot model.
//
// A part of the level controller; the parts share its LevelContext.
#include <functional>
#include <string>

#include "gameplay/level/level_refs.h"
#include "services/common/main_consts.h"

struct LevelContext;

class LevelSpawns {
 public:
  explicit LevelSpawns(LevelContext& level) : level_(level) {}

  void CheckSpawns();

  // The take action of spawn id in level: records it as taken and saves.
  static std::function<void()> TakeAction(ModelSlots* slots, MainConsts::LevelNames level, std::string id);

 private:
  LevelContext& level_;
};
