#pragma once
// Whole-game runs for the robustness tests: a shipped scene played headless
// from its start, driven by a generated input script, with saves in a scratch
// folder and the log captured.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "support/file_text.h"

namespace robust_test {

// The names of every scene file in the content folder, sorted.
std::vector<std::string> ShippedScenes();

// An input script of `frames` frames of seeded random input: presses,
// holds and releases of the eight virtual buttons, and values of the pad
// axes (Axis1 and Axis2, the bound sticks, most often). The same seed gives
// the same text.
std::string MonkeyScript(std::uint32_t seed, int frames);

// One run: made in the constructor (engine, scratch data folder, seeded
// random numbers), then LoadScene and Frames. The headless frame is drawn at
// a small resolution of the game's aspect, since drawing the full frame in
// software costs far more than the logic under test.
class HeadlessRun {
 public:
  explicit HeadlessRun(std::uint32_t randomSeed);
  ~HeadlessRun();
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  // Loads the scene and plays the script from the next frame on; false when
  // either is refused.
  bool Start(const std::string& scene, const std::string& script);
  // Frames of exactly 1/60 s; stops early when the engine was asked to quit.
  void Frames(int count);

  // Objects named "global_manager" and live GlobalManager components.
  int ServicesObjects() const;
  // The log lines at error level.
  std::vector<std::string> Errors() const;
  // A hash of every object's name, active flag and world position
  // (millimetres), in hierarchy order.
  std::uint64_t StateHash() const;

 private:
  test_files::ScratchFolder dataDir_;
  eng::LogCapture log_;
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace robust_test
