// The credits on the shipped dlg_credits template in a bare scene of the
// test's own: frames built from the text table, both modes with their
// handler layer and music, the wall-clock scroll under an injected clock,
// frames advancing while time stands still, and the scene limits.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "services/audio/model_audio.h"
#include "services/common/content_table.h"
#include "services/common/main_consts.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "services/texts/strings_manager.h"
#include "support/game_driver.h"
#include "ui/dialogs/dlg_credits.h"
#include "support/services_object.h"

namespace {

// Returns one row of the text table as JSON. The texts are pasted in unescaped, so they must hold
// no quotes or backslashes. The Russian text is the only one that can differ, which gives the
// language test two distinct versions; left empty, it repeats the English one.
std::string CreditsEntry(const std::string& id, const std::string& en, const std::string& ru = "") {
  const std::string other = ru.empty() ? en : ru;
  return R"({"id": ")" + id + R"(", "ruText": ")" + other + R"(", "enText": ")" + en + R"(", "znText": ")" + en +
         R"(", "frText": ")" + en + R"(", "itText": ")" + en + R"(", "deText": ")" + en + R"(", "spText": ")" + en +
         R"(", "jpText": ")" + en + R"("})";
}

// Three rows under "qj" and one under "jx": two frames.
std::string TwoFrameTable() {
  // The start step picks up the four "int_credits_" rows. The "credits_t_" rows are in the table
  // too but join no frame until a test passes their ids to GenerateRaws, so they do not disturb
  // the two start frames.
  return CreditsEntry("int_credits_qj_c_01", "[Title]Team") + "," + CreditsEntry("int_credits_qj_c_02", "Ann") + "," +
         CreditsEntry("int_credits_qj_c_03", "Bob") + "," + CreditsEntry("int_credits_jx_c_01", "Music") + "," +
         CreditsEntry("credits_t_double", "[Title]Big[Title] cast") + "," + CreditsEntry("credits_t_plain", "Plain") +
         "," + CreditsEntry("credits_t_lang", "[Title]Crew", "Команда") + "," +
         CreditsEntry("credits_t_lang2", "Ann", "[Title]Анна");
}

// The parts of the scene a test may change before Load turns them into JSON; the defaults give a
// menu scene with two frames.
struct CreditsScene {
  std::string runningScene = "menu";
  std::string table = TwoFrameTable();
  // Puts "IntefaceLevelSettings" on the canvas, which adapts the scaler to the screen's shape; the
  // background's size depends on it.
  bool screenFit = true;
  // Scene-set overrides of the DlgCredits component, as JSON members.
  std::string dialogPatch;
};

// Shared by all credits tests: Load builds the scene and runs the start step, and the small
// readers below look the dialog up afresh on each call, so they work only after Load.
class CreditsTest : public game_test::GameDriverTest {
 protected:
  CreditsTest() : GameDriverTest("cat_credits") {}
  // The texts and the screen are set through static calls and outlive the test object. Without
  // this clean-up the next test would start with this one's table or window size.
  void TearDown() override {
    GameDriverTest::TearDown();
    ContentTable::ClearRegisteredTexts();
    eng::Platform::ResetScreen();
  }

