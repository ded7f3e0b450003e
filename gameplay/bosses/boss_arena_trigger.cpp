/*
 * Hides a boss at start and activates it when the player first enters the trigger. Start records
 * whether the boss was active, and OnTriggerEnter2D relies on that.
 */
#include "gameplay/bosses/boss_arena_trigger.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "gameplay/bosses/boss_common.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(BossArenaTrigger);

void BossArenaTrigger::Start() {
  if (eng::GameObject* boss = objBoss.get()) {
    // Must be read before SetActive(false), which would make it false every time.
    bossShown_ = boss->activeSelf();
    boss->SetActive(false);
  }
}

void BossArenaTrigger::OnTriggerEnter2D(eng::Collider2D* other) {
  if (fired_ || !other || !other->gameObject() || other->gameObject()->tag() != ObjectTags::kPlayer) return;
  // Set before the checks below, so a missing boss is logged once, not on each entry.
  fired_ = true;
  const std::string who = "BossArenaTrigger \"" + gameObject()->name() + "\"";
  eng::GameObject* boss = objBoss.get();
  if (!boss) {
    eng::Log::Warning(who + ": no objBoss; no boss starts");
    return;
  }
  if (!bossShown_) return;  // a won level: its spawn hid the boss
  boss->SetActive(true);
  if (BossCommon* common = boss->GetComponent<BossCommon>())
    common->SetActive(true);
  else
    eng::Log::Warning(who + ": \"" + boss->name() + "\" has no BossCommon; its scheduler stays off");
}
