/*
 * Lets a test check which hooks and methods the engine called, and in what order, by comparing
 * strings. The per-frame hooks only raise counters, so the journal does not grow with every frame.
 * The journal lives as long as the process, so a test that compares all of it has to clear it
 * first.
 */
#pragma once
// Test components that record the engine's calls into one shared journal.
#include <string>
#include <vector>

#include "engine/engine.h"

namespace eng::test {

std::vector<std::string>& Journal();

// Records "<label>.<Hook>" for every lifecycle hook.
class CoreProbe : public Component {
  ENG_COMPONENT(CoreProbe)
 public:
  // A template so that EarlyProbe can pass its own builder here and take over these entries.
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("label", &T::label);
    t.field("other", &T::other);
    t.field("otherProbe", &T::otherProbe);
    t.method("Ping", &T::Ping);
    t.method("PingInt", &T::PingInt);
  }
  std::string label = "probe";
  Ref<GameObject> other;
  Ref<CoreProbe> otherProbe;
  int fixedCount = 0, updateCount = 0, pings = 0;
  bool throwInUpdate = false;

  void Ping() { ++pings; Journal().push_back(label + ".Ping"); }
  void PingInt(int v) { Journal().push_back(label + ".PingInt " + std::to_string(v)); }
  // Not registered: reachable by member pointer only.
  void Unlisted() { Journal().push_back(label + ".Unlisted"); }
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void FixedUpdate() override { ++fixedCount; }
  void Update() override {
    ++updateCount;
    // Thrown after the count is raised, so updateCount includes the updates that fail.
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Starts before CoreProbe.
class EarlyProbe : public CoreProbe {
  ENG_COMPONENT(EarlyProbe)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    CoreProbe::Describe(t);
    // Lower orders run first.
    t.executionOrder(-100);
  }
};

}  // namespace eng::test