  // Contains a fatal assertion, which leaves only this function. Callers therefore wrap it in
  // ASSERT_NO_FATAL_FAILURE, or they would go on with a null scene.
  void Load(const CreditsScene& scene = {}) {
    // The table has to be registered before the scene loads, because the start step builds the
    // frames from it.
    ContentTable::RegisterText("texts", "credits_test_texts", R"({"allTexts": [)" + scene.table + "]}");
    const std::string services = services_object::ServicesObjectJson("credits_test_texts");
    // The fragment carries its own leading comma and is empty when unused, so the component list
    // stays valid JSON either way. The patch below works the same way.
    const std::string fit = scene.screenFit ? R"(, {"type": "IntefaceLevelSettings", "canvasScaler": {"ref": "canvas"}})" : "";
    const std::string patch =
        scene.dialogPatch.empty() ? "" : R"(, "components": [{"type": "DlgCredits", )" + scene.dialogPatch + "}]";
    const std::string canvas = R"({"name": "canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "matchWidthOrHeight": 0.5})" + fit + R"(],
      "children": [{"template": "dlg_credits")" + patch + "}]}";
    eng::SceneLoader::RegisterSceneText(scene.runningScene, R"({"objects": [)" + services + ", " + canvas + "]}");
    ASSERT_NE(eng::LoadScene(scene.runningScene), nullptr);
    // The scene is loaded directly, so the manager is told its name by hand, before the first
    // frame runs the start steps. The parse result is used unchecked: runningScene must be the
    // name of a LevelNames value, such as "small_island".
    Manager()->nextScene = *MainConsts::TryParse<MainConsts::LevelNames>(scene.runningScene);
    Frame();
    // A fixed language keeps the expected texts independent of the default one.
    Service<StringsManager>()->ChangeLang("en", false);
    // The menu theme plays in level scenes as well, so that Show has a theme to pause and
    // ThemePlaying can tell the difference.
    Service<ModelAudio>()->ThemePlay(MainConsts::LevelNames::menu);
  }

  DlgCredits* Credits() const { return eng::Find("dlg_credits")->GetComponent<DlgCredits>(); }
  int Layers() const { return Service<ModelInput>()->LayerCount(); }
  // Looks at the inner object that opening switches on; the dialog object itself can be found by
  // name while the credits are closed.
  bool Shown() const { return Credits()->ownActive->activeSelf(); }
  static bool ThemePlaying() { return Service<ModelAudio>()->audTheme->isPlaying(); }
  // Folds "stopped" and "no clip" into "-", so a single comparison covers both whether and what
  // the second source plays.
  static std::string SubTheme() {
    eng::AudioSource* sub = Service<ModelAudio>()->audSubTheme.get();
    return sub->isPlaying() && sub->clip ? sub->clip->name() : "-";
  }
  // The names of a frame's children with "(Clone)" dropped.
  static std::vector<std::string> Parts(const eng::GameObject& frame) {
    std::vector<std::string> names;
    for (const auto& child : frame.children()) {
      std::string name = child->name();
      // Everything from the suffix on is cut; a name without it is kept whole.
      if (const size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
      names.push_back(name);
    }
    return names;
  }
  // Frames until the frame index reaches index; false when it did not
  // within the bound (a little over two frame animations).
  bool UntilFrame(int index) {
    // 660 frames of 1/60 s are 11 s, and two credits frames of about 5 s take about 10 s.
    return FramesUntil([&] { return Credits()->curFrameIndex == index; }, 660);
  }
};

// --- Building the frames -------------------------------------------------------------

struct BuildCase {
  const char* name;
  // Each pair is one GenerateRaws call, in this order.
  std::vector<std::pair<int, std::string>> lists;  // id count, logo id
  std::vector<std::vector<std::string>> frames;    // each frame's logo then its row count as text
};

// GoogleTest finds this by its name and uses it to print the parameter; without it the struct
// would be shown as raw bytes.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class CreditsBuild : public CreditsTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(CreditsBuild, ListsStartFreshFramesOfAtMostEightRowsUnderTheirLogo) {
  ASSERT_NO_FATAL_FAILURE(Load());
  DlgCredits* credits = Credits();
  // The frames of the start step are skipped, so only those made by this test are compared.
  const size_t before = credits->objFrameList.size();
  // The number runs on across the lists, so no id repeats: lists of 3 and 17 use 0 to 2 and 3 to
  // 19. None of these ids is in the table.
  int id = 0;
  for (const auto& [count, logo] : GetParam().lists) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back("credits_b_" + std::to_string(id++));
    credits->GenerateRaws(ids, logo);
  }
  std::vector<std::vector<std::string>> frames;
  for (size_t f = before; f < credits->objFrameList.size(); ++f) {
    const std::vector<std::string> parts = Parts(*credits->objFrameList[f]);
    ASSERT_FALSE(parts.empty());
    // Part 0 is the logo, so the rows start at 1.
    for (size_t r = 1; r < parts.size(); ++r) EXPECT_EQ(parts[r], "credits_name") << "an id without a text is a name";
    EXPECT_FALSE(credits->objFrameList[f]->activeSelf()) << "frames wait hidden";
    // A full frame has 9 parts, the logo and 8 rows, and is noted as "8".
    frames.push_back({parts[0], std::to_string(parts.size() - 1)});
  }
  EXPECT_EQ(frames, GetParam().frames);
  EXPECT_EQ(credits->rowList.size() - 4, static_cast<size_t>(id)) << "one row record per id (4 from the start step)";
}

