/*
 * Moves a boss along a table of fixed x positions and decides whether it turns on arrival. The
 * index is clamped first, the position is written next and the turn is decided last, because the
 * look-away test reads the boss's new world x.
 */
#include "gameplay/bosses/boss_spots.h"

#include "engine/core/game_object.h"
#include "gameplay/enemies/enemy_level_link.h"

namespace BossSpots {

namespace {

int ClampedIndex(BossCommon& boss, int index, int count) {
  if (index >= 0 && index < count) return index;
  boss.WarnOnce("spot", "a spot step to " + std::to_string(index) + " leaves the spots 0 to " +
                            std::to_string(count - 1) + "; it stops at the end spot");
  return index < 0 ? 0 : count - 1;
}

// Whether a boss at an inner spot looks away from the hero.
bool LooksAway(BossCommon& boss) {
  EnemyLevelLink* level = boss.Level();
  eng::GameObject* hero = level ? level->GetActivePlayer() : nullptr;
  if (!hero) {
    boss.WarnOnce("hero", "no current hero; it turns only at the end spots");
    return false;
  }
  const float bx = boss.transform().position().x;
  const float px = hero->transform().position().x;
  return boss.FaceDirection() > 0 ? px <= bx : px > bx;
}

}  // namespace

void StepToSpot(BossCommon& boss, std::span<const float> spots, int& indexPos, int delta) {
  const int count = static_cast<int>(spots.size());
  // The facing sign gives the direction: a boss on spot 2 of 0 to 2 looking left (-1) with a delta
  // of 1 lands on 2 + 1 * -1 = 1. The table needs at least one entry, since the clamp's upper end
  // is count - 1.
  indexPos = ClampedIndex(boss, indexPos + delta * boss.FaceDirection(), count);
  eng::Transform& t = boss.transform();
  t.setLocalPosition({spots[static_cast<size_t>(indexPos)], t.localPosition().y, 0});
  const bool atEnd = indexPos == 0 || indexPos == count - 1;
  // The end test comes first, so a step onto an end spot looks up no hero and cannot log the
  // missing hero warning.
  if (atEnd || LooksAway(boss)) boss.Flip();
}

}  // namespace BossSpots
