#pragma once
// OrderedMap<V>: a small map from text to V that enumerates in insertion
// order. The binding maps rely on that order: entry i is virtual button i.
//
// Setting an existing key overwrites its value in place (its position stays);
// a new key is appended. Lookups are linear; the maps hold eight entries.
#include <string>
#include <utility>
#include <vector>

template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;

  void Set(const std::string& key, V value) {
    if (V* v = Find(key)) *v = std::move(value);
    else entries_.emplace_back(key, std::move(value));
  }
  // Adds only when the key is new; false when it was already there.
  bool TryAdd(const std::string& key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  V* Find(const std::string& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  const V* Find(const std::string& key) const {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  int Count() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};
