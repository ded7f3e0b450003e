// ScaleMenu: the tablet rule and the tablet layout of a menu canvas.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "services/screen/scale_menu.h"
#include "support/engine_fixture.h"

namespace {

using eng::Platform;
using eng::PlatformKind;

// Checks the tablet decision by itself and then its effect on a menu canvas. IsTablet is static
// and reads the Platform overrides, so its cases need no scene. StartMenu loads a canvas with
// three panels and runs one frame, in which ScaleMenu applies its layout if the device is a tablet
// or the table field is true. Kind and screen therefore have to be set before StartMenu, and the
// results are read from the scaler and the panels' rects.
class ScaleMenuTest : public eng::test::EngineTest {
 protected:
  // Both overrides are static and outlive the engine, so each needs its own reset; a leftover
  // Android kind could turn a later desktop test into a tablet one.
  void TearDown() override {
    Platform::ResetScreen();
    Platform::ResetKindOverride();
    EngineTest::TearDown();
  }

  // A menu canvas with two list panels and a copyright panel; `fields` are
  // the ScaleMenu's.
  void StartMenu(const std::string& fields) {
    // The fields are pasted straight after the type value, so a non-empty string has to begin with
    // a comma to keep the JSON valid.
    eng::SceneLoader::RegisterSceneText("scale_menu_canvas", R"({"objects": [{"name": "ui", "components": [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720]},
        {"type": "ScaleMenu")" + fields + R"(}],
      "children": [
        {"name": "main", "components": [{"type": "RectTransform", "anchoredPosition": [-300, 40]}]},
        {"name": "slots", "components": [{"type": "RectTransform", "anchoredPosition": [250, -60]}]},
        {"name": "copyright", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.2],
                                              "anchoredPosition": [0, 0], "sizeDelta": [-40, -10]}]}]}]})");
    ASSERT_NE(eng::LoadScene("scale_menu_canvas"), nullptr);
    Frames(1);
  }
  // The path is relative to ui, unlike the refs in kAllFields, which start at the root. Gives null
  // when the child or its RectTransform is missing.
  static eng::RectTransform* Rect(const char* path) {
    eng::GameObject* o = eng::Find("ui")->transform().Find(path);
    return o ? o->GetComponent<eng::RectTransform>() : nullptr;
  }
  static constexpr const char* kAllFields =
      R"(, "start": {"ref": "ui/main"}, "select": {"ref": "ui/slots"}, "cb": {"ref": "ui/copyright"})";
};

