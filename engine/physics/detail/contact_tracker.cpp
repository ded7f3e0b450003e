#include "engine/physics/detail/contact_tracker.h"

namespace eng::physics_detail {

std::vector<ContactEvent> ContactTracker::Update(std::map<PairKey, PairInfo> now) {
  std::vector<ContactEvent> events;
  for (auto& [key, info] : current_)
    if (!now.count(key)) events.push_back({ContactPhase::Exit, key, info});
  for (auto& [key, info] : now)
    if (!current_.count(key)) events.push_back({ContactPhase::Enter, key, info});
  for (auto& [key, info] : now) events.push_back({ContactPhase::Stay, key, info});
  current_ = std::move(now);
  return events;
}

bool ContactTracker::Involves(std::uint64_t colliderId) const {
  for (auto& entry : current_)
    if (entry.first.low == colliderId || entry.first.high == colliderId) return true;
  return false;
}

}  // namespace eng::physics_detail
