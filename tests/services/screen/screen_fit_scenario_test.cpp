// The screen fit and the China presentation on the real content, headless:
// the menu's first hidden code gives the next level China coins and flags,
// and a 5:4 screen makes the level HUD scale by width.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scenes/scene_flow_fixture.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "services/screen/coin_china.h"
#include "ui/menu/hidden_codes.h"
#include "ui/menu/menu_controller.h"

using namespace scene_flow_test;

namespace {

class ScreenFitScenarioTest : public SceneFlowTest {
 protected:
  void TearDown() override {
    eng::Platform::ResetScreen();
    SceneFlowTest::TearDown();
  }
  // Each name of the code pressed and released on the on-screen buttons.
  void EnterCode(const HiddenCodes::Code& code) {
    std::string script;
    for (const std::string& name : code)
      script += "virtual press " + name + "\nwait 1\nvirtual release " + name + "\nwait 1\n";
    engine().GetSystem<eng::InputSystem>().LoadScriptText(script, "code");
    Frames(static_cast<int>(code.size()) * 2 + 1);
  }
  // The pictures of every coin's image in the level and of the HUD icon.
  static std::vector<std::string> CoinPictures() {
    std::vector<std::string> ids;
    for (CoinChina* coin : eng::FindObjectsOfType<CoinChina>())
      if (auto* image = coin->gameObject()->GetComponent<eng::Image>(); image && image->sprite)
        ids.push_back(image->sprite->id());
    return ids;
  }
  static bool Shown(const char* path) {
    eng::GameObject* o = eng::Find("deco_flag_start");
    eng::GameObject* part = o ? o->transform().Find(path) : nullptr;
    return part && part->activeSelf();
  }
};

TEST_F(ScreenFitScenarioTest, AfterTheFirstHiddenCodeTheNextLevelShowsChinaCoinsAndFlag) {
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frames(2);
  ASSERT_GE(SwitchAndWait(LevelNames::small_island), 0);
  Frames(2);
  std::vector<std::string> before = CoinPictures();
  ASSERT_GE(before.size(), 2u) << "the HUD icon and the level's coins";
  for (const std::string& id : before) EXPECT_EQ(id, "coin");
  EXPECT_TRUE(Shown("flag_default"));
  EXPECT_FALSE(Shown("flag_china"));

  ASSERT_GE(SwitchAndWait(LevelNames::menu), 0);
  Frames(2);
  MenuController* first = eng::FindObjectOfType<MenuController>();
  ASSERT_NE(first, nullptr);
  EnterCode(HiddenCodes::KonamiCode());
  ASSERT_TRUE(Manager()->IsKonamiCodeActive());
  ASSERT_GE(RunUntil([first] {
              MenuController* now = eng::FindObjectOfType<MenuController>();
              return now && now != first;
            }, 900),
            0)
      << "the glitch clip's end reloads the menu";

  ASSERT_GE(SwitchAndWait(LevelNames::small_island), 0);
  Frames(2);
  std::vector<std::string> after = CoinPictures();
  EXPECT_EQ(after.size(), before.size());
  for (const std::string& id : after) EXPECT_EQ(id, "coin_china");
  EXPECT_FALSE(Shown("flag_default"));
  EXPECT_TRUE(Shown("flag_china"));
}

TEST_F(ScreenFitScenarioTest, AtFiveByFourTheLevelHudScalesByWidth) {
  struct Case {
    int width, height;
    float match;
  };
  for (Case c : {Case{1280, 1024, 0.0f}, Case{1024, 768, 0.5f}, Case{1920, 1080, 0.5f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    FreshEngine();
    eng::Platform::SetScreen(c.width, c.height, 96);
    ASSERT_NE(eng::LoadScene("small_island"), nullptr);
    Frames(3);
    eng::GameObject* hud = eng::Find("hud_canvas");
    ASSERT_NE(hud, nullptr);
    auto* scaler = hud->GetComponent<eng::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
    if (c.match == 0) {
      // The 1280-wide layout fills the width exactly; its height fits inside.
      EXPECT_FLOAT_EQ(scaler->ScaleFor(c.width, c.height), c.width / scaler->referenceResolution.x);
      EXPECT_LE(scaler->referenceResolution.y * scaler->ScaleFor(c.width, c.height), c.height);
    }
  }
}

// Panels and signs stay inside a 5:4 frame: the scenes' interface canvases
// all scale by width there.
TEST_F(ScreenFitScenarioTest, AtFiveByFourEveryInterfaceCanvasOfTheMenusAndLevelsScalesByWidth) {
  struct Case {
    const char* scene;
    std::vector<const char*> canvases;  // a level's HUD is named after its template unless renamed
  };
  const std::vector<Case> cases{
      {"menu", {"Canvas", "dlg_canvas"}}, {"intro", {"Canvas"}},           {"outro", {"Canvas"}},
      {"map", {"map_canvas"}},            {"small_island", {"hud_canvas"}}, {"caves", {"level_hud"}},
      {"city", {"level_hud"}},            {"ufo", {"level_hud"}},           {"forest", {"level_hud"}},
      {"big_island", {"level_hud"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    FreshEngine();
    eng::Platform::SetScreen(1280, 1024, 96);
    ASSERT_NE(eng::LoadScene(c.scene), nullptr);
    Frames(2);
    for (const char* name : c.canvases) {
      SCOPED_TRACE(name);
      eng::GameObject* canvas = eng::Find(name);
      ASSERT_NE(canvas, nullptr);
      auto* scaler = canvas->GetComponent<eng::CanvasScaler>();
      ASSERT_NE(scaler, nullptr);
      EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
    }
  }
}

}  // namespace
