// The frame cut scenes on the game's frame-change animation: keys ignored
// during a change, a key while a phrase types goes on, the ending runs once,
// the intro's next scene and its flag, the outro's music and its ending.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "services/audio/model_audio.h"
#include "services/common/object_names.h"
#include "services/save/json_parser.h"
#include "speaker_fixture.h"
#include "ui/cutscenes/intro_controller.h"
#include "ui/cutscenes/outro_controller.h"

namespace speaker_test {
namespace {

// Builds a cut scene in memory, drives it with injected keys and reads the outcome from the
// controller, the speaker, the theme source and the save file. The usual round is LoadCutScene,
// then AwaitFrameEnd and PressAnyKey once per frame, since a key counts only while inputActive is
// set.
class FrameCutSceneTest : public SpeakerTest {
 protected:
  // A cut scene of frameCount frames on the game's frame animation: frame k
  // shows Picture(k) and types "dlg_t_k" with the icon Icon(k).
  void LoadCutScene(const std::string& scene, const std::string& controller, int frameCount) {
    // Frames and phrases share k: frame 2 gets "dlg_t_2", valya_big and icon_lang. Neighbouring
    // frames differ in icon and picture, so one that failed to change is noticed.
    std::string phrases, frames;
    for (int k = 1; k <= frameCount; ++k) {
      phrases += (k > 1 ? "," : "") + PhraseEntry("dlg_t_" + std::to_string(k), "Phrase " + std::to_string(k) + " goes on");
      frames += std::string(k > 1 ? "," : "") + R"({"iconId": ")" + Icon(k) + R"(", "sprFrame": ")" + Picture(k) + R"("})";
    }
    // The refs are paths from the canvas down, so renaming an object here or in the speaker panel
    // means changing its path as well.
    const std::string frameObject = R"({"name": "frames", "components": [{"type": "RectTransform"},
        {"type": "LevelDirectStart"}, {"type": "Animator", "controller": "frame_change"},
        {"type": ")" + controller + R"(", "animatorFrames": {"ref": "canvas/frames"},
         "imgFrame": {"ref": "canvas/frames/img_frame"}, "dlgCharacter": {"ref": "canvas/dlg_character"},
         "textID": "t", "allFrames": [)" + frames + R"(]}],
      "children": [{"name": "img_frame", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "fade", "components": [{"type": "RectTransform"}, {"type": "Image", "color": "#00000000"}]}]})";
    LoadScene(scene, phrases, frameObject);
    Speaker()->stringsManager->ChangeLang("en", false);
  }
  static std::string Icon(int k) { return k % 2 ? "player_big" : "valya_big"; }
  static std::string Picture(int k) { return k % 2 ? "icon_save" : "icon_lang"; }

  // Asking for the base class lets the same helpers serve IntroController and OutroController.
  BigCatSceneCommon* Cut() const { return eng::Find("frames")->GetComponent<BigCatSceneCommon>(); }
  // Holds the key for one frame and releases it for the next, so two calls in a row count as two
  // presses. Each call therefore takes two frames.
  void PressAnyKey() {
    auto& input = engine().GetSystem<eng::InputSystem>();
    input.InjectKey(eng::Key::Space, true);
    Frame();
    input.InjectKey(eng::Key::Space, false);
    Frame();
  }
  // Runs frames until the frame change has ended (a bound, not a time).
  void AwaitFrameEnd() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    for (int i = 0; i < 600 && !Cut()->inputActive; ++i) Frame();
    ASSERT_TRUE(Cut()->inputActive) << "frame " << Cut()->curFrame << " never ended its change";
  }
  // Key k leaves frame k, so the last key goes past the last frame and starts the ending.
  void PlayAll(int frameCount) {
    for (int k = 1; k <= frameCount; ++k) {
      AwaitFrameEnd();
      PressAnyKey();
    }
  }
  // Gives "-" both for a stopped source and for one without a clip, so silence can stand in a list
  // of clip names.
  std::string ThemeClip() const {
    auto* audio = eng::Find(ObjectNames::kServices)->GetComponent<ModelAudio>();
    return audio->audTheme->isPlaying() && audio->audTheme->clip ? audio->audTheme->clip->name() : "-";
  }
  ModelSlots* Slots() const { return Cut()->modelSlots.get(); }
  // The story flag as the save file on disk holds it for slot 0.
  static bool SavedPlotDone(MainConsts::PlotData flag) {
    // A separate parser loads the store again, so flags set only in memory do not count. No slots,
    // an empty slot list or a slot without plotDoneList all give false.
    JsonParser store;
    store.isCrypt = false;
    store.LoadData();
    const auto& slots = store.allSaves.slots;
    if (!slots || slots->empty() || !(*slots)[0].plotDoneList) return false;
    for (MainConsts::PlotData done : *(*slots)[0].plotDoneList)
      if (done == flag) return true;
    return false;
  }
};

