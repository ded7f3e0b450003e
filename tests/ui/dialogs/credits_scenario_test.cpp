// The shipped credits, headless on the real content: opened from the menu as
// the settings row opens them, they loop with every frame inside the screen
// at 16:9 and 5:4 and close on "Fire"; opened over the pause dialog in
// small_island they scroll and advance while time stands still; after the
// outro they run once and lead to the map.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"
#include "services/audio/model_audio.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "support/game_driver.h"
#include "ui/cutscenes/outro_controller.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/dlg_credits.h"
#include "ui/dialogs/dlg_pause.h"
#include "ui/dialogs/queue_dialog_controller.h"

namespace {

// A frame lasts about 5 s; a bound of a little over one.
constexpr int kFrameBound = 330;

// Scenes come from the shipped content, so the helpers look objects up by name and read the live
// components, not copies of them.
class CreditsScenarioTest : public game_test::GameDriverTest {
 protected:
  CreditsScenarioTest() : GameDriverTest("cat_credits_scenario") {}
  void TearDown() override {
    GameDriverTest::TearDown();
    // The screen size is set on the platform, not on a member of this test, so it is put back here
    // and does not carry over into the next test.
    eng::Platform::ResetScreen();
  }

  // An ASSERT leaves just the function it stands in. Callers therefore wrap Start in
  // ASSERT_NO_FATAL_FAILURE; without that, a test would run on after a failed load and dereference
  // the null that Credits() returns.
  void Start(const char* scene) {
    ASSERT_NE(eng::LoadScene(scene), nullptr);
    Frame();
    ASSERT_NE(Credits(), nullptr) << scene << " holds the credits";
  }
  static DlgCredits* Credits() {
    eng::GameObject* o = eng::Find(ObjectNames::kDlgCredits);
    return o ? o->GetComponent<DlgCredits>() : nullptr;
  }
  // There is no null check, so this may be called only once a scene with the dialog stack is
  // loaded.
  static QueueDialogController* Stack() {
    return eng::Find(ObjectNames::kDialogStack)->GetComponent<QueueDialogController>();
  }
  static bool Shown() { return Credits()->ownActive->activeInHierarchy(); }
  static int Layers() { return Service<ModelInput>()->LayerCount(); }
  static float FastLayerX() { return Credits()->trMove->anchoredPosition.x; }
  // The bound counts anew with each call and covers one frame change: 5 s are about 300 ticks, and
  // 330 leaves a tenth to spare. Wait for the indices in order; a wait that spans two changes
  // would run out.
  bool UntilFrame(int index) {
    return FramesUntil([&] { return Credits()->curFrameIndex == index; }, kFrameBound);
  }
  // Every part of the shown frame lies inside the screen of w x h pixels.
  void ExpectFrameOnScreen(int index, int w, int h) {
    const eng::GameObject& frame = *Credits()->objFrameList[static_cast<size_t>(index)];
    auto& ui = engine().GetSystem<eng::UiSystem>();
    for (const auto& part : frame.children()) {
      // Two opposite corners are enough for an upright rectangle. The checks take q[0] as the left
      // end with the larger y and q[2] as the right end with the smaller y, so y grows upwards
      // from 0 to h.
      eng::Quad q;
      ASSERT_TRUE(ui.ScreenQuad(part.get(), q)) << part->name();
      EXPECT_GE(q[0].x, 0) << "frame " << index << " " << part->name();
      EXPECT_LE(q[2].x, w) << "frame " << index << " " << part->name();
      EXPECT_GE(q[2].y, 0) << "frame " << index << " " << part->name();
      EXPECT_LE(q[0].y, h) << "frame " << index << " " << part->name();
    }
  }
};

struct CreditsScreen {
  const char* name;
  int width, height;
};

void PrintTo(const CreditsScreen& s, std::ostream* os) { *os << s.name; }

class CreditsFromTheMenu : public CreditsScenarioTest, public ::testing::WithParamInterface<CreditsScreen> {};

TEST_P(CreditsFromTheMenu, LoopWithEveryFrameOnScreenAndCloseOnFire) {
  const CreditsScreen& screen = GetParam();
  // Platform and renderer get the same size, and both before the scene loads, so the credits open
  // at the size ExpectFrameOnScreen measures against.
  eng::Platform::SetScreen(screen.width, screen.height, 96);
  engine().GetSystem<eng::RenderSystem>().SetResolution(screen.width, screen.height);
  ASSERT_NO_FATAL_FAILURE(Start("menu"));
  const int layers = Layers();
  const int frames = static_cast<int>(Credits()->objFrameList.size());
  // With a single frame the wait for frame 0 after the loop would succeed at once and prove
  // nothing about starting again.
  ASSERT_GE(frames, 2) << "the credits texts fill more than one frame";

  Stack()->ShowDlgCredits(false);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Stack()->Stack().empty()) << "the credits are not stacked";
  EXPECT_EQ(Layers(), layers + 1);
  for (int index = 0; index < frames; ++index) {
    ASSERT_TRUE(UntilFrame(index));
    // Sixty ticks are about one second, well inside the 5 s of a frame, so the same index is still
    // shown when its parts are measured.
    for (int i = 0; i < 60; ++i) Frame();
    ExpectFrameOnScreen(index, screen.width, screen.height);
  }
  ASSERT_TRUE(UntilFrame(0)) << "closable credits start again";
  EXPECT_TRUE(Shown());

