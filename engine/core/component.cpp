/*
 * Passes a component's delayed calls and routines to the running engine's scheduler, and changes
 * of its switch to the lifecycle code. The scheduler is looked up on each call; without an engine,
 * scheduling and cancelling do nothing and the IsInvoking questions answer false. Once destroyed_
 * is set nothing new is scheduled, but cancelling still goes through. The transform, name and tag
 * accessors need gameObject_ to be set.
 */
#include "engine/core/component.h"

#include "engine/core/hierarchy_revision.h"
#include "engine/core/lifecycle.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_info.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  HierarchyRevision::Bump();
  // The flag changes first, so code run from here sees the new state.
  if (Engine* e = Engine::currentOrNull()) Engine::Lifecycle::SyncComponent(*this, e->scheduler());
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

namespace {
// The running engine's scheduler; null when no engine exists.
Engine::Scheduler* Later() {
  Engine* e = Engine::currentOrNull();
  return e ? &e->scheduler() : nullptr;
}
}  // namespace

void Component::Invoke(const std::string& method, float delaySeconds, CallArg arg) {
  auto* later = Later();
  if (!later || destroyed_) return;
  later->Invoke(*this, method, std::move(arg), delaySeconds);
}

void Component::CancelInvoke(const std::string& method) {
  if (auto* later = Later()) later->CancelInvoke(*this, &method);
}

void Component::CancelInvoke() {
  // Null names no particular method, where the overload above passes its name.
  if (auto* later = Later()) later->CancelInvoke(*this, nullptr);
}

bool Component::IsInvoking(const std::string& method) const {
  auto* later = Later();
  return later && later->IsInvoking(*this, method);
}

void Component::InvokeTyped(const MethodKey& key, std::function<void()> call, float delaySeconds) {
  // Tested before the engine and destroyed_, so the mistake is logged even when nothing could be
  // scheduled.
  if (!call) {
    Log::Error("Invoke: a method of another class scheduled on " + typeInfo().name + " of '" + name() + "'");
    return;
  }
  auto* later = Later();
  if (!later || destroyed_) return;
  later->Invoke(*this, key, std::move(call), delaySeconds);
}

void Component::CancelInvokeTyped(const MethodKey& key) {
  if (auto* later = Later()) later->CancelInvoke(*this, key);
}

bool Component::IsInvokingTyped(const MethodKey& key) const {
  auto* later = Later();
  return later && later->IsInvoking(*this, key);
}

void Component::StartCoroutine(const std::string& method) {
  const MethodInfo* m = typeInfo().FindMethod(method);
  if (!m || !m->routine) {
    Log::Warning("no routine '" + method + "' on " + typeInfo().name + " of '" + name() + "'");
    return;
  }
  // Started under the method's name, which is what StopCoroutine is given to find it.
  StartCoroutine(m->routine(*this, {}), method);
}

void Component::StartCoroutine(Routine routine, const std::string& name) {
  auto* later = Later();
  if (!later || destroyed_ || !routine.valid()) return;
  later->StartRoutine(*this, std::move(routine), name);
}

void Component::StopCoroutine(const std::string& name) {
  if (auto* later = Later()) later->StopRoutines(*this, &name);
}

void Component::StopAllCoroutines() {
  if (auto* later = Later()) later->StopRoutines(*this, nullptr);
}

bool Component::CallMethod(const std::string& method, const CallArg& arg) {
  if (destroyed_) return false;
  const MethodInfo* m = typeInfo().FindMethod(method);
  // A method registered only as a routine has no call and counts as missing here.
  if (!m || !m->call) return false;
  // Without an engine the method runs bare and its exceptions reach the caller.
  if (Engine::exists()) Engine::current().SafeCall(*this, method.c_str(), [&] { m->call(*this, arg); });
  else m->call(*this, arg);
  // True says the method was found and called, not how it went.
  return true;
}

}  // namespace eng
