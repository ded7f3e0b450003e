#pragma once
// Routine: a small C++20 coroutine for sequences that wait.
//
//   eng::Routine Door::Open() {
//     co_await eng::WaitForSeconds(0.5f);   // scaled seconds
//     co_await eng::WaitNextFrame();
//     co_await eng::WaitFor(loadOperation); // a scene operation finishing
//     co_await eng::WaitUntil([&] { return ready; });
//   }
//
// A Routine does nothing until a component starts it (StartCoroutine); it then
// runs to its first wait at once and is resumed by the engine in the delayed-
// calls step of later frames. A routine ends when its component is destroyed;
// its frame is freed without being resumed, so it must not rely on code after
// a wait running.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace eng {

class AsyncOperation;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, Operation, Predicate };
  Kind kind = Kind::None;
  float seconds = 0;
  std::shared_ptr<AsyncOperation> operation;
  std::function<bool()> predicate;
};

struct Routine {
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle) handle.destroy();
      handle = o.handle;
      o.handle = nullptr;
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }
  bool valid() const { return static_cast<bool>(handle); }
  bool done() const { return !handle || handle.done(); }

  Handle handle = nullptr;
};

struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

inline RoutineAwaiter WaitForSeconds(float seconds) {
  return {{RoutineWait::Kind::Seconds, seconds, nullptr, nullptr}};
}
inline RoutineAwaiter WaitNextFrame() { return {{RoutineWait::Kind::NextFrame, 0, nullptr, nullptr}}; }
inline RoutineAwaiter WaitFor(std::shared_ptr<AsyncOperation> op) {
  return {{RoutineWait::Kind::Operation, 0, std::move(op), nullptr}};
}
inline RoutineAwaiter WaitUntil(std::function<bool()> predicate) {
  return {{RoutineWait::Kind::Predicate, 0, nullptr, std::move(predicate)}};
}

// A routine that waits `seconds` of scaled time, then runs action once.
// The action is held by the routine itself, so it may capture by value.
Routine DelayedAction(float seconds, std::function<void()> action);

}  // namespace eng