// Seventeen ids split into 8, 8 and 1, and the frame begun by the seventeenth takes a logo of its
// own, while the ninth of nine keeps the list's logo. In the last case the jx list gets that
// special logo at its own seventeenth id; a counter shared with the three qj ids before it would
// reach 17 at the fourteenth. "QJ" shows that logo ids are matched by case.
INSTANTIATE_TEST_SUITE_P(
    Lists, CreditsBuild,
    ::testing::Values(
        BuildCase{"SeventeenIds", {{17, "qj"}},
                  {{"credits_logo_qj", "8"}, {"credits_logo_qj", "8"}, {"credits_logo_17", "1"}}},
        BuildCase{"EightIds", {{8, "jx"}}, {{"credits_logo_jx", "8"}}},
        BuildCase{"NineIds", {{9, "zw"}}, {{"credits_logo_zw", "8"}, {"credits_logo_zw", "1"}}},
        BuildCase{"NoIds", {{0, "qj"}}, {}},
        BuildCase{"NoLogoId", {{2, ""}}, {{"credits_logo_empty", "2"}}},
        BuildCase{"UnknownLogoId", {{2, "QJ"}}, {{"credits_logo_empty", "2"}}},
        BuildCase{"EachListCountsItsOwnIndex",
                  {{3, "qj"}, {17, "jx"}},
                  {{"credits_logo_qj", "3"}, {"credits_logo_jx", "8"}, {"credits_logo_jx", "8"}, {"credits_logo_17", "1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsTest, TheStartStepBuildsTheFourListsAndTitlesLoseEveryTitleMark) {
  ASSERT_NO_FATAL_FAILURE(Load());
  DlgCredits* credits = Credits();
  // Lists that find no rows in the table add no frame, which leaves one for "qj" and one for "jx".
  ASSERT_EQ(credits->objFrameList.size(), 2u);
  EXPECT_EQ(Parts(*credits->objFrameList[0]),
            (std::vector<std::string>{"credits_logo_qj", "credits_title", "credits_name", "credits_name"}));
  EXPECT_EQ(Parts(*credits->objFrameList[1]), (std::vector<std::string>{"credits_logo_jx", "credits_name"}));
  EXPECT_EQ(credits->rowList[0].textObj->text, "Team");

  // The first text carries the mark at its start and again in the middle: it becomes a title and
  // loses both.
  credits->GenerateRaws({"credits_t_double", "credits_t_plain"}, "qj");
  EXPECT_EQ(Parts(*credits->objFrameList.back()),
            (std::vector<std::string>{"credits_logo_qj", "credits_title", "credits_name"}));
  // The start step made records 0 to 3, so the two new rows are 4 and 5.
  EXPECT_EQ(credits->rowList[4].textObj->text, "Big cast");
  EXPECT_EQ(credits->rowList[5].textObj->text, "Plain");
  // Building frames does not open the dialog.
  EXPECT_FALSE(Shown());
}

TEST_F(CreditsTest, ALanguageChangeReplacesTheTextsAndKeepsTheTemplates) {
  ASSERT_NO_FATAL_FAILURE(Load());
  DlgCredits* credits = Credits();
  // One text is marked as a title in English only, the other in Russian only, so a choice made
  // again after the switch would swap both templates.
  credits->GenerateRaws({"credits_t_lang", "credits_t_lang2"}, "qj");
  const auto& frame = *credits->objFrameList.back();
  const std::vector<std::string> parts{"credits_logo_qj", "credits_title", "credits_name"};
  ASSERT_EQ(Parts(frame), parts);
  Service<StringsManager>()->ChangeLang("ru", false);
  EXPECT_EQ(credits->rowList[4].textObj->text, "Команда");
  // The mark is removed from the Russian text although the row stays a name.
  EXPECT_EQ(credits->rowList[5].textObj->text, "Анна");
  EXPECT_EQ(Parts(frame), parts) << "the title or name choice is made once";
}

// --- The two modes -------------------------------------------------------------------

struct ModeCase {
  const char* name;
  std::string runningScene;
  bool themeBackAfterFire;  // the paused theme resumes only in the menu
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class CreditsClosable : public CreditsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CreditsClosable, LoopsThroughTheFramesUntilFireHidesThem) {
  CreditsScene scene;
  scene.runningScene = GetParam().runningScene;
  ASSERT_NO_FATAL_FAILURE(Load(scene));
  // Layers are compared with the count before opening, so the tests do not depend on how many the
  // services already hold.
  const int layers = Layers();
  // False selects the closable mode, which loops and therefore gets no end action here.
  Credits()->Show(false, nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Layers(), layers + 1);
  EXPECT_FALSE(ThemePlaying());
  // The menu theme pauses and the map theme plays on the second source in its place.
  EXPECT_EQ(SubTheme(), "theme_map");
  EXPECT_TRUE(Credits()->objFrameList[0]->activeSelf());

  ASSERT_TRUE(UntilFrame(1));
  EXPECT_FALSE(Credits()->objFrameList[0]->activeSelf());
  EXPECT_TRUE(Credits()->objFrameList[1]->activeSelf());
  ASSERT_TRUE(UntilFrame(0)) << "the last frame leads back to the first";
  // Reaching the second frame once more shows that the loop goes on after its first wrap.
  ASSERT_TRUE(UntilFrame(1));
  EXPECT_TRUE(Shown());

  // One press undoes all that Show did: the dialog hides, its layer goes and the map theme stops.
  // The paused theme comes back in the menu case only.
  Tap("Fire");
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Credits()->isActive);
  EXPECT_EQ(Layers(), layers);
  EXPECT_EQ(SubTheme(), "-");
  EXPECT_EQ(ThemePlaying(), GetParam().themeBackAfterFire);
  Frame();
  Tap("Fire");  // the layer is gone: a second Fire reaches nothing of the credits
  EXPECT_EQ(Layers(), layers);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CreditsClosable,
                         ::testing::Values(ModeCase{"Menu", "menu", true}, ModeCase{"Level", "small_island", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the same cases as the closable mode, but here the flag tells whether "Fire" resumes the
// theme while the credits stay open.
class CreditsRunOnce : public CreditsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CreditsRunOnce, ShowsEveryFrameOnceIgnoresFireAndRunsTheEndActionOnce) {
  CreditsScene scene;
  scene.runningScene = GetParam().runningScene;
  ASSERT_NO_FATAL_FAILURE(Load(scene));
  const int layers = Layers();
  int ends = 0;
  // True selects the run-once mode: the action runs after the last frame instead of a return to
  // the first.
  Credits()->Show(true, [&] { ++ends; });
  Frame();
  Tap("Fire");
  EXPECT_TRUE(Shown()) << "run-once credits cannot be closed";
  EXPECT_TRUE(Credits()->isActive);
  // "Fire" left the handler layer in place as well.
  EXPECT_EQ(Layers(), layers + 1);
  EXPECT_EQ(ThemePlaying(), GetParam().themeBackAfterFire) << "Fire only resumes the menu theme";

  ASSERT_TRUE(UntilFrame(1));
  EXPECT_EQ(ends, 0);
  // 330 frames are 5.5 s, enough for the second frame's 5 s or so.
  ASSERT_TRUE(FramesUntil([&] { return ends > 0; }, 330));
  // Another 11 s would be time for both frames to pass again, so a hidden loop would raise ends to
  // 2.
  for (int i = 0; i < 660; ++i) Frame();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Credits()->isActive) << "scrolling stops";
  EXPECT_TRUE(Shown()) << "the ended dialog stays until the scene changes";
  EXPECT_FALSE(Credits()->objFrameList[0]->activeSelf());
  EXPECT_FALSE(Credits()->objFrameList[1]->activeSelf());
  // The layer is held after the end, since the dialog itself stays open.
  EXPECT_EQ(Layers(), layers + 1);
  // Themes share one music stream: the menu theme that Fire resumed holds the
  // map theme silent in its place; in a level the map theme keeps playing.
  EXPECT_EQ(SubTheme(), GetParam().themeBackAfterFire ? "-" : "theme_map");
  EXPECT_EQ(ThemePlaying(), GetParam().themeBackAfterFire);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CreditsRunOnce,
                         ::testing::Values(ModeCase{"Menu", "menu", true}, ModeCase{"Level", "small_island", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsTest, FramesAdvanceOnTheUnscaledClockWhileTimeStandsStill) {
  ASSERT_NO_FATAL_FAILURE(Load());
  // With the scale at 0 a frame animation on scaled time would stand at its beginning for good.
  eng::Time::setTimeScale(0);
  Credits()->Show(false, nullptr);
  for (int i = 0; i < 270; ++i) Frame();  // 4.5 s
  EXPECT_EQ(Credits()->curFrameIndex, 0);
  EXPECT_GT(Credits()->objFrameParent->GetComponent<eng::CanvasGroup>()->alpha, 0.5f) << "the frame is faded in";
  // Together with the 270 frames above this bounds the change to between 4.5 and 5.5 s.
  EXPECT_TRUE(FramesUntil([&] { return Credits()->curFrameIndex == 1; }, 60)) << "a frame lasts about 5 s";
}

// --- Scrolling on the wall clock -----------------------------------------------------

class CreditsScroll : public CreditsTest, public ::testing::WithParamInterface<float> {
 protected:
  // The clock is replaced before Load, so the dialog reads no real time and each position can be
  // worked out exactly. The function reads the member on each call, which lets Step move time
  // between frames.
  void SetUp() override {
    CreditsTest::SetUp();
    engine().SetWallClock([this] { return clockMs; });
  }
  // Moves the clock by ms and runs a frame.
  void Step(double ms) {
    // The clock moves before the frame runs, so that frame sees the whole step as elapsed. A
    // negative value turns the clock back.
    clockMs += ms;
    Frame();
  }
  // Both layers' x, within float rounding.
  void ExpectAt(float fast, float slow, const char* what) const {
    EXPECT_NEAR(Credits()->trMove->anchoredPosition.x, fast, 0.01f) << what;
    EXPECT_NEAR(Credits()->trMove2->anchoredPosition.x, slow, 0.01f) << what;
  }
  // Starts well above zero, so the step back by 500 ms below still leaves a positive time (1100 to
  // 600).
  double clockMs = 1000;
};

TEST_P(CreditsScroll, LayersMoveByElapsedWallClockAndJumpBackPastTheirWidth) {
  ASSERT_NO_FATAL_FAILURE(Load());
  // The same positions are expected at scale 1 and at scale 0, which proves that scrolling ignores
  // the time scale.
  eng::Time::setTimeScale(GetParam());
  Credits()->Show(false, nullptr);
  const float width = Credits()->trMove->sizeDelta.x;
  ASSERT_EQ(Credits()->trMove2->sizeDelta.x, width) << "the cases below assume equal widths";

  Step(100);
  ExpectAt(-2, -1, "0.02 and 0.01 units per ms");
  // The clock goes from 1100 to 600.
  Step(-500);
  ExpectAt(-2, -1, "a clock stepping back moves nothing");
  // 600 to 700 counts as 100 ms. If 1100 were still the base, nothing would move until the clock
  // had passed it.
  Step(100);
  ExpectAt(-4, -2, "the next step counts from where the clock stepped back to");
  // 200 ms have counted so far, 4 units for the fast layer. The rest of its width divided by 0.02
  // brings it to exactly one width: for 1280 units that is 63800 ms more.
  Step(width / 0.02 - 200);
  ExpectAt(-width, -width / 2, "exactly one width away is still in place");
  // 50 ms would take the fast layer 1 unit past its width, so it restarts; the slow one just moves
  // on by 0.5.
  Step(50);
  ExpectAt(0, -width / 2 - 0.5f, "past its width a layer starts again at zero");
  // This is ten widths for the slow layer and twenty for the fast one. The slow layer tells the
  // two rules apart: it began half a width in, so keeping the remainder would leave it there and
  // not at zero.
  Step(10 * width / 0.01);
  ExpectAt(0, 0, "a long stall sends both back to zero, not by the remainder");

  Tap("Fire");
  // Open credits would have moved 20 and 10 units in this second.
  Step(1000);
  ExpectAt(0, 0, "hidden credits do not scroll");
}

INSTANTIATE_TEST_SUITE_P(TimeScales, CreditsScroll, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param > 0 ? "Running" : "Stopped"; });

// --- Scene limits --------------------------------------------------------------------

TEST_F(CreditsTest, WithoutCreditsIdsClosableOpensNothingAndRunOnceEndsAtOnce) {
  CreditsScene scene;
  // The table holds a row, but none with a credits id, so the start step builds no frame.
  scene.table = CreditsEntry("int_other", "Other");
  ASSERT_NO_FATAL_FAILURE(Load(scene));
  const int layers = Layers();
  ASSERT_TRUE(Credits()->objFrameList.empty());
  // Show gives up before it takes a layer or touches the music, so there is nothing to undo.
  Credits()->Show(false, nullptr);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Layers(), layers);
  EXPECT_EQ(SubTheme(), "-");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "DlgCredits: Show with no credits ids; nothing opens"));

  int ends = 0;
  Credits()->Show(true, [&] { ++ends; });
  // The action runs inside Show, before any frame, so a caller that waits for the end is not left
  // hanging.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Layers(), layers);
  Frame();
  EXPECT_EQ(ends, 1);
}

TEST_F(CreditsTest, AFrameParentWithoutItsAnimatorEndsRunOnceAtOnceAndHoldsClosableOnItsFirstFrame) {
  CreditsScene scene;
  // Points the frame parent at an object without the animation parts, so no animation event can
  // move the credits on.
  scene.dialogPatch = R"("objFrameParent": {"ref": "canvas/dlg_credits/obj_active/obj_back"})";
  ASSERT_NO_FATAL_FAILURE(Load(scene));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "lacks its Animator or AnimationEvents"));
  int ends = 0;
  Credits()->Show(true, [&] { ++ends; });
  // Without an animation the end would not come, so run-once finishes within Show and does not
  // open.
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Shown());

  const int layers = Layers();
  Credits()->Show(false, nullptr);
  // 400 frames are about 6.7 s, more than one frame's 5 s, and the index still stays at 0.
  for (int i = 0; i < 400; ++i) Frame();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Credits()->curFrameIndex, 0);
  // Closing does not depend on the animation, so the player can still leave.
  Tap("Fire");
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Layers(), layers);
}

