// Headless, the wall clock the gate scroll reads is the frame time: a gate
// scroll of the shipped small_island takes the same number of frames whether
// the frames run fast or slowly on the machine. Nothing here sets the wall
// clock; the slow run sleeps inside every frame of the scroll.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "gameplay/camera/camera_controller2.h"
#include "services/common/object_names.h"
#include "support/engine_fixture.h"
#include "support/file_text.h"

namespace {

// Sleeps in its Update while `napMs` is above 0: a slow machine's frame.
class SlowFrame : public eng::Component {
  ENG_COMPONENT(SlowFrame)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {}
  static inline int napMs = 0;
  void Update() override {
    if (napMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(napMs));
  }
};
ENG_REGISTER_COMPONENT(SlowFrame);

class HeadlessClockTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    eng::Platform::SetDataFolderOverride(dataDir_.path());
    EngineTest::SetUp();
  }
  void TearDown() override {
    SlowFrame::napMs = 0;
    EngineTest::TearDown();
    eng::Platform::SetDataFolderOverride("");
  }

  // Walks the hero right into the first gate and counts the frames of its
  // scroll, each lasting napMs of real time more than it needs.
  int GateScrollFrames(int napMs) {
    EXPECT_NE(eng::LoadScene("small_island"), nullptr);
    Frames(30);
    auto* camera = eng::Find(ObjectNames::kCamera)->GetComponent<CameraController2>();
    eng::CreateObject("slow_frame")->AddComponent<SlowFrame>();
    engine().GetSystem<eng::InputSystem>().virtualButtons().Press("Right");
    for (int i = 0; i < 600 && !camera->isGateScrolling(); ++i) Frames(1);
    EXPECT_TRUE(camera->isGateScrolling());
    SlowFrame::napMs = napMs;
    int frames = 0;
    for (; frames < 600 && camera->isGateScrolling(); ++frames) Frames(1);
    SlowFrame::napMs = 0;
    engine().GetSystem<eng::InputSystem>().virtualButtons().Release("Right");
    return frames;
  }

 private:
  test_files::ScratchFolder dataDir_{"cat_headless_clock"};
};

TEST_F(HeadlessClockTest, GateScrollTakesTheSameFramesHoweverSlowTheFrames) {
  int fast = GateScrollFrames(0);
  ASSERT_GT(fast, 5);  // a real scroll, not one that ends at once
  // Anew: the same scene, the same scroll, frames 8 ms slower each.
  engine_.reset();
  EngineTest::SetUp();
  EXPECT_EQ(GateScrollFrames(8), fast);
}

}  // namespace
