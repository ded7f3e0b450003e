#pragma once
// ModelAchievements: the achievement rules, a service on "global_manager".
// The level reports what happened (a level won, a boss killed, a coin or a
// life-up item taken); the rules turn it into achievement ids and hand each
// to the store bridge (PlatformContainer::Instance()), every time a rule
// fires, also when the id went out before. Without a bridge nothing is sent.
//
//   SetCompleteLevel(level)        city, caves, forest, ufo: "COMLETE_<LEVEL>"
//                                  ("COMLETE_CITY" ...); small_island: "FIND_MAP";
//                                  any other level nothing
//   SetCompleteLevelNoDead(level)  city, caves, forest, ufo, big_island:
//                                  "COMLETE_<LEVEL>_NO_DEAD"; any other nothing
//   SetCompleteLevel(boss id)      "legoman": "WIN_BOSS_1", "megadog":
//                                  "WIN_BOSS_2"; any other id ("" too) nothing
//   SetCoins(count, hidden)        a count of exactly 50, 100 .. 300 (the
//                                  slot's all-time coins) sends
//                                  "COLLECT_COINS_1" .. "_6"; then, for a
//                                  hidden coin, "COLLECT_HIDE_COINS_1"
//   SetLifeUp(count)               >= 1 "LIFE_UP_1", then >= 3 "LIFE_UP_3",
//                                  then >= 6 "LIFE_UP_6"
//   ClearAllAchievements()         asks the bridge to lock them all again
//                                  (nothing in the game calls it)
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"

class ModelAchievements : public eng::Component {
  ENG_COMPONENT(ModelAchievements)
 public:
  using LevelNames = MainConsts::LevelNames;

  // The rules above; each id goes out through SetAchievement.
  void SetAchievement(const std::string& id);
  void SetCompleteLevel(LevelNames level);
  void SetCompleteLevelNoDead(LevelNames level);
  void SetCompleteLevel(const std::string& idBoss);
  void SetCoins(int count, bool hidden);
  void SetLifeUp(int count);
  void ClearAllAchievements();
};
