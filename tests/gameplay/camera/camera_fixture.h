#pragma once
// Shared pieces of the camera tests: a stand-in level controller that records
// what the camera asks of it, and a fixture that builds level rectangles,
// the camera and a hero in code, with a hand-driven wall clock.
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/camera/camera_level_link.h"
#include "gameplay/camera/paralax_box.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/camera/view_gate_action.h"
#include "support/engine_fixture.h"

namespace camtest {

// Half the camera's view width in world units on the 1280x720 test screen.
constexpr float kHalfWidth = 4.0f / 3.0f;

// Positions compared per axis within eps.
inline ::testing::AssertionResult Near(eng::Vec3 actual, eng::Vec3 expected, float eps = 1e-4f) {
  if (std::fabs(actual.x - expected.x) <= eps && std::fabs(actual.y - expected.y) <= eps &&
      std::fabs(actual.z - expected.z) <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Records every level call as one line ("SetInputActive(false)", ...).
class CamTestLevel : public eng::Component, public CameraLevelLink {
  ENG_COMPONENT(CamTestLevel)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("startBlock", &T::startBlock);
    t.field("hero", &T::hero);
  }
  // When set, the start step does what the level controller does with the
  // camera at level start: show the block, then ChangeViewBlock and
  // SetActive(true).
  eng::Ref<ViewBlockAction> startBlock;
  eng::Ref<eng::GameObject> hero;
  std::vector<std::string> calls;

  void Start() override;
  void SetInputReaction(bool active) override { calls.push_back(Call("SetInputReaction", active)); }
  void SetInputActive(bool active) override { calls.push_back(Call("SetInputActive", active)); }
  void CurrentPlayerResetState() override { calls.push_back("CurrentPlayerResetState"); }
  void CurrentPlayerDirReset() override { calls.push_back("CurrentPlayerDirReset"); }
  void PlayerStateRestore() override { calls.push_back("PlayerStateRestore"); }
  void SoundLoopStop() override { calls.push_back("SoundLoopStop"); }

 private:
  static std::string Call(const char* name, bool on) {
    return std::string(name) + (on ? "(true)" : "(false)");
  }
};

class CameraTest : public eng::test::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Wall-clock milliseconds seen by the game; advanced only by Frame().
  double clockMs = 100000;
  // One frame of `ms` milliseconds of wall clock and of real time.
  void Frame(double ms);
  void FramesOf(int n, double ms) {
    for (int i = 0; i < n; ++i) Frame(ms);
  }

  // A level rectangle: world scale 0.01, RectTransform sizeDelta = size.
  eng::GameObject* Rect(const std::string& name, eng::Vec2 center, eng::Vec2 size);
  // A view block with a content object "<name>_content" (not under it).
  ViewBlockAction* Block(const std::string& name, eng::Vec2 center, eng::Vec2 size);
  // "obj_common" with the recording level, made before the camera starts.
  CamTestLevel* Level();
  // "obj_camera" with the engine Camera and CameraController2, started.
  CameraController2* Camera(eng::Vec2 at);
  // An object tagged "player" with a small solid box and a kinematic body.
  eng::GameObject* Hero(eng::Vec2 at);
  // A horizontal gate rectangle between two blocks, with a trigger box.
  ViewGateAction* Gate(const std::string& name, eng::Vec2 center, eng::Vec2 size, ViewBlockAction* leftOrDown,
                       ViewBlockAction* rightOrUp,
                       MainConsts::OrientationGate orientation = MainConsts::OrientationGate::Horizontal);
  // Warning lines containing fragment.
  int Warnings(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : log.lines())
      if (line.level == eng::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  // Runs the deferred starts without a frame.
  void StartAll() { engine().FlushStarts(); }
};

}  // namespace camtest
