#pragma once
// Object: the common base of game objects and components, and Ref<T>, the
// weak handle every long-lived reference in game code must use.
//
// Contract: a Ref tests as empty once its target is destroyed (from the
// Destroy call on, not only when memory is released at the end of the frame).
// Dereferencing an empty Ref with -> throws DeadReferenceError, which the
// engine catches around every component call and logs: a dead handle can never
// be followed into freed memory.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the run, increasing in creation order.
  std::uint64_t instanceId() const { return instanceId_; }
  // True from the Destroy call on (or once its scene unloads).
  bool destroyed() const { return destroyed_; }

 protected:
  friend class Engine;
  friend class GameObject;
  bool destroyed_ = false;

 private:
  std::uint64_t instanceId_;
};

struct DeadReferenceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) { Reset(target); }  // NOLINT: handles are made from raw pointers freely
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) { Reset(other.get()); }  // NOLINT

  // The target, or nullptr when there is none or it has been destroyed.
  T* get() const {
    if (!raw_ || weak_.expired() || raw_->destroyed()) return nullptr;
    return raw_;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw DeadReferenceError("call through a destroyed or empty reference");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // The pointer the handle was made with, live or not: for identity only.
  T* raw() const { return raw_; }

  void Reset(T* target = nullptr) {
    raw_ = target;
    if (target) weak_ = static_cast<const Object*>(target)->weak_from_this();
    else weak_.reset();
  }

 private:
  T* raw_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace eng
