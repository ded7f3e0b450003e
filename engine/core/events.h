#pragma once
// Event<Args...>: a multicast callback with delegate semantics.
//  - Subscribe appends (duplicates allowed).
//  - Unsubscribe removes the LAST equal entry (same receiver and method) and
//    does nothing when there is none.
//  - Raise runs over a snapshot of the list in order, so handlers may
//    subscribe or unsubscribe while it runs; entries whose receiver has been
//    destroyed are skipped.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace eng {

template <class... Args>
class Event {
 public:
  template <class R>
  void Subscribe(R* receiver, void (R::*method)(Args...)) {
    entries_.push_back(MakeEntry(receiver, method));
  }
  template <class R>
  void Unsubscribe(R* receiver, void (R::*method)(Args...)) {
    Entry key = MakeEntry(receiver, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->receiverId == key.receiverId && it->methodKey == key.methodKey) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  // A free handler identified by a token chosen by the caller.
  void Subscribe(const std::string& token, std::function<void(Args...)> fn) {
    entries_.push_back({Ref<Object>(), nullptr, "fn:" + token, std::move(fn), false});
  }
  void Unsubscribe(const std::string& token) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->receiverId == nullptr && it->methodKey == "fn:" + token) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  void Raise(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e.hasReceiver && !e.receiver) continue;
      e.fn(args...);
    }
  }
  void Clear() { entries_.clear(); }
  // Live subscriptions (dead receivers not counted).
  int Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return !e.hasReceiver || e.receiver; }));
  }

 private:
  struct Entry {
    Ref<Object> receiver;
    const void* receiverId;
    std::string methodKey;
    std::function<void(Args...)> fn;
    bool hasReceiver = true;
  };
  template <class R>
  static Entry MakeEntry(R* receiver, void (R::*method)(Args...)) {
    std::string key(sizeof(method), '\0');
    std::memcpy(key.data(), &method, sizeof(method));
    Entry e{Ref<Object>(receiver), receiver, key, nullptr, true};
    e.fn = [receiver, method](Args... a) { (receiver->*method)(a...); };
    return e;
  }
  std::vector<Entry> entries_;
};

}  // namespace eng
