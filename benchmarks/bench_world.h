#pragma once
// BenchWorld: a headless engine set up as the game runner sets it up (input,
// rendering, UI and audio made before the first scene), with the log kept off
// the console and saves going to a scratch folder, for one benchmark.
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace bench {

class BenchWorld {
 public:
  BenchWorld();
  ~BenchWorld();
  BenchWorld(const BenchWorld&) = delete;
  BenchWorld& operator=(const BenchWorld&) = delete;

  eng::Engine& engine() { return *engine_; }
  // Loads a shipped scene and lets its Starts and first frames run.
  void Enter(const std::string& scene);
  void Press(const char* button);
  void Release(const char* button);
  // The scratch folder saves go to.
  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
  eng::LogCapture log_;  // holds the lines a run writes instead of printing them
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace bench