TEST_F(ScaleMenuTest, TabletsAreLargeMobileScreens) {
  struct Case {
    const char* label;
    PlatformKind kind;
    int width, height;
    float dpi;
    bool tablet;
  };
  // Size in inches is the pixel diagonal over the dpi: 1200x900 has a diagonal of 1500, so 200 dpi
  // gives exactly 7.5, which counts, and 201 gives 7.46, which does not. A larger side under 800
  // rules a tablet out before the dpi matters, even when it is 0. Desktops never count.
  const Case cases[] = {
      {"Android 1920x1200 at 320 dpi (7.07 in)", PlatformKind::Android, 1920, 1200, 320, false},
      {"Android 1920x1200 at 240 dpi (9.4 in)", PlatformKind::Android, 1920, 1200, 240, true},
      {"iPhone 1920x1200 at 240 dpi", PlatformKind::IPhone, 1920, 1200, 240, true},
      {"unknown dpi counts as a tablet", PlatformKind::Android, 1280, 800, 0, true},
      {"larger side 799, whatever the dpi", PlatformKind::Android, 799, 600, 10, false},
      {"larger side 799 and unknown dpi", PlatformKind::IPhone, 600, 799, 0, false},
      {"larger side 800 at 100 dpi (10 in)", PlatformKind::Android, 800, 600, 100, true},
      {"desktop 2048x1536", PlatformKind::LinuxDesktop, 2048, 1536, 96, false},
      {"desktop with unknown dpi", PlatformKind::WindowsDesktop, 2048, 1536, 0, false},
      {"diagonal 7.46 in", PlatformKind::Android, 1200, 900, 201, false},
      {"diagonal exactly 7.5 in", PlatformKind::Android, 1200, 900, 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Platform::SetKindOverride(c.kind);
    Platform::SetScreen(c.width, c.height, c.dpi);
    EXPECT_EQ(ScaleMenu::IsTablet(), c.tablet);
  }
}

TEST_F(ScaleMenuTest, TheTabletLayoutDoublesTheReferenceHeightAndMovesThePanels) {
  // The table field forces the layout, so no kind or screen is set here. The height goes from 720
  // to 1440 and the width stays 1280; the list panels get a new y but keep their x.
  StartMenu(std::string(kAllFields) + R"(, "table": true)");
  auto* scaler = eng::Find("ui")->GetComponent<eng::CanvasScaler>();
  EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1280);
  EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1440);
  EXPECT_FLOAT_EQ(Rect("main")->anchoredPosition.x, -300);
  EXPECT_FLOAT_EQ(Rect("main")->anchoredPosition.y, ScaleMenu::TabletMenuY);
  EXPECT_FLOAT_EQ(Rect("slots")->anchoredPosition.x, 250);
  EXPECT_FLOAT_EQ(Rect("slots")->anchoredPosition.y, ScaleMenu::TabletMenuY);
  eng::RectTransform* copyright = Rect("copyright");
  // The offsets are measured from the anchors, so a negative offsetMax lies inside: the panel ends
  // up inset by 120 at both sides, 100 at the bottom and 200 at the top.
  EXPECT_FLOAT_EQ(copyright->offsetMin().x, 120);
  EXPECT_FLOAT_EQ(copyright->offsetMin().y, 100);
  EXPECT_FLOAT_EQ(copyright->offsetMax().x, -120);
  EXPECT_FLOAT_EQ(copyright->offsetMax().y, -200);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(ScaleMenuTest, OffATabletWithoutTableNothingChanges) {
  Platform::SetScreen(2048, 1536, 0);  // a tablet's figures, but on the desktop
  StartMenu(kAllFields);
  EXPECT_FLOAT_EQ(eng::Find("ui")->GetComponent<eng::CanvasScaler>()->referenceResolution.y, 720);
  EXPECT_FLOAT_EQ(Rect("main")->anchoredPosition.y, 40);
  EXPECT_FLOAT_EQ(Rect("slots")->anchoredPosition.y, -60);
  // Still the authored inset: a sizeDelta of -40 around a centred pivot leaves 20 on each side.
  EXPECT_FLOAT_EQ(Rect("copyright")->offsetMin().x, 20);
}

TEST_F(ScaleMenuTest, OnARealTabletTheLayoutAppliesOnceAtTheStart) {
  Platform::SetKindOverride(PlatformKind::Android);
  Platform::SetScreen(1920, 1200, 240);
  StartMenu(kAllFields);
  auto* scaler = eng::Find("ui")->GetComponent<eng::CanvasScaler>();
  EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1440);
  // The same pixels at 320 dpi make about 7.1 inches, no longer a tablet. The height must stay
  // 1440: undoing the layout would give 720, and applying it again 2880.
  Platform::SetScreen(1920, 1200, 320);
  Frames(2);
  EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 1440);
  EXPECT_FLOAT_EQ(Rect("main")->anchoredPosition.y, ScaleMenu::TabletMenuY);
}

TEST_F(ScaleMenuTest, MissingElementsAreWarnedAndSkipped) {
  // Only start is linked. The slots panel exists in the scene but select does not point to it, so
  // it keeps -60, and the gap does not stop main from being moved.
  StartMenu(R"(, "start": {"ref": "ui/main"}, "table": true)");
  EXPECT_FLOAT_EQ(Rect("main")->anchoredPosition.y, ScaleMenu::TabletMenuY);
  EXPECT_FLOAT_EQ(Rect("slots")->anchoredPosition.y, -60);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ScaleMenu on 'ui': no select"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ScaleMenu on 'ui': no cb"));
}

}  // namespace
