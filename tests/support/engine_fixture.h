#pragma once
// EngineTest: a fresh headless engine per test case, with the log captured.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_loader.h"
#include "engine/engine.h"

namespace eng::test {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Random::Seed(12345);
    engine_ = std::make_unique<Engine>(EngineConfig{});
  }
  void TearDown() override {
    engine_.reset();
    SceneLoader::ClearRegisteredTexts();
  }
  Engine& engine() { return *engine_; }
  void Frames(int n) { engine_->RunFrames(n); }

  LogCapture log;
  std::unique_ptr<Engine> engine_;
};

}  // namespace eng::test
