/*
 * Compares each step's touching pairs with the stored set, returns the resulting events and keeps
 * the new set for the next step. Update only copies old entered flags across; MarkEntered sets
 * them, and must run after Update has made the pair current. A side left unmarked gets another
 * Enter on the next Update while the pair lasts, and no Exit when it ends.
 */
#include "engine/physics/detail/contact_tracker.h"

namespace eng::physics_detail {

std::vector<ContactEvent> ContactTracker::Update(std::map<PairKey, PairInfo> now) {
  std::vector<ContactEvent> events;
  for (auto& [key, info] : current_) {
    if (now.count(key) || (!info.entered[0] && !info.entered[1])) continue;
    ContactEvent exit{ContactPhase::Exit, key, info};
    exit.sides[0] = info.entered[0];
    exit.sides[1] = info.entered[1];
    events.push_back(std::move(exit));
  }
  for (auto& [key, info] : now) {
    auto old = current_.find(key);
    if (old != current_.end()) {
      info.entered[0] = old->second.entered[0];
      info.entered[1] = old->second.entered[1];
    }
    if (info.entered[0] && info.entered[1]) continue;
    ContactEvent enter{ContactPhase::Enter, key, info};
    enter.sides[0] = !info.entered[0];
    enter.sides[1] = !info.entered[1];
    events.push_back(std::move(enter));
  }
  // These copies are taken before the move below. Their entered flags predate any MarkEntered for
  // this step, so HasEntered gives the up-to-date answer.
  for (auto& [key, info] : now) events.push_back({ContactPhase::Stay, key, info});
  current_ = std::move(now);
  return events;
}

void ContactTracker::MarkEntered(const PairKey& key, int side) {
  auto it = current_.find(key);
  if (it != current_.end()) it->second.entered[side] = true;
}

bool ContactTracker::HasEntered(const PairKey& key, int side) const {
  auto it = current_.find(key);
  return it != current_.end() && it->second.entered[side];
}

bool ContactTracker::Involves(std::uint64_t colliderId) const {
  for (auto& entry : current_)
    if (entry.first.low == colliderId || entry.first.high == colliderId) return true;
  return false;
}

}  // namespace eng::physics_detail
