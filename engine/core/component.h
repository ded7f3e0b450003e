#pragma once
// Component: behaviour attached to a GameObject. The engine calls its hooks at
// fixed moments of the frame (see Engine for the frame order):
//   Awake      once, the first time its object is active in the hierarchy
//   OnEnable   each time it becomes enabled and active (after Awake)
//   Start      once, deferred: before its first FixedUpdate, Update or contact
//   FixedUpdate / Update / LateUpdate / OnGUI while enabled and active
//   OnTrigger*/OnCollision*  physics contacts
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, at the end of the frame it was destroyed in
// An exception escaping any hook is logged with the object and hook names and
// only that call is cut short.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/call_arg.h"
#include "engine/core/gui_event.h"
#include "engine/core/method_key.h"
#include "engine/core/object.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct TypeInfo;
struct Routine;

class Component : public Object {
 public:
  ~Component() override;
  virtual const TypeInfo& typeInfo() const = 0;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;

  // The component's own switch. Turning it off runs OnDisable, on OnEnable.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool hasStarted() const { return started_; }

  // Delayed calls by method name, in scaled seconds. They keep running while
  // the object is inactive or the component disabled, and are dropped when the
  // component is destroyed.
  void Invoke(const std::string& method, float delaySeconds, CallArg arg = {});
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // The same delayed calls naming a method of this component by member
  // pointer, so that a renamed method fails to build instead of warning when
  // the call comes due. The method need not be registered. Typed and named
  // calls share one pending list, in the order they were made; a registered
  // method is one method either way, so cancelling or asking by name covers
  // its typed calls and cancelling or asking by pointer covers its named ones.
  // A method of a class this component is not is refused with an error.
  template <class C>
  void Invoke(void (C::*method)(), float delaySeconds) {
    C* self = dynamic_cast<C*>(this);
    InvokeTyped(MethodKey::Of(method), self ? std::function<void()>([self, method] { (self->*method)(); }) : nullptr,
                delaySeconds);
  }
  // With the argument the method takes, stored by value until the call.
  template <class C, class P, class A>
  void Invoke(void (C::*method)(P), float delaySeconds, A&& arg) {
    using Value = std::remove_cvref_t<P>;
    static_assert(!std::is_pointer_v<Value>, "a pointer argument could dangle by the time the call runs");
    C* self = dynamic_cast<C*>(this);
    std::function<void()> call;
    if (self) call = [self, method, value = Value(std::forward<A>(arg))] { (self->*method)(value); };
    InvokeTyped(MethodKey::Of(method), std::move(call), delaySeconds);
  }
  template <class C, class... P>
  void CancelInvoke(void (C::*method)(P...)) {
    CancelInvokeTyped(MethodKey::Of(method));
  }
  template <class C, class... P>
  bool IsInvoking(void (C::*method)(P...)) const {
    return IsInvokingTyped(MethodKey::Of(method));
  }

  // Routines: started by registered name or from a Routine value; a routine
  // ends when its component is destroyed.
  void StartCoroutine(const std::string& method);
  void StartCoroutine(Routine routine, const std::string& name = "");
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();

  // Calls a registered method of this component by name; false if it has none.
  bool CallMethod(const std::string& method, const CallArg& arg = {});

  // Every call by name this component's loaded content will make, with the
  // object it goes to (null when it has none), so that the scene loader can
  // warn about a name no component there offers.
  using NamedCallVisitor = std::function<void(const GameObject* receiver, const std::string& method)>;
  virtual void ForEachNamedCall(const NamedCallVisitor&) const {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI(const GuiEvent&) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* other) {}
  virtual void OnTriggerStay2D(Collider2D* other) {}
  virtual void OnTriggerExit2D(Collider2D* other) {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnCollisionStay2D(const Collision2D& collision) {}
  virtual void OnCollisionExit2D(const Collision2D& collision) {}

 private:
  // call is null when the method's class is not this component's.
  void InvokeTyped(const MethodKey& key, std::function<void()> call, float delaySeconds);
  void CancelInvokeTyped(const MethodKey& key);
  bool IsInvokingTyped(const MethodKey& key) const;

  friend class GameObject;
  friend class Engine;
  friend struct SceneLoaderAccess;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyCalled_ = false;
};

}  // namespace eng
