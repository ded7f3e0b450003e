// One screen size: the frame follows the output's shape between 5:4 and 16:9
// (letterboxed outside), and Platform reports the frame that is drawn, so the
// camera, the canvases and screen-fit rules agree with what is on screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/input/sdl_event_hub.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "tests/engine/render/frame_probe.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

TEST(FrameSizeForOutput, FollowsTheOutputBetween5To4And16To9) {
  struct Case {
    int outW, outH, frameW, frameH;
  } cases[] = {
      {1280, 720, 1280, 720},   // 16:9 as it is
      {1920, 1080, 1920, 1080},
      {1024, 768, 1024, 768},   // 4:3
      {1000, 800, 1000, 800},   // 5:4, the narrowest followed
      {2560, 1080, 1920, 1080}, // wider than 16:9: bars left and right
      {800, 800, 800, 640},     // narrower than 5:4: bars above and below
      {0, 0, 1280, 720},        // no output yet
  };
  for (const Case& c : cases) {
    FrameSize f = FrameSizeForOutput(c.outW, c.outH);
    EXPECT_EQ(f, (FrameSize{c.frameW, c.frameH})) << c.outW << "x" << c.outH;
  }
}

class FrameSizeTest : public test::EngineTest {
 protected:
  void TearDown() override {
    Platform::ResetScreen();
    EngineTest::TearDown();
  }
};

TEST_F(FrameSizeTest, PlatformReportsTheFrameTheRendererDraws) {
  auto& render = engine().GetSystem<RenderSystem>();
  EXPECT_EQ(Platform::screenWidth(), 1280);  // headless default
  EXPECT_EQ(Platform::screenHeight(), 720);
  render.SetResolution(1000, 800);
  EXPECT_EQ(Platform::screenWidth(), 1000);
  EXPECT_EQ(Platform::screenHeight(), 800);
  Platform::SetScreen(640, 480, 96);  // what a test sets wins
  EXPECT_EQ(Platform::screenWidth(), 640);
  Platform::ResetScreen();
  EXPECT_EQ(Platform::screenWidth(), 1000);
}

// Under SDL's dummy video driver F11 really switches the window to the
// display's size (1024x768) and back; whatever the switch does, the frame
// drawn, the frame read back and Platform's screen are what the renderer
// outputs, and the second F11 brings the window's own size back.
TEST(FrameSizeWindowTest, TheFrameFollowsWhatTheWindowReallyOutputsAcrossF11) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  Engine engine(EngineConfig{false, ""});
  RenderSystem& render = engine.GetSystem<RenderSystem>();
  ASSERT_FALSE(render.headless());
  CreateObject("Camera")->AddComponent<Camera>();
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  FrameSize outputs[3];
  for (int press = 0; press < 3; ++press) {  // windowed, after one F11, after two
    SCOPED_TRACE(press);
    if (press > 0) SdlEventHub::Dispatch(f11);
    engine.RunFrames(1);
    FrameSize out = outputs[press] = render.outputSize();
    ASSERT_GT(out.width, 0);
    EXPECT_EQ((FrameSize{render.width(), render.height()}), FrameSizeForOutput(out.width, out.height));
    EXPECT_EQ(Platform::screenWidth(), render.width());
    EXPECT_EQ(Platform::screenHeight(), render.height());
    test::FrameProbe frame(render);
    EXPECT_EQ(frame.width(), render.width());
  }
  EXPECT_NE(outputs[1], outputs[0]);  // the dummy display is 1024x768
  EXPECT_EQ(outputs[2], outputs[0]);
}

}  // namespace
}  // namespace eng
