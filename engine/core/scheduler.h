#pragma once
// Engine::Scheduler: the work the engine does later rather than now. It
// holds the deferred Starts, the delayed calls (Invoke), the running
// routines, the delayed destroys and the destroy queue, and runs each when it
// is due. Due times are scaled seconds read from the frame clock.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/engine.h"
#include "engine/core/method_key.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class Engine::Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}

  // --- Starts ---------------------------------------------------------------
  // Queues c's Start for the next flush. No-op when it has started or is
  // already queued.
  void QueueStart(Component& c);
  // Runs the queued Starts by execution order, then hierarchy position in
  // scenes' find order; Starts that queue more are run in further rounds (at
  // most 1000: then an error names what is left, which stays queued). A
  // component inactive or disabled by then is skipped and queued again on
  // its next OnEnable.
  void FlushStarts(SceneSet& scenes);

  // --- Delayed calls ----------------------------------------------------------
  // Calls method (a registered method of target) with arg once `delay` scaled
  // seconds have passed, in the delayed-calls step of the frame.
  void Invoke(Component& target, const std::string& method, CallArg arg, double delay);
  // The same for a method given by its key and a call bound to target (the
  // method need not be registered); both kinds wait in one list, in order.
  void Invoke(Component& target, const MethodKey& method, std::function<void()> call, double delay);
  // Drops target's pending calls of method, or all of them when method is
  // null. A registered method matches its calls made either way.
  void CancelInvoke(const Component& target, const std::string* method);
  void CancelInvoke(const Component& target, const MethodKey& method);
  // True while target has a pending call of method and is not destroyed.
  bool IsInvoking(const Component& target, const std::string& method) const;
  bool IsInvoking(const Component& target, const MethodKey& method) const;

  // --- Routines -------------------------------------------------------------
  // Runs routine at once up to its first wait, then keeps it for the later
  // frames. Pre: owner not destroyed, routine valid.
  void StartRoutine(Component& owner, Routine routine, const std::string& name);
  // Marks owner's routines of that name (all of them when name is null) as
  // finished; they are dropped at the end of the next routine pass.
  void StopRoutines(const Component& owner, const std::string* name);

  // --- Destruction ----------------------------------------------------------
  // Destroys target now (marked at once, finished at the end of the frame) or,
  // with delay > 0, once that many scaled seconds have passed.
  // Pre: target is not destroyed and, for an object, not a template prototype.
  void Destroy(GameObject& target, double delay);
  void Destroy(Component& target, double delay);
  // Finishes everything destroyed so far (OnDisable, OnDestroy, detach),
  // including what those calls destroy, in up to 100 rounds (then an error
  // names what is left, which stays queued for the next flush).
  void FlushDestroyQueue();

  // The delayed-calls step of the frame, in this order: the calls that are
  // due, the routines that are due, the delayed destroys that are due.
  void RunDue();

  // Teardown: drops the routines, then the delayed calls, without running them.
  void DropCallsAndRoutines();
  // Teardown: lets go of the destroyed objects without finishing them.
  void DropDestroyQueue() { destroyQueue_.clear(); }

 private:
  struct Invocation {
    Ref<Component> target;
    std::string method;  // the registered name; empty for an unregistered typed call
    MethodKey key;       // empty for a name target does not register
    std::function<void()> typed;  // set for a typed call, which runs it instead
    CallArg arg;
    double dueAt;  // scaled time
  };
  struct DelayedDestroy {
    Ref<Object> target;
    double dueAt;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    std::string name;
    Routine routine;
    double resumeAt = 0;      // for Seconds waits
    long long waitFrame = 0;  // for NextFrame waits
    bool finished = false;
  };

  // target's pending calls that match, scheduled either way.
  static bool Matches(const Invocation& i, const Component& target, const std::string& method,
                      const MethodKey& key);
  void RunDueInvocations();
  void RunDueRoutines();
  void RunDelayedDestroys();
  bool IsDue(const RunningRoutine& r) const;
  // Resumes r to its next wait; false once it has ended, failed or lost its
  // owner.
  bool Resume(RunningRoutine& r);

  const FrameClock& clock_;
  std::vector<Ref<Component>> pendingStarts_;
  std::list<Invocation> invocations_;
  std::list<RunningRoutine> routines_;
  std::vector<DelayedDestroy> delayedDestroys_;
  // Destroyed this frame, finished (OnDisable, OnDestroy, detach) at its end.
  std::vector<std::shared_ptr<Object>> destroyQueue_;
};

}  // namespace eng
