#pragma once
// HierarchyRevision: a counter that moves whenever something changes that
// decides which objects and components the world holds, in what order and
// whether they are active: objects added, removed, re-parented or reordered,
// objects switched on or off, components added, removed, enabled or
// disabled, anything marked destroyed, scenes added or unloaded.
//
// What is worked out from those facts alone (an object's activeInHierarchy,
// the lists the per-frame passes walk, the object lists lookups walk) may be
// kept as long as the revision has not moved. Every write to those facts
// calls Bump right after it, before anything can read them again.
#include <cstdint>

namespace eng {

class HierarchyRevision {
 public:
  // Never 0, so that 0 can stand for "not worked out yet".
  static std::uint64_t Current() { return current_; }
  static void Bump() { ++current_; }

 private:
  static inline std::uint64_t current_ = 1;
};

}  // namespace eng