  Tap("Fire");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Layers(), layers);
  auto* audio = Service<ModelAudio>();
  EXPECT_TRUE(audio->audTheme->isPlaying()) << "the menu theme is back";
  EXPECT_FALSE(audio->audSubTheme->isPlaying());
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(Screens, CreditsFromTheMenu,
                         ::testing::Values(CreditsScreen{"Wide", 1280, 720}, CreditsScreen{"FiveByFour", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsScenarioTest, OverThePausedSmallIslandTheyScrollAndAdvanceWhileTimeStandsStill) {
  ASSERT_NO_FATAL_FAILURE(Start("small_island"));
  for (int i = 0; i < 30; ++i) Frame();
  Stack()->ShowDlgPause();
  Frame();
  ASSERT_EQ(eng::Time::timeScale(), 0);
  // Counted with the pause dialog already open, so coming back to this number means that the
  // credits removed their own layer and left that of the pause dialog.
  const int layers = Layers();

  Stack()->ShowDlgCredits(false);
  const float startX = FastLayerX();
  for (int i = 0; i < 60; ++i) Frame();
  // Sixty ticks move the layer 20 units to the left, a third of a unit per tick; the tolerance of
  // 0.5 allows for about one tick more or less.
  EXPECT_NEAR(FastLayerX(), startX - 20, 0.5f) << "20 units in a second of wall clock";
  EXPECT_TRUE(UntilFrame(1)) << "the frames advance at time scale 0";
  EXPECT_EQ(eng::Time::timeScale(), 0);

  Tap("Fire");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Layers(), layers) << "the pause dialog's layer is on top again";
  EXPECT_TRUE(eng::Find(ObjectNames::kDlgPause)->GetComponent<DlgPause>()->ownDlg->ownActive->activeSelf());
  EXPECT_EQ(eng::Time::timeScale(), 0) << "the level stays paused";
  EXPECT_FALSE(Service<ModelAudio>()->audTheme->isPlaying()) << "the pause dialog resumes the theme, not the credits";
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

TEST_F(CreditsScenarioTest, AfterTheOutroTheyRunOnceAndLeadToTheMap) {
  ASSERT_NO_FATAL_FAILURE(Start("outro"));
  auto* outro = eng::Find("frames")->GetComponent<OutroController>();
  ASSERT_NE(outro, nullptr);
  const int frames = static_cast<int>(Credits()->objFrameList.size());
  outro->EndCatScene();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Credits()->isDontClose);
  Tap("Fire");
  EXPECT_TRUE(Shown()) << "they cannot be closed";
  // Frame 0 is already showing, so the waits begin at 1 and end on the last frame, where the scene
  // must not have changed yet.
  for (int index = 1; index < frames; ++index) ASSERT_TRUE(UntilFrame(index));
  EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::outro) << "still in the outro on the last frame";

  // The last frame still has to run its time, hence the same bound as for a frame change.
  ASSERT_TRUE(FramesUntil([] { return Manager()->GetNextScene() == MainConsts::LevelNames::map; }, kFrameBound));
  EXPECT_EQ(Layers(), 1) << "the credits' layer went with every other above the bottom one";
  // The next scene is named before the switch is over, so obj_map may be looked up only after this
  // wait.
  ASSERT_TRUE(WaitForSwitch(600));
  EXPECT_NE(eng::Find("obj_map"), nullptr);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

}  // namespace
