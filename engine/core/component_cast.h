#pragma once
// ComponentCast<T>(c): dynamic_cast<T*>(c) for the component lookups that run
// many times a frame (GetComponent, FindObjectsOfType).
//
// Why: a failing dynamic_cast walks the class tree and compares type names as
// strings (GCC does not merge type_info names across libraries), which made
// the lookups a large part of a frame. The answer depends only on the
// object's dynamic type: every object of one most-derived type lies out its
// bases at the same offsets. So the first object of each dynamic type is cast
// with dynamic_cast and the outcome (the pointer offset, or "not a T") is kept
// per T, keyed by the type_info's address (a type seen under two addresses
// just gets two entries). thread_local: no lock, and a thread that looks
// components up builds its own table.
#include <cstddef>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>

#include "engine/core/component.h"

namespace eng {

template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return c;
  } else {
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
      T* t = dynamic_cast<T*>(c);
      std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
      it = offsets.emplace(type, offset).first;
    }
    if (it->second == kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
  }
}

}  // namespace eng
