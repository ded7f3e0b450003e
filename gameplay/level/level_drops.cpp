/*
 * Picks a drop by comparing one random draw with a running sum over the level's bonusList.
 */
#include "gameplay/level/level_drops.h"

#include "engine/core/random.h"
#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"

eng::GameObject* LevelDrops::GetBonusObj() const {
  if (level_.bonusList.empty()) {
    LevelLog::Warn("\"" + level_.owner.gameObject()->name() + "\" has an empty bonusList; the enemy drops nothing");
    return nullptr;
  }
  const int r = eng::Random::Range(0, 100);
  int sum = 0;
  for (const BonusData& entry : level_.bonusList) {
    // With percents 20 and 30, r = 35 misses 0..19 and falls in 20..49: the second entry.
    if (r >= sum && r < sum + entry.percent) return entry.sample.get();
    sum += entry.percent;
  }
  return nullptr;
}
