#pragma once
// ContactTracker: turns the set of touching pairs of each step into Enter,
// Stay and Exit events by comparing it with the previous step's set.
//
// Pairs are keyed by collider ids, not Box2D fixtures, so rebuilding a
// collider's fixtures or switching a body's type (both of which make Box2D
// drop and recreate its contacts) produces no Exit/Enter.
#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/physics/collision2d.h"

namespace eng::physics_detail {

struct PairKey {
  std::uint64_t low = 0;   // the smaller collider id
  std::uint64_t high = 0;  // the larger collider id
  bool trigger = false;    // a trigger overlap rather than a solid contact
  auto operator<=>(const PairKey&) const = default;
};

inline PairKey MakePairKey(std::uint64_t a, std::uint64_t b, bool trigger) {
  return a < b ? PairKey{a, b, trigger} : PairKey{b, a, trigger};
}

// What the step saw of one pair.
struct PairInfo {
  // The object of each side's body (null when static): it receives calls
  // too, and must still get the Exit after the body went away.
  Ref<GameObject> lowBodyObject;
  Ref<GameObject> highBodyObject;
  // Solid contacts only; normals point from the high side towards the low.
  std::vector<ContactPoint2D> points;
  Vec2 highVelocityRelativeToLow;
  // Whether each side (0 low, 1 high) has been given its Enter. Carried
  // from step to step: a side only gets Stay and Exit after an Enter, so
  // counts of Enter and Exit always balance even when an Enter was dropped.
  bool entered[2] = {false, false};
};

enum class ContactPhase { Exit, Enter, Stay };

struct ContactEvent {
  ContactPhase phase;
  PairKey key;
  PairInfo info;
  bool sides[2] = {true, true};  // which sides (0 low, 1 high) the event is for
};

class ContactTracker {
 public:
  // Makes `now` the current set. The events come in dispatch order: every
  // Exit (for the sides that had entered), then every Enter (new pairs, and
  // continuing pairs with a side whose Enter was dropped), then a Stay for
  // every current pair, each group sorted by pair key.
  std::vector<ContactEvent> Update(std::map<PairKey, PairInfo> now);
  // Records that a side got its Enter; false if the pair is not current.
  void MarkEntered(const PairKey& key, int side);
  bool HasEntered(const PairKey& key, int side) const;
  // True if a current pair has this collider on either side.
  bool Involves(std::uint64_t colliderId) const;
  const std::map<PairKey, PairInfo>& current() const { return current_; }
  void Clear() { current_.clear(); }

 private:
  std::map<PairKey, PairInfo> current_;
};

}  // namespace eng::physics_detail
