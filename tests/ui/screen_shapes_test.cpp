// The shipped screens at every frame shape from 5:4 to 16:9 (and at 21:9,
// which the renderer letterboxes to 16:9): panels and signs stay inside the
// frame, and the level HUD inside the play area between the view's posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "support/game_driver.h"
#include "ui/hud/hud_play_area.h"

namespace {

struct ShapesFrame {
  const char* name;
  int width, height;
};

void PrintTo(const ShapesFrame& f, std::ostream* os) { *os << f.name; }

const ShapesFrame kShapesFrames[] = {
    {"16x9", 1280, 720}, {"16x9_large", 1920, 1080}, {"5x4", 1280, 1024}, {"4x3", 1024, 768}, {"21x9", 2560, 1080}};

// The on-screen box of a laid-out element.
struct ShapesBox {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class ScreenShapesTest : public game_test::GameDriverTest, public ::testing::WithParamInterface<ShapesFrame> {
 protected:
  ScreenShapesTest() : GameDriverTest("cat_screen_shapes") {}
  void SetUp() override {
    GameDriverTest::SetUp();
    // The frame a window of that shape draws (21:9 is letterboxed).
    const eng::FrameSize frame = eng::FrameSizeForOutput(GetParam().width, GetParam().height);
    render().SetResolution(frame.width, frame.height);
  }
  eng::RenderSystem& render() { return engine().GetSystem<eng::RenderSystem>(); }
  int Width() { return render().width(); }
  int Height() { return render().height(); }

  void Open(const char* scene) {
    ASSERT_NE(eng::LoadScene(scene), nullptr) << scene;
    for (int i = 0; i < 5; ++i) Frame();
  }
  // The box of the element of that name (or "name/child/..." path), found
  // hidden too.
  ::testing::AssertionResult BoxOf(const std::string& name, ShapesBox& box) {
    const std::string first = name.substr(0, name.find('/'));
    eng::GameObject* o = nullptr;
    for (eng::GameObject* each : eng::AllObjectsInOrder(true))
      if (!o && each->name() == first) o = each;
    if (o && first != name) o = o->transform().Find(name.substr(first.size() + 1));
    if (!o) return ::testing::AssertionFailure() << "no " << name;
    // A hidden panel is shown for its layout, up to its canvas.
    std::vector<std::pair<eng::GameObject*, bool>> shown;
    for (eng::GameObject* up = o; up; up = up->parent()) shown.push_back({up, up->activeSelf()});
    for (auto& [each, active] : shown) each->SetActive(true);
    eng::Quad q;
    const bool laidOut = engine().GetSystem<eng::UiSystem>().ScreenQuad(o, q);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) it->first->SetActive(it->second);
    if (!laidOut) return ::testing::AssertionFailure() << name << " is under no active canvas";
    box = {std::min({q[0].x, q[1].x, q[2].x, q[3].x}), std::max({q[0].x, q[1].x, q[2].x, q[3].x}),
           std::min({q[0].y, q[1].y, q[2].y, q[3].y}), std::max({q[0].y, q[1].y, q[2].y, q[3].y})};
    return ::testing::AssertionSuccess();
  }
  // The element lies within x left..right and the frame's height.
  void ExpectWithin(const std::string& name, float left, float right) {
    ShapesBox box;
    ASSERT_TRUE(BoxOf(name, box));
    constexpr float eps = 0.5f;
    EXPECT_GE(box.left, left - eps) << name << " runs off the left at " << GetParam().name;
    EXPECT_LE(box.right, right + eps) << name << " runs off the right at " << GetParam().name;
    EXPECT_GE(box.top, -eps) << name << " runs off the top at " << GetParam().name;
    EXPECT_LE(box.bottom, Height() + eps) << name << " runs off the bottom at " << GetParam().name;
  }
  void ExpectInsideTheFrame(const std::string& name) { ExpectWithin(name, 0, static_cast<float>(Width())); }
};

TEST_P(ScreenShapesTest, TheStoryPanelAndItsPortraitStayInsideTheFrame) {
  for (const char* scene : {"intro", "outro"}) {
    SCOPED_TRACE(scene);
    ASSERT_NO_FATAL_FAILURE(Open(scene));
    ExpectInsideTheFrame("dlg_character");
    ExpectInsideTheFrame("img_icon");
  }
}

TEST_P(ScreenShapesTest, TheMapsSignAndIslandsStayInsideTheFrame) {
  ASSERT_NO_FATAL_FAILURE(Open("map"));
  for (const char* name : {"menu", "isl_small_island", "isl_city", "isl_caves", "isl_forest", "isl_ufo"})
    ExpectInsideTheFrame(name);
}

TEST_P(ScreenShapesTest, TheMenusListAndCornersStayInsideTheFrame) {
  ASSERT_NO_FATAL_FAILURE(Open("menu"));
  for (const char* name : {"main_list", "btn_quit", "logo_xk", "img_title_ribbon", "dlg_slots"})
    ExpectInsideTheFrame(name);
}

// The level's HUD panels sit between the posts of the view's frame; its
// speaker panel and dialogs stay inside the frame.
TEST_P(ScreenShapesTest, TheLevelHudSitsInsideThePlayArea) {
  ASSERT_NO_FATAL_FAILURE(Open("small_island"));
  const float side = HudPlayArea::SideShare(Width(), Height(), 0.1f) * static_cast<float>(Width());
  EXPECT_GT(side, 0) << "the posts stand inside the frame";
  for (const char* name : {"pnl_player_lifebar/bar_life_back", "pnl_player_ability/img_icon",
                           "pnl_player_ability/bar_energy_back", "pnl_boss_lifebar/obj_boss_active", "pnl_coins/img_plate"})
    ExpectWithin(name, side, static_cast<float>(Width()) - side);
  for (const char* name : {"dlg_character/obj_active", "dlg_character/obj_active/img_icon", "dlg_pause", "dlg_ability"})
    ExpectInsideTheFrame(name);
  // The coin counter and the boss bar do not meet.
  ShapesBox coins, boss;
  ASSERT_TRUE(BoxOf("pnl_coins/img_plate", coins));
  ASSERT_TRUE(BoxOf("pnl_boss_lifebar/obj_boss_active/img_boss", boss));
  EXPECT_LT(coins.right, boss.left) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Frames, ScreenShapesTest, ::testing::ValuesIn(kShapesFrames),
                         [](const ::testing::TestParamInfo<ShapesFrame>& info) { return info.param.name; });

// The share of the frame left of the play area: the 4:3 view between posts
// reaching 0.1 into it, in the middle of a wider frame.
TEST(HudPlayAreaShareTest, TheViewLessItsPostsInTheMiddleOfTheFrame) {
  struct Case {
    int width, height;
    float share;
  } cases[] = {
      {1280, 720, 0.5f - 0.5f * (4.0f / 3 - 0.1f) / (16.0f / 9)},
      {1024, 768, 0.5f - 0.5f * (4.0f / 3 - 0.1f) / (4.0f / 3)},
      {1280, 1024, 0.5f - 0.5f * (1.25f - 0.1f) / 1.25f},
      {0, 720, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(HudPlayArea::SideShare(c.width, c.height, 0.1f), c.share, 1e-6f) << c.width;
}

}  // namespace
