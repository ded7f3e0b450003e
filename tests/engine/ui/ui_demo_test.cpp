// The ui_demo scene: it loads, draws its parts and its button reacts.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/debug_click_logger.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class UiDemoTest : public test::EngineTest {};

TEST_F(UiDemoTest, ClickingTheButtonLogsAndTogglesItsLabel) {
  UiSystem& ui = engine().GetSystem<UiSystem>();
  ASSERT_TRUE(LoadScene("ui_demo"));
  // Gives the loaded scene two frames before anything is measured or clicked.
  Frames(2);
  GameObject* button = Find("Button");
  ASSERT_NE(button, nullptr);
  Quad q;
  ASSERT_TRUE(ui.ScreenQuad(button, q));
  // Corners 0 and 2 are opposite, so their mean is the button's centre, already in the screen
  // space that SimulateClick takes.
  Vec2 centre = (q[0] + q[2]) * 0.5f;
  Text* label = Find("Label")->GetComponent<Text>();
  std::string before = label->text;

  ui.SimulateClick(centre);
  EXPECT_TRUE(log.Contains("button clicked: Button"));
  EXPECT_NE(label->text, before);
  ui.SimulateClick(centre);
  // The second click has to bring the first text back, while the logger keeps counting.
  EXPECT_EQ(label->text, before);
  EXPECT_EQ(button->GetComponent<DebugClickLogger>()->clicks(), 2);
}

}  // namespace
}  // namespace eng
