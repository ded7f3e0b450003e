#include "gameplay/level/level_drops.h"

#include "engine/core/random.h"
#include "gameplay/level/level_log.h"

LevelDrops::LevelDrops(const eng::Component& owner, const std::vector<BonusData>& table)
    : owner_(owner), table_(table) {}

eng::GameObject* LevelDrops::GetBonusObj() const {
  if (table_.empty()) {
    LevelLog::Warn("\"" + owner_.gameObject()->name() + "\" has an empty bonusList; the enemy drops nothing");
    return nullptr;
  }
  const int r = eng::Random::Range(0, 100);
  int sum = 0;
  for (const BonusData& entry : table_) {
    if (r >= sum && r < sum + entry.percent) return entry.sample.get();
    sum += entry.percent;
  }
  return nullptr;
}
