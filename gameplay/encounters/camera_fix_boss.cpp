/*
 * Stages a fight or scene once a watched object's x meets the trigger's own. Start hides the boss,
 * and Update polls Reached until Fire sets isShown. Both pass through HasFields first, so the
 * references are checked again before each use.
 */
#include "gameplay/encounters/camera_fix_boss.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/encounters/fix_camera_common.h"

ENG_REGISTER_COMPONENT(CameraFixBoss);

namespace {

int SignOf(float d) { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

// A boss that the level's spawn check put away for good.
bool HiddenBySpawn(eng::GameObject* boss) {
  const SpawnObject* spawn = SpawnObject::FindFor(boss);
  return spawn && spawn->IsHidden();
}

}  // namespace

bool CameraFixBoss::HasFields() {
  if (idle_) return false;
  if (objBorder && objBoss) return true;
  // Latched: the warning comes once, and a field filled in afterwards does not wake the trigger.
  idle_ = true;
  eng::Log::Warning("CameraFixBoss \"" + gameObject()->name() + "\": no " + (objBorder ? "objBoss" : "objBorder") +
                    "; the trigger stays idle");
  return false;
}

void CameraFixBoss::Start() {
  if (!HasFields()) return;
  objBoss->SetActive(false);
}

void CameraFixBoss::Update() {
  if (isShown || !HasFields()) return;
  if (Reached()) Fire();
}

bool CameraFixBoss::Reached() {
  const float d = objBorder->transform().position().x - transform().position().x;
  const int sign = SignOf(d);
  // A d going from 0.4 to -0.3 misses the 0.05 window on both frames, but its sign turns from 1 to
  // -1 and counts as a crossing. On the first check lastSign_ is 0, so only the window can fire.
  const bool crossed = lastSign_ != 0 && sign != 0 && sign != lastSign_;
  if (sign != 0) lastSign_ = sign;
  return std::fabs(d) <= kWindow + kSlack || crossed;
}

void CameraFixBoss::Fire() {
  isShown = true;
  eng::GameObject* boss = objBoss.get();
  if (!HiddenBySpawn(boss)) {
    boss->SetActive(true);
    if (auto* fix = boss->GetComponent<FixCameraCommon>()) {
      if (typeFixCamera == FixType::dialog)
        fix->ShowDialogCharacter();
      else if (typeFixCamera == FixType::catScene)
        fix->ShowCatScene();
    }
  }
  gameObject()->SetActive(false);
}
