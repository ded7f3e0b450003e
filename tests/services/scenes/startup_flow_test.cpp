// The real content scenes, run headless: start-up at the logo, the menu, and
// the development round trip to the placeholder level.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "scene_flow_fixture.h"
#include "services/scenes/logo.h"
#include "services/audio/model_audio.h"
#include "services/models/model_slots.h"

using namespace scene_flow_test;

namespace {

class StartupFlowTest : public SceneFlowTest {};

// The active scene's name each time it changes.
struct ActiveTrail {
  std::vector<std::string> names;
  void Note() {
    eng::Scene* s = eng::GetActiveScene();
    std::string now = s ? s->name() : "";
    if (names.empty() || names.back() != now) names.push_back(now);
  }
};

}  // namespace

TEST_F(StartupFlowTest, LogoReachesTheMenuThroughItsClipEvent) {
  ASSERT_NE(eng::LoadScene("logo"), nullptr);
  eng::GameObject* services = Services();
  ASSERT_NE(services, nullptr);
  Frames(60);
  // Half-way through the logo clip the menu waits, loaded and held.
  Logo* logo = eng::FindObjectOfType<Logo>();
  ASSERT_NE(logo, nullptr);
  ASSERT_NE(logo->async, nullptr);
  EXPECT_EQ(ActiveName(), "logo");
  EXPECT_FLOAT_EQ(logo->async->progress(), 0.9f);
  EXPECT_FALSE(log.Contains("Logo: LoadMenu"));

  int frames = RunUntil([] { return ActiveName() == "menu"; }, 300);
  ASSERT_GT(frames, 0) << "the logo never reached the menu";
  EXPECT_TRUE(log.Contains("Logo: LoadMenu"));
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"menu"});
  EXPECT_EQ(Services(), services) << "the logo's services object lasts";
  EXPECT_EQ(eng::CountLive<GlobalManager>(), 1);
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::menu);
  Frames(2);
  auto* audio = services->GetComponent<ModelAudio>();
  ASSERT_NE(audio, nullptr);
  eng::AudioSource* theme = audio->audTheme.get();
  ASSERT_NE(theme, nullptr);
  EXPECT_TRUE(theme->isPlaying());
  ASSERT_NE(theme->clip, nullptr);
  EXPECT_EQ(theme->clip->name(), "theme_menu");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  // The menu holds every dialog its stack looks up.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

// A fresh slot: Jump opens the slot dialog, Jump again opens slot 1, which
// has not seen the intro; a key ends the intro, which records that in the
// save and leads to the small island.
TEST_F(StartupFlowTest, AFreshSlotGoesFromTheMenuThroughTheIntroToTheSmallIsland) {
  ASSERT_NE(eng::LoadScene("logo"), nullptr);
  ASSERT_GT(RunUntil([] { return ActiveName() == "menu"; }, 300), 0);
  Frames(2);
  GlobalManager* gm = Manager();
  ActiveTrail trail;
  trail.Note();
  TapJump();
  Frames(3);
  for (LevelNames target : {LevelNames::intro, LevelNames::small_island}) {
    SCOPED_TRACE(MainConsts::ToString(target));
    if (target == LevelNames::small_island) {
      // Through the intro's eight frames: a key once each picture has faded in.
      for (int frame = 0; frame < 8; ++frame) {
        Frames(60);
        TapJump();
      }
    } else {
      TapJump();
    }
    ASSERT_GT(RunUntil([gm] { return gm->IsSwitching(); }, 10, 1.0f / 60.0f, [&] { trail.Note(); }), 0);
    ASSERT_GT(RunUntil([gm] { return !gm->IsSwitching(); }, 600, 1.0f / 60.0f, [&] { trail.Note(); }), 0);
    Frames(2);
    EXPECT_EQ(ActiveName(), MainConsts::ToString(target));
    EXPECT_EQ(gm->GetNextScene(), target);
  }
  EXPECT_EQ(trail.names, (std::vector<std::string>{"menu", "loading", "intro", "loading", "small_island"}));
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"small_island"});
  EXPECT_EQ(Input()->LayerCount(), 2) << "the bottom layer and the level's";
  EXPECT_EQ(eng::Time::timeScale(), 1.0f);
  EXPECT_TRUE(Input()->IsInputActive());
  ModelSlots* slots = ModelSlots::FindOnServices("test");
  ASSERT_NE(slots, nullptr);
  EXPECT_EQ(slots->slotIndex, 0);
  const auto flags = slots->GetSlot(0).plotDoneList;
  ASSERT_NE(flags, nullptr);
  EXPECT_EQ(*flags, std::vector<MainConsts::PlotData>{MainConsts::PlotData::intro});
  EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "the intro saved the slot";
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(StartupFlowTest, ExecutableStartsAtTheLogoAndRunsAFreshSlotToTheSmallIsland) {
  // Found from the fixtures' folder, which is absolute: __FILE__ is relative
  // to the build folder when ccache rewrites paths under its base folder.
  const auto script =
      std::filesystem::path(CAT_TEST_FIXTURES).parent_path() / "services" / "scenes" / "menu_slot_intro_run.txt";
  ASSERT_TRUE(std::filesystem::exists(script)) << script;
  const auto dataDir = SaveFile().parent_path().parent_path();
  std::string cmd = std::string(CAT_ISLANDS_EXE) + " --headless --frames 1000 --data-dir " + dataDir.string() +
                    " --script " + script.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;

  // The milestones, in this order.
  size_t at = 0;
  for (const char* line : {"Logo: LoadMenu", "switching from 'menu' to 'intro'", "Loading: loading 'intro'",
                           "the switch to 'intro' is done", "switching from 'intro' to 'small_island'",
                           "Loading: loading 'small_island'", "the switch to 'small_island' is done"}) {
    size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << out;
    at = found;
  }
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "the save went to --data-dir";
}
