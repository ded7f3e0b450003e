#pragma once
// BossCommon: the base of every boss. It keeps the boss's list of timed
// actions and runs them in the fixed physics step, one run at a time, and it
// keeps the boss's facing.
//
// Scheduler, every fixed step while isActive:
//   1 generalTimer -= the fixed step; above 0: nothing more this step (the
//     timer runs in game time, so it stands still while time is stopped);
//   2 the action of actionList[indexAction] runs (an entry without one still
//     takes its turn);
//   3 generalTimer = that entry's time, generalCounter += 1;
//   4 once generalCounter reaches the entry's count: generalCounter = 0 and
//     SetNextActionIndex.
// The timer is 0 on construction, so the first entry runs on the first fixed
// step after SetActive(true). An entry's time is the pause after each of its
// runs.
//
// SetNextActionIndex: in list order, wrapping; or, with isRandomAction, a
// draw Random::Range(0, n). A draw of the current entry counts one more pick
// in a row (randomCounter); beyond maxRepeatCount picks the draw moves on to
// the following entry and the count starts again at 1.
//
// Facing: faceDirection +1 looks toward increasing x, -1 toward decreasing
// x; trFlip's x scale carries the sign (the art looks right at +1). Only
// Flip, SetFlip and the bosses' own turning steps change faceDirection;
// SetFaceDirection only mirrors the art.
//
// Start step: virtual; each boss overrides it, runs this one first and then
// fills its actions with AddAction by index.
//
// Contracts: an AddAction index that the scene's list does not hold, and a
// list that is empty while the scheduler runs, log one warning naming the
// boss; the action is not added, and the step does nothing. Without trFlip
// the facing changes but no art is mirrored (one warning). So is an animator
// field a boss's action or event needs and the scene left unset.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"

class EnemyLevelLink;

class BossCommon : public eng::Component {
  ENG_COMPONENT(BossCommon)
 public:
  // One entry of the action list: its pause, its runs, what a run does.
  struct ActionParam {
    template <class T>
    static void Describe(eng::TypeBuilder<T>& t) {
      t.field("time", &T::time);
      t.field("count", &T::count);
    }

    float time = 0;             // seconds after each run
    int count = 1;              // runs before the next entry
    std::function<void()> action;  // filled by the boss's start step
  };

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("actionList", &T::actionList);
    t.field("isRandomAction", &T::isRandomAction);
    t.field("maxRepeatCount", &T::maxRepeatCount);
    t.field("trFlip", &T::trFlip);
    t.method("SetFlip", &T::SetFlip);
    t.method("SetNewAction", &T::SetNewAction);
  }

  // levelController = the level's EnemyLevelLink on "obj_common".
  void Start() override;
  void FixedUpdate() override;

  void SetNextActionIndex();
  void SetActive(bool active) { isActive = active; }
  void AddAction(int index, std::function<void()> action);
  void Flip();
  void SetFaceDirection(int dir);
  // Clip events: the facing set outright; the current entry ended early, the
  // next one runs on the next fixed step.
  void SetFlip(int dir);
  // The facing an art's x scale shows: its sign, 0 counting as +1.
  static int FacingOfScale(float scaleX) { return scaleX < 0 ? -1 : 1; }
  void SetNewAction();

  // --- Read by other components and the tests ------------------------------
  bool IsActive() const { return isActive; }
  int ActionCount() const { return static_cast<int>(actionList.size()); }
  int FaceDirection() const { return faceDirection; }
  int IndexAction() const { return indexAction; }
  // The level, or null when there is none (or it is gone).
  EnemyLevelLink* Level() const;
  // A warning naming the boss, once per key.
  void WarnOnce(const std::string& key, const std::string& text);

 protected:
  // A trigger or flag on one of the boss's animators; an unset animator is
  // one warning naming the field, and the call is skipped.
  void SetTrigger(const eng::Ref<eng::Animator>& animator, const char* field, const std::string& trigger);
  void SetFlag(const eng::Ref<eng::Animator>& animator, const char* field, const std::string& flag, bool value);

  // --- Scene-set fields ---------------------------------------------------
  std::vector<ActionParam> actionList;
  bool isRandomAction = false;
  int maxRepeatCount = 3;
  eng::Ref<eng::GameObject> trFlip;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the EnemyLevelLink on "obj_common"
  bool isActive = false;
  float generalTimer = 0;
  float generalCounter = 0;
  int indexAction = 0;
  int randomCounter = 1;
  int faceDirection = 1;

 private:
  void RunCurrentEntry();
  int NextRandomIndex(int n);
  eng::WarnOnce warned_;
};
