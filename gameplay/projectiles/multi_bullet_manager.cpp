/*
 * Turns a gun number counted from one into a list entry and fires that gun, or warns and fires
 * nothing.
 */
#include "gameplay/projectiles/multi_bullet_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(MultiBulletManager);

void MultiBulletManager::Shot(int number) {
  const std::string self = "\"" + gameObject()->name() + "\"";
  if (bmList.empty()) {
    warned_("empty", "MultiBulletManager: no guns on " + self);
    return;
  }
  if (number < 1) {
    warned_("number", "MultiBulletManager: gun number " + std::to_string(number) + " below 1 on " + self);
    return;
  }
  // Capping comes before the shift to a zero-based index: with 3 guns, number 5 becomes 3 and then
  // index 2. The checks above keep the index from going negative.
  const int index = std::min(number, static_cast<int>(bmList.size())) - 1;
  const eng::Ref<BulletEnemyManager>& gun = bmList[static_cast<size_t>(index)];
  if (!gun) {
    warned_("gun" + std::to_string(index), "MultiBulletManager: gun " + std::to_string(index + 1) +
                                                " names nothing on " + self);
    return;
  }
  gun->StartShot(nullptr);
}
