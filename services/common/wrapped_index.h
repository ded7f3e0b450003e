#pragma once
// WrappedIndex: stepping through a list that wraps at both ends, as the
// markers of the dialogs and the map move.
#include <optional>

namespace WrappedIndex {

// The first index reached from `from` by steps of delta (+1 or -1), wrapping
// from the last index to the first and back, for which accept(index) holds;
// empty when one full round finds none (always when count is 0).
template <class Accept>
std::optional<int> NextAccepted(int from, int delta, int count, Accept accept) {
  int n = from;
  for (int step = 0; step < count; ++step) {
    n += delta;
    if (n < 0) n = count - 1;
    else if (n >= count) n = 0;
    if (accept(n)) return n;
  }
  return std::nullopt;
}

}  // namespace WrappedIndex
