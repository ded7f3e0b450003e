// IntefaceLevelSettings: the 4/3 rule on the canvas scaler's match, taken at
// the start step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas_scaler.h"
#include "services/screen/inteface_level_settings.h"
#include "support/engine_fixture.h"

namespace {

using eng::Platform;

// Starts a canvas at a chosen screen size and reads back the scaler's match. StartCanvas builds
// the scene, runs the frame that holds the start step and returns the scaler, so the screen has to
// be set before it is called. A match of 0 means the rule acted, while 0.5 means the scene's value
// was left alone.
class IntefaceLevelSettingsTest : public eng::test::EngineTest {
 protected:
  // The screen size is static Platform state, so without the reset it would carry over into the
  // next test.
  void TearDown() override {
    Platform::ResetScreen();
    EngineTest::TearDown();
  }
  // A canvas whose scaler matches 0.5, with the component pointing at it
  // (or at nothing).
  eng::CanvasScaler* StartCanvas(bool withScaler) {
    const std::string scaler = withScaler ? R"({"ref": "ui"})" : "null";
    eng::SceneLoader::RegisterSceneText("ils_canvas", R"({"objects": [{"name": "ui", "components": [
        {"type": "Canvas", "renderMode": "ScreenSpaceOverlay"},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5},
        {"type": "IntefaceLevelSettings", "canvasScaler": )" + scaler + "}]}]}");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a pointer.
    EXPECT_NE(eng::LoadScene("ils_canvas"), nullptr);
    Frames(1);
    eng::GameObject* ui = eng::Find("ui");
    return ui ? ui->GetComponent<eng::CanvasScaler>() : nullptr;
  }
};

TEST_F(IntefaceLevelSettingsTest, NarrowerThanFourThirdsScalesByWidthAlone) {
  struct Case {
    int width, height;
    float match;
  };
  // The limit is strict: 1279/960 is about 1.3323 and narrow, 1281/960 is about 1.3344 and not,
  // and 1024/768 is 4/3 itself and not.
  const Case cases[] = {
      {1024, 768, 0.5f},   // exactly 4/3 keeps the scene's match
      {1280, 1024, 0.0f},  // 5:4
      {1279, 960, 0.0f},   // a pixel short of 4/3
      {1281, 960, 0.5f},
      {1280, 720, 0.5f},  // 16:9
      {768, 1024, 0.0f},  // portrait
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Platform::SetScreen(c.width, c.height, 96);
    eng::CanvasScaler* scaler = StartCanvas(true);
    ASSERT_NE(scaler, nullptr);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
  }
}

TEST_F(IntefaceLevelSettingsTest, FourThirdsIsTakenInSinglePrecision) {
  // In the second check 19999999 is above 2^24, where floats are 2 apart, so it rounds to
  // 20000000; divided by 15000000 that is 4/3, which is not narrow. A width of 0 would give ratio
  // 0, below the limit, so it needs its own exception.
  EXPECT_FALSE(IntefaceLevelSettings::IsNarrow(1024, 768));
  // Just below 4/3 in double precision, exactly 4/3 once in floats.
  EXPECT_FALSE(IntefaceLevelSettings::IsNarrow(19999999, 15000000));
  EXPECT_TRUE(IntefaceLevelSettings::IsNarrow(1280, 1024));
  // Unknown sizes are not narrow.
  EXPECT_FALSE(IntefaceLevelSettings::IsNarrow(0, 768));
}

TEST_F(IntefaceLevelSettingsTest, ActsOnlyAtItsStartStep) {
  Platform::SetScreen(1280, 720, 96);
  eng::CanvasScaler* scaler = StartCanvas(true);
  ASSERT_NE(scaler, nullptr);
  // At 5:4 a fresh start would give 0, so the 0.5 seen two frames later shows that the rule did
  // not run again.
  Platform::SetScreen(1280, 1024, 96);
  Frames(2);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
}

TEST_F(IntefaceLevelSettingsTest, WithoutAScalerItWarnsAndTheCanvasKeepsItsMatch) {
  Platform::SetScreen(1280, 1024, 96);
  eng::CanvasScaler* scaler = StartCanvas(false);
  ASSERT_NE(scaler, nullptr);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "IntefaceLevelSettings on 'ui': no canvasScaler"));
}

}  // namespace
