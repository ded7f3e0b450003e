#pragma once
// MethodKey: the identity of a member function, taken from its member
// pointer, so that a delayed call scheduled by pointer and a registered method
// found by name can be recognised as the same method. Two keys are equal when
// they were made from equal member pointers; an empty key names no method.
#include <cstring>
#include <string>

namespace eng {

class MethodKey {
 public:
  MethodKey() = default;
  template <class C, class R, class... P>
  static MethodKey Of(R (C::*method)(P...)) {
    MethodKey k;
    k.bytes_.assign(sizeof(method), '\0');
    std::memcpy(k.bytes_.data(), &method, sizeof(method));
    return k;
  }
  bool empty() const { return bytes_.empty(); }
  bool operator==(const MethodKey&) const = default;

 private:
  std::string bytes_;
};

}  // namespace eng