struct BackCase {
  const char* name;
  // The screen in pixels; the expected size below is in canvas units.
  int width, height;
  bool screenFit;
  eng::Vec2 size;  // the background's size delta
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }

class CreditsBackground : public CreditsTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(CreditsBackground, CoversTheScreenInTheCanvasUnitsOfTheScreenFit) {
  const BackCase& c = GetParam();
  // Both the platform's screen and the render resolution are set before Load, as the start step
  // already sizes the background.
  eng::Platform::SetScreen(c.width, c.height, 96);
  engine().GetSystem<eng::RenderSystem>().SetResolution(c.width, c.height);
  CreditsScene scene;
  scene.screenFit = c.screenFit;
  ASSERT_NO_FATAL_FAILURE(Load(scene));
  const eng::Vec2 size = Credits()->trObjBack->sizeDelta;
  EXPECT_NEAR(size.x, c.size.x, 0.5f);
  EXPECT_NEAR(size.y, c.size.y, 0.5f);
  // The comparison works both ways: the warning must be there without the screen fit and absent
  // with it.
  EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "no IntefaceLevelSettings in the scene"), !c.screenFit);
}

// 1920x1080 is 1.5 times the 1280x720 reference, so 1280x720 units fill it. 1280x1024 has a ratio
// of 1.25, below 4/3: scaled by width the factor is 1, which gives 1280x1024 units. Without the
// screen fit the background has the reference size on the same screen.
INSTANTIATE_TEST_SUITE_P(
    Screens, CreditsBackground,
    ::testing::Values(BackCase{"Wide", 1920, 1080, true, {1280, 720}},
                      // Narrower than 4/3 the screen fit scales by width (its start step runs first).
                      BackCase{"FiveByFour", 1280, 1024, true, {1280, 1024}},
                      BackCase{"NoScreenFit", 1280, 1024, false, {1280, 720}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreditsTest, ShowSizesTheBackgroundAgainForAWindowReshapedSinceTheStart) {
  ASSERT_NO_FATAL_FAILURE(Load());  // 1280x720: the screen fit keeps the match at 0.5
  // The window changes after the start step, so the size computed there, 1280x720 units, is out of
  // date until Show computes it again.
  eng::Platform::SetScreen(1280, 1024, 96);
  engine().GetSystem<eng::RenderSystem>().SetResolution(1280, 1024);
  Credits()->Show(false, nullptr);
  // The canvas now scales by sqrt(1 * 1024 / 720): 1073.3 x 858.6 units fill the screen.
  const eng::Vec2 size = Credits()->trObjBack->sizeDelta;
  // The factor is about 1.1926: 1280 / 1.1926 = 1073.3, and 1024 / 1.1926 = 858.6 for the height.
  EXPECT_NEAR(size.x, 1073.3f, 0.5f);
  EXPECT_NEAR(size.y, 858.6f, 0.5f);
}

}  // namespace
