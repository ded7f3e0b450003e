#include "engine/core/component.h"

#include "engine/core/engine_internals.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (auto* in = CurrentInternals()) in->SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::Invoke(const std::string& method, float delaySeconds, CallArg arg) {
  auto* in = CurrentInternals();
  if (!in || destroyed_) return;
  in->invocations.push_back({Ref<Component>(this), method, std::move(arg), in->time + delaySeconds});
}

void Component::CancelInvoke(const std::string& method) {
  auto* in = CurrentInternals();
  if (!in) return;
  in->invocations.remove_if(
      [&](const Engine::Internals::Invocation& i) { return i.target.raw() == this && i.method == method; });
}

void Component::CancelInvoke() {
  auto* in = CurrentInternals();
  if (!in) return;
  in->invocations.remove_if([&](const Engine::Internals::Invocation& i) { return i.target.raw() == this; });
}

bool Component::IsInvoking(const std::string& method) const {
  auto* in = CurrentInternals();
  if (!in) return false;
  for (auto& i : in->invocations)
    if (i.target.raw() == this && i.method == method && i.target) return true;
  return false;
}

void Component::StartCoroutine(const std::string& method) {
  const MethodInfo* m = typeInfo().FindMethod(method);
  if (!m || !m->routine) {
    Log::Warning("no routine '" + method + "' on " + typeInfo().name + " of '" + name() + "'");
    return;
  }
  StartCoroutine(m->routine(*this, {}), method);
}

void Component::StartCoroutine(Routine routine, const std::string& name) {
  auto* in = CurrentInternals();
  if (!in || destroyed_ || !routine.valid()) return;
  in->routines.push_back({Ref<Component>(this), name, std::move(routine)});
  auto& r = in->routines.back();
  // Runs at once up to its first wait, like a plain call.
  if (!in->Resume(r)) r.finished = true;
}

void Component::StopCoroutine(const std::string& name) {
  auto* in = CurrentInternals();
  if (!in) return;
  for (auto& r : in->routines)
    if (r.owner.raw() == this && r.name == name) r.finished = true;
}

void Component::StopAllCoroutines() {
  auto* in = CurrentInternals();
  if (!in) return;
  for (auto& r : in->routines)
    if (r.owner.raw() == this) r.finished = true;
}

bool Component::CallMethod(const std::string& method, const CallArg& arg) {
  if (destroyed_) return false;
  const MethodInfo* m = typeInfo().FindMethod(method);
  if (!m || !m->call) return false;
  if (Engine::exists()) Engine::current().SafeCall(*this, method.c_str(), [&] { m->call(*this, arg); });
  else m->call(*this, arg);
  return true;
}

}  // namespace eng
