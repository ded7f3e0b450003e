#pragma once
// LevelRewards: the rewards that end a level, the ability box and the story
// boxes, and the achievements a level's end and its bosses earn.
//
// Ability box (AddAbility): the form is unlocked in the slot (none unlocks
// nothing), the box's level is won and its boss spawn recorded as taken, the
// file saved; input goes off and the hero stops. With a form the hero is
// hidden and the reward scene plays the form's icon ("ability_" + form +
// "_small"); its end step goes on to the map. Without one nothing plays, so
// the caller decides what comes next.
//
// Story box (GetPlotBox): the level is won (unless none), the story flag set,
// the file saved; input off, the hero stops and is hidden, and the reward
// scene plays the box's icon (idIconItem + "_small").
//
// A level without its reward scene runs the end step at once (one warning),
// so the hero is never left hidden with input off.
//
// The no-death test: this load of the level began at its first checkpoint
// (checkpoints touched since do not matter).
//
// Achievements: a won level (an ability box with a form, or a story box
// whose icon id holds "cartridge") reports its level, and its no-death run
// when that held; a story box whose icon id holds "go_map" reports the small
// island; an ability box without a form reports only the big island's
// no-death run. A killed enemy reports its boss id.
//
// A part of the level controller; the parts share its LevelContext.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "services/common/main_consts.h"

struct LevelContext;
class ModelAchievements;

class LevelRewards {
 public:
  explicit LevelRewards(LevelContext& level) : level_(level) {}

  // See above; endStep runs when the reward scene ends (not for none).
  void AddAbility(MainConsts::Abilitys form, const std::string& nameBossSpawn, MainConsts::LevelNames levelName,
                  std::function<void()> endStep);
  void GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                  const std::string& idIconItem, std::function<void()> endStep);
  // An enemy's death with its boss icon id ("legoman" and "megadog" count).
  void SetBossAchievements(const std::string& idBoss);

  // True when this load of the level began at its first checkpoint.
  bool IsNoDeath() const;

 private:
  // Input off and the current hero stopped.
  void StopHero();
  // Hides the hero and plays the reward scene with iconId.
  void PlayReward(const std::string& iconId, std::function<void()> endStep);
  void CompleteLevelAchievements(MainConsts::LevelNames levelName, bool withNoDeath);
  // The achievement rules, or null when the services have none.
  ModelAchievements* Achievements() const;

  LevelContext& level_;
};