TEST_F(FrameCutSceneTest, KeysWaitForTheFrameChangeAndAKeyWhileTypingGoesOn) {
  LoadCutScene("intro", "IntroController", 3);
  EXPECT_EQ(Cut()->curFrame, 1);
  PressAnyKey();  // during the first change
  EXPECT_EQ(Cut()->curFrame, 1) << "keys during a change are ignored";

  AwaitFrameEnd();
  // curFrame counts from 1 but allFrames from 0, so frame 1 is entry 0.
  EXPECT_EQ(Cut()->imgFrame->sprite, Cut()->allFrames[0].sprFrame);
  EXPECT_TRUE(Speaker()->isAnimated) << "phrase 1 types";
  EXPECT_EQ(Speaker()->imgIcon->sprite, Speaker()->iconsManager->GetSprite(Icon(1)));

  PressAnyKey();  // while phrase 1 still types
  EXPECT_EQ(Cut()->curFrame, 2);
  EXPECT_FALSE(Speaker()->isAnimated) << "the key cut the typing";
  // The next phrase starts only after frame 2's change, so the message stays blank in between.
  EXPECT_EQ(Message(), "");
  PressAnyKey();
  EXPECT_EQ(Cut()->curFrame, 2) << "ignored again until frame 2's change ends";

  AwaitFrameEnd();
  EXPECT_EQ(Cut()->imgFrame->sprite, Cut()->allFrames[1].sprFrame);
  EXPECT_EQ(Speaker()->currentPhrase, 2);
  EXPECT_EQ(Speaker()->imgIcon->sprite, Speaker()->iconsManager->GetSprite(Icon(2)));
  EXPECT_EQ(Message().substr(0, 1), "P");
}

struct IntroEndCase {
  const char* name;
  bool mapOpen;
  MainConsts::LevelNames next;
};

class IntroEndTest : public FrameCutSceneTest, public ::testing::WithParamInterface<IntroEndCase> {};

TEST_P(IntroEndTest, SetsAndSavesItsFlagThenLeadsOn) {
  LoadCutScene("intro", "IntroController", 2);
  // Set before playing, because the ending picks the next scene by this flag: the map when it is
  // set, small_island when it is not.
  if (GetParam().mapOpen) Slots()->SetPlotDone(MainConsts::PlotData::firstSmallIsland);
  PlayAll(2);
  EXPECT_TRUE(Cut()->isUnload);
  EXPECT_TRUE(Slots()->IsPlotDone(MainConsts::PlotData::intro));
  EXPECT_TRUE(SavedPlotDone(MainConsts::PlotData::intro));
  EXPECT_EQ(Cut()->globalManager->GetNextScene(), GetParam().next);
  EXPECT_TRUE(Cut()->globalManager->IsSwitching());
  EXPECT_FALSE(Speaker()->IsShown());

  // Tries to end the scene again, by a key and by a direct call; a second ending would show as a
  // SetNextScene warning in the log.
  PressAnyKey();
  Cut()->CheckFrame();
  EXPECT_FALSE(log.Contains(eng::LogLevel::Warning, "SetNextScene")) << "the ending ran once";
}

INSTANTIATE_TEST_SUITE_P(Slots, IntroEndTest,
                         ::testing::Values(IntroEndCase{"NewSlot", false, MainConsts::LevelNames::small_island},
                                           IntroEndCase{"FirstIslandDone", true, MainConsts::LevelNames::map}),
                         [](const auto& info) { return std::string(info.param.name); });

// The getBigKey flag serves as a marker: a save by the ending would carry it to the file with the
// rest of the slot, so its absence there shows that nothing was written.
TEST_F(FrameCutSceneTest, TheIntroSavesOnlyTheFirstTime) {
  LoadCutScene("intro", "IntroController", 1);
  Slots()->SetPlotDone(MainConsts::PlotData::intro);
  Slots()->SetPlotDone(MainConsts::PlotData::getBigKey);  // in memory only
  PlayAll(1);
  EXPECT_TRUE(Cut()->isUnload);
  EXPECT_FALSE(SavedPlotDone(MainConsts::PlotData::getBigKey)) << "a set flag leaves the file alone";
}

// Each theme is read after frame k's change and before the key that leaves it, so entry k - 1
// belongs to frame k: twelve entries of the island theme, silence at 13, then the menu theme at 14
// and 15. The fifteenth frame shows that the menu theme plays on.
TEST_F(FrameCutSceneTest, TheOutroSilencesAtThirteenPlaysTheMenuThemeAtFourteenThenLeadsToTheMap) {
  LoadCutScene("outro", "OutroController", 15);
  std::vector<std::string> themes;
  for (int k = 1; k <= 15; ++k) {
    AwaitFrameEnd();
    themes.push_back(ThemeClip());
    PressAnyKey();
  }
  std::vector<std::string> expected(12, "theme_small_island");
  expected.insert(expected.end(), {"-", "theme_menu", "theme_menu"});
  EXPECT_EQ(themes, expected);
  EXPECT_TRUE(Cut()->isUnload);
  EXPECT_TRUE(SavedPlotDone(MainConsts::PlotData::outro));
  EXPECT_EQ(Cut()->globalManager->GetNextScene(), MainConsts::LevelNames::map);
  EXPECT_EQ(Input()->LayerCount(), 1) << "only the bottom layer is left";
}

// Waits for the first change so that a real picture is in place to compare with, then calls
// ChangeSprite by hand with a curFrame that has no entry in the one-frame list.
TEST_F(FrameCutSceneTest, AClipEventOutsideTheFramesIsAWarningAndKeepsThePicture) {
  LoadCutScene("intro", "IntroController", 1);
  AwaitFrameEnd();
  const auto picture = Cut()->imgFrame->sprite;
  Cut()->curFrame = 5;
  Cut()->ChangeSprite();
  EXPECT_EQ(Cut()->imgFrame->sprite, picture);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ChangeSprite at frame 5 of 1"));
}

}  // namespace
}  // namespace speaker_test
