/*
 * Holds work for later in the frame or a later frame: first Starts, delayed calls, routines and
 * destruction. Each kind waits in its own container, and a flush takes out or counts what is due
 * before running it, because the code it runs may queue more of the same. Targets of waiting work
 * are held as Refs and tested again just before use, as an earlier call may have destroyed them.
 * Hooks, delayed calls and routine steps go through SafeCall.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/core/frame_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_set.h"
#include "engine/core/type_info.h"
#include "engine/core/world.h"

namespace eng {

namespace {
// Caps on the rounds that work queued by the same work may take in one
// flush: a Start that makes a component that makes another, or an OnDestroy
// that destroys something that does the same, would otherwise never end.
constexpr int kMaxStartRounds = 1000;
constexpr int kMaxDestroyPasses = 100;
// With eight items left, the message names five and adds "and 3 more".
constexpr size_t kNamedAtMost = 5;

// "Type on 'object'" for a component, "'object'" for a game object.
std::string Describe(const Object* o) {
  if (!o) return "(gone)";
  if (auto* c = dynamic_cast<const Component*>(o))
    return c->typeInfo().name + " on '" + (c->gameObject() ? c->gameObject()->name() : "?") + "'";
  if (auto* g = dynamic_cast<const GameObject*>(o)) return "'" + g->name() + "'";
  return "an object";
}
const Object* Target(const Ref<Component>& r) { return r.raw(); }
const Object* Target(const std::shared_ptr<Object>& o) { return o.get(); }

// Logs that a flush gave up after `rounds` rounds of `what`, naming the
// first few items left queued; they stay queued for the next flush.
template <class Item>
void LogCutOff(const char* what, int rounds, const char* action, const std::vector<Item>& left) {
  std::string names;
  for (size_t i = 0; i < left.size() && i < kNamedAtMost; ++i) names += (i ? ", " : "") + Describe(Target(left[i]));
  if (left.size() > kNamedAtMost) names += " and " + std::to_string(left.size() - kNamedAtMost) + " more";
  Log::Error("engine: stopped after " + std::to_string(rounds) + " " + what + "; " + action + " " + names +
             " left for the next frame");
}
}  // namespace

// ---------------------------------------------------------------------------
// Starts

void Engine::Scheduler::QueueStart(Component& c) {
  // The two flags keep a component from being queued twice and from starting twice, however often
  // it is enabled.
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts_.emplace_back(&c);
}

namespace {
// Every component's position in the scenes' find order, hierarchy pre-order.
std::unordered_map<const Component*, size_t> HierarchyPositions(Engine::SceneSet& scenes) {
  std::unordered_map<const Component*, size_t> position;
  size_t index = 0;
  scenes.ForEachObject([&](GameObject& o) {
    for (auto& c : o.components()) position[c.get()] = index++;
  });
  return position;
}
}  // namespace

void Engine::Scheduler::FlushStarts(SceneSet& scenes) {
  // Starts may activate or create more components: repeat until none is due.
  for (int guard = 0; !pendingStarts_.empty(); ++guard) {
    // Rounds 0 to 999 run; if Starts are still queued after that, they stay in pendingStarts_.
    if (guard == kMaxStartRounds) {
      LogCutOff("Start rounds", kMaxStartRounds, "the Starts of", pendingStarts_);
      return;
    }
    auto position = HierarchyPositions(scenes);
    std::vector<Ref<Component>> batch;
    // Swapping empties the queue, so Starts queued by this batch land in the next round.
    batch.swap(pendingStarts_);
    auto key = [&](const Ref<Component>& r) {
      auto it = position.find(r.raw());
      // Execution order decides first, then hierarchy position: order -10 deep in the last scene
      // still runs before order 0 at the first root. Components outside the scenes sort last
      // within their order, and the stable sort keeps them as queued.
      return std::make_pair(r.raw()->typeInfo().executionOrder, it == position.end() ? SIZE_MAX : it->second);
    };
    // Must come before the sort, whose key reads typeInfo through raw() without a check.
    std::erase_if(batch, [](const Ref<Component>& r) { return !r.get(); });
    std::stable_sort(batch.begin(), batch.end(),
                     [&](const Ref<Component>& a, const Ref<Component>& b) { return key(a) < key(b); });
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the checks below, so a component skipped as inactive can be queued again.
      c->startQueued_ = false;
      if (c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again on its next OnEnable
      // Set before the call, so a Start that throws or toggles its own component is not run a
      // second time.
      c->started_ = true;
      Engine::current().SafeCall(*c, "Start", [c] { c->Start(); });
    }
  }
}

// ---------------------------------------------------------------------------
// Delayed calls

namespace {
// The key of target's method registered as name; empty when there is none.
MethodKey KeyOf(const Component& target, const std::string& name) {
  const MethodInfo* m = target.typeInfo().FindMethod(name);
  return m ? m->key : MethodKey();
}
// The name target registers the method of key under; empty when none.
std::string NameOf(const Component& target, const MethodKey& key) {
  for (auto& [name, m] : target.typeInfo().methods)
    if (m.key == key) return name;
  return {};
}
}  // namespace

void Engine::Scheduler::Invoke(Component& target, const std::string& method, CallArg arg, double delay) {
  // The null function marks a call by name, which RunDueInvocations resolves only when due. At
  // time 2.0 a delay of 1.5 makes it due at 3.5.
  invocations_.push_back({Ref<Component>(&target), method, KeyOf(target, method), nullptr, std::move(arg),
                          clock_.time() + delay});
}

void Engine::Scheduler::Invoke(Component& target, const MethodKey& method, std::function<void()> call,
                               double delay) {
  invocations_.push_back({Ref<Component>(&target), NameOf(target, method), method, std::move(call), {},
                          clock_.time() + delay});
}

bool Engine::Scheduler::Matches(const Invocation& i, const Component& target, const std::string& method,
                                const MethodKey& key) {
  if (i.target.raw() != &target) return false;
  // Empty names and keys match nothing; otherwise two unregistered methods, both with an empty
  // key, would count as the same one.
  return (!method.empty() && i.method == method) || (!key.empty() && i.key == key);
}

void Engine::Scheduler::CancelInvoke(const Component& target, const std::string* method) {
  if (!method) {
    invocations_.remove_if([&](const Invocation& i) { return i.target.raw() == &target; });
    return;
  }
  const MethodKey key = KeyOf(target, *method);
  invocations_.remove_if([&](const Invocation& i) { return Matches(i, target, *method, key); });
}

void Engine::Scheduler::CancelInvoke(const Component& target, const MethodKey& method) {
  invocations_.remove_if([&](const Invocation& i) { return Matches(i, target, {}, method); });
}

bool Engine::Scheduler::IsInvoking(const Component& target, const std::string& method) const {
  const MethodKey key = KeyOf(target, method);
  // Unlike cancelling, this also asks whether the target is still there, as entries of a gone
  // target stay until the next RunDueInvocations.
  for (auto& i : invocations_)
    if (Matches(i, target, method, key) && i.target) return true;
  return false;
}

bool Engine::Scheduler::IsInvoking(const Component& target, const MethodKey& method) const {
  for (auto& i : invocations_)
    if (Matches(i, target, {}, method) && i.target) return true;
  return false;
}

void Engine::Scheduler::RunDueInvocations() {
  // Due calls are moved out before any runs, so a call that invokes again, even with no delay,
  // waits for the next pass and cannot disturb this loop.
  std::vector<Invocation> due;
  for (auto it = invocations_.begin(); it != invocations_.end();) {
    if (!it->target) {
      it = invocations_.erase(it);
    } else if (clock_.Reached(it->dueAt)) {
      due.push_back(std::move(*it));
      it = invocations_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& inv : due) {
    Component* c = inv.target.get();
    if (!c) continue;
    // A typed call carries its own function; the name only labels it for SafeCall.
    if (inv.typed) {
      Engine::current().SafeCall(*c, inv.method.empty() ? "Invoke" : inv.method.c_str(), inv.typed);
      continue;
    }
    // An unknown method name is therefore reported when the call comes due, not when it is queued.
    const MethodInfo* m = c->typeInfo().FindMethod(inv.method);
    if (!m || !m->call) {
      Log::Warning("Invoke: " + c->typeInfo().name + " has no method '" + inv.method + "'");
      continue;
    }
    Engine::current().SafeCall(*c, inv.method.c_str(), [&] { m->call(*c, inv.arg); });
  }
}

// ---------------------------------------------------------------------------
// Routines

void Engine::Scheduler::StartRoutine(Component& owner, Routine routine, const std::string& name) {
  // The list keeps r valid even if the routine starts others during its first step.
  routines_.push_back({Ref<Component>(&owner), name, std::move(routine)});
  auto& r = routines_.back();
  // Runs at once up to its first wait, like a plain call.
  if (!Resume(r)) r.finished = true;
}

// Only flags the entries: a routine may be stopping itself, and its frame must not be destroyed
// while it runs. It goes on to its next suspension, and RunDueRoutines removes it later.
void Engine::Scheduler::StopRoutines(const Component& owner, const std::string* name) {
  for (auto& r : routines_)
    if (r.owner.raw() == &owner && (!name || r.name == *name)) r.finished = true;
}

// Runs one step and returns whether the routine must be resumed again. False means the owner is
// gone, the routine has ended or it threw.
bool Engine::Scheduler::Resume(RunningRoutine& r) {
  Component* owner = r.owner.get();
  if (!owner || !r.routine.valid() || r.routine.done()) return false;
  auto& promise = r.routine.handle.promise();
  // Clears the previous wait, so a suspension that sets none counts as a wait for the next frame.
  promise.wait = {};
  // The coroutine keeps an escaping exception in its promise; rethrown inside
  // the call so the hook wrapper logs it like any other hook's.
  Engine::current().SafeCall(*owner, r.name.empty() ? "routine" : r.name.c_str(), [&] {
    r.routine.handle.resume();
    if (promise.error) std::rethrow_exception(promise.error);
  });
  if (promise.error) return false;
  if (r.routine.done()) return false;
  // Seconds count from the moment of suspension, not from when the routine started.
  if (promise.wait.kind == RoutineWait::Kind::Seconds) r.resumeAt = clock_.time() + promise.wait.seconds;
  r.waitFrame = clock_.frameCount();
  return true;
}

// The finished test must come first: a routine that ended or never had a valid handle is flagged,
// and its promise is not read here.
bool Engine::Scheduler::IsDue(const RunningRoutine& r) const {
  if (r.finished || !r.owner) return false;
  const RoutineWait& w = r.routine.handle.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::None:
    // A routine suspended in frame 10 is due from frame 11, so it cannot run twice in one frame.
    case RoutineWait::Kind::NextFrame: return clock_.frameCount() > r.waitFrame;
    case RoutineWait::Kind::Seconds: return clock_.Reached(r.resumeAt);
    // A missing operation or predicate counts as met, so the routine does not hang.
    case RoutineWait::Kind::Operation: return !w.operation || w.operation->isDone();
    case RoutineWait::Kind::Predicate: return !w.predicate || w.predicate();
  }
  return false;
}

void Engine::Scheduler::RunDueRoutines() {
  // Routines started during this pass run from the next frame on.
  size_t count = routines_.size();
  // New routines go to the back, beyond count, and removal waits until after the loop, so the
  // iterator stays valid.
  auto it = routines_.begin();
  for (size_t i = 0; i < count && it != routines_.end(); ++i, ++it)
    if (IsDue(*it) && !Resume(*it)) it->finished = true;
  routines_.remove_if([](const RunningRoutine& r) { return r.finished || !r.owner; });
}

void Engine::Scheduler::DropCallsAndRoutines() {
  routines_.clear();
  invocations_.clear();
}

// ---------------------------------------------------------------------------
// Destruction

void Engine::Scheduler::Destroy(GameObject& target, double delay) {
  // A delayed target stays fully alive until due; otherwise it is marked at once and finished by
  // FlushDestroyQueue, with the queue's shared pointer keeping it in memory until then.
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(&target), clock_.time() + delay});
    return;
  }
  Lifecycle::MarkDestroyed(target);
  destroyQueue_.push_back(target.shared_from_this());
}

void Engine::Scheduler::Destroy(Component& target, double delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(&target), clock_.time() + delay});
    return;
  }
  Lifecycle::MarkDestroyed(target);
  destroyQueue_.push_back(target.shared_from_this());
}

void Engine::Scheduler::FlushDestroyQueue() {
  for (int guard = 0; !destroyQueue_.empty(); ++guard) {
    if (guard == kMaxDestroyPasses) {
      LogCutOff("destroy passes", kMaxDestroyPasses, "finishing", destroyQueue_);
      return;
    }
    std::vector<std::shared_ptr<Object>> batch;
    // Whatever finishing this batch destroys goes into the emptied queue and is handled in the
    // next pass, up to 100 passes.
    batch.swap(destroyQueue_);
    for (auto& o : batch) Lifecycle::FinishDestroyed(*o);
  }
}

void Engine::Scheduler::RunDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  // Collects first and destroys afterwards, because destroying can run hooks that add delayed
  // destroys while erase_if is still walking the vector.
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    if (!d.target) return true;
    if (clock_.Reached(d.dueAt)) {
      due.push_back(d);
      return true;
    }
    return false;
  });
  // Through the game-facing Destroy, which checks the target again.
  for (auto& d : due) {
    // A target gone since collection gives null here; both casts then fail and nothing happens.
    Object* o = d.target.get();
    if (auto* g = dynamic_cast<GameObject*>(o)) eng::Destroy(g);
    else if (auto* c = dynamic_cast<Component*>(o)) eng::Destroy(c);
  }
}

// Destroys come last, so an object whose delay ends this frame still gets its calls and routine
// steps that are due in the same frame.
void Engine::Scheduler::RunDue() {
  RunDueInvocations();
  RunDueRoutines();
  RunDelayedDestroys();
}

}  // namespace eng
