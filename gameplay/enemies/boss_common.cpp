/*
 * Runs a boss's action list on a timer: an entry's action is repeated by its count, with its time
 * between runs, then the index moves on in order or at random. The fixed step and SetNewAction
 * share the index, timer and counter. AddAction fills in the action of an entry that already
 * exists, leaving its time and count alone.
 */
#include "gameplay/enemies/boss_common.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "gameplay/enemies/enemy_level_link.h"

ENG_REGISTER_COMPONENT(BossCommon);

void BossCommon::Start() { levelController = FindEnemyLevelLink(typeInfo().name + " \"" + gameObject()->name() + "\""); }

EnemyLevelLink* BossCommon::Level() const { return EnemyLevelLinkOf(levelController.get()); }

void BossCommon::FixedUpdate() {
  if (!isActive) return;
  generalTimer -= eng::Time::fixedDeltaTime();
  if (generalTimer > 0) return;
  if (actionList.empty()) {
    // Nothing to run: the index would point past the list.
    WarnOnce("empty", "the scheduler runs with an empty action list");
    return;
  }
  RunCurrentEntry();
}

void BossCommon::RunCurrentEntry() {
  // A copy: the action may change the list's entry through SetNewAction.
  const ActionParam entry = actionList[static_cast<size_t>(indexAction)];
  if (entry.action) entry.action();
  // With time 0.5 and count 3 the action runs three times, 0.5 seconds apart. The index moves on
  // right after the third run, but its 0.5 seconds still pass before the next entry runs. A count
  // of 0 still gives one run, as the test comes after the action.
  generalTimer = entry.time;
  generalCounter += 1;
  if (generalCounter >= static_cast<float>(entry.count)) {
    generalCounter = 0;
    SetNextActionIndex();
  }
}

void BossCommon::SetNextActionIndex() {
  const int n = static_cast<int>(actionList.size());
  if (n == 0) {
    WarnOnce("empty", "the scheduler runs with an empty action list");
    return;
  }
  if (!isRandomAction) {
    indexAction = indexAction + 1 >= n ? 0 : indexAction + 1;
    return;
  }
  indexAction = NextRandomIndex(n);
}

int BossCommon::NextRandomIndex(int n) {
  int r = eng::Random::Range(0, n);
  // Counts how often the same index came up in a row. With n = 3 and maxRepeatCount = 2, at index
  // 2 with a run of 2, rolling 2 again makes 3, so the result wraps to 0 and a new run of 1
  // begins.
  randomCounter = r == indexAction ? randomCounter + 1 : 1;
  if (randomCounter > maxRepeatCount) {
    r = r + 1 >= n ? 0 : r + 1;
    randomCounter = 1;
  }
  return r;
}

void BossCommon::AddAction(int index, std::function<void()> action) {
  if (index < 0 || index >= static_cast<int>(actionList.size())) {
    WarnOnce("add" + std::to_string(index), "no entry " + std::to_string(index) + " in actionList (" +
                                                std::to_string(actionList.size()) + " entries); its action is left out");
    return;
  }
  actionList[static_cast<size_t>(index)].action = std::move(action);
}

void BossCommon::Flip() {
  faceDirection = -faceDirection;
  SetFaceDirection(faceDirection);
}

void BossCommon::SetFaceDirection(int dir) {
  if (!trFlip) {
    WarnOnce("flip", "no trFlip; the art is not mirrored");
    return;
  }
  trFlip->transform().setLocalScale({static_cast<float>(dir), 1, 0});
}

void BossCommon::SetFlip(int dir) {
  // Stored before the art is touched, so the facing is kept even without trFlip.
  faceDirection = dir;
  SetFaceDirection(dir);
}

void BossCommon::SetNewAction() {
  SetNextActionIndex();
  // When called between two runs, a timer of 0 lets the new entry start at the next active fixed
  // step instead of waiting out the old time.
  generalTimer = 0;
  generalCounter = 0;
}

void BossCommon::WarnOnce(const std::string& key, const std::string& text) {
  warned_(key, typeInfo().name + " \"" + gameObject()->name() + "\": " + text);
}

void BossCommon::SetTrigger(const eng::Ref<eng::Animator>& animator, const char* field, const std::string& trigger) {
  // The field name is the warning key, so SetTrigger and SetFlag together warn once for a missing
  // animator.
  if (!animator) {
    WarnOnce(field, std::string("no ") + field + "; its triggers and flags are skipped");
    return;
  }
  animator->SetTrigger(trigger);
}

void BossCommon::SetFlag(const eng::Ref<eng::Animator>& animator, const char* field, const std::string& flag,
                         bool value) {
  if (!animator) {
    WarnOnce(field, std::string("no ") + field + "; its triggers and flags are skipped");
    return;
  }
  animator->SetBool(flag, value);
}
