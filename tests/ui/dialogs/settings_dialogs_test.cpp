// The settings dialog and the audio and language dialogs it opens, on the
// bare dialog scene: which rows the settings offer, how the volumes step,
// when the music is paused, and the language dialog staying open.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialog_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "services/audio/model_audio.h"
#include "services/texts/strings_manager.h"
#include "ui/dialogs/dlg_audio.h"
#include "ui/dialogs/dlg_lang.h"
#include "ui/dialogs/dlg_settings.h"

namespace dialog_test {
namespace {

// Drives the settings, audio and language dialogs with button taps and checks the result in the
// row data, the visible child texts, the dialog stack, the services and the save file. The tests
// load a scene first, because the helpers look up dialogs and services in it. A dialog then
// changes a service, and the helpers read that change back. Audio rows and volume indexes differ
// by one: row 1 is volume 0 (music), row 2 is volume 1 (sounds), and row 0 is the back row.
class SettingsDialogsTest : public DialogTest {
 protected:
  // The sink's lambda captures this and asks for the audio service, so it is removed before the
  // base class tears the fixture down. An id of -1 means that no sink was added.
  void TearDown() override {
    if (sinkId_ >= 0) eng::Log::RemoveSink(sinkId_);
    DialogTest::TearDown();
  }

  ModelAudio* Audio() const { return Service<ModelAudio>(); }
  // Reads the text ids from the row data, not the translated labels, so the result doesn't depend
  // on the language; ChildText reads what is displayed.
  std::vector<std::string> RowTextIds(const std::string& dialog) const {
    std::vector<std::string> ids;
    for (const auto& row : List(dialog)->Rows()) ids.push_back(row.Text);
    return ids;
  }
  // A missing row object, child or Text component gives "<no text>", so a comparison fails with a
  // readable value instead of crashing. The row index itself is not checked and must be within the
  // dialog's rows.
  std::string ChildText(const std::string& dialog, int row, const char* child) const {
    eng::GameObject* o = List(dialog)->GetObjRaws()[static_cast<size_t>(row)].get();
    eng::GameObject* c = o ? o->transform().Find(child) : nullptr;
    auto* text = c ? c->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "<no text>";
  }
  // A child that doesn't exist counts as not shown, just like an inactive one.
  bool ChildShown(const std::string& dialog, int row, const char* child) const {
    eng::GameObject* o = List(dialog)->GetObjRaws()[static_cast<size_t>(row)].get();
    eng::GameObject* c = o ? o->transform().Find(child) : nullptr;
    return c && c->activeSelf();
  }
  // The back of the stack is the top dialog. An empty stack gives null, so callers can compare
  // without checking first.
  DialogCommon* TopOfStack() const {
    const auto& stack = Stack()->Stack();
    return stack.empty() ? nullptr : stack.back().get();
  }
  std::filesystem::path SavePath() const { return std::filesystem::path(dataDir()) / "Tolv" / "qsv.grix"; }
  // The saved document's common settings; null when there is no file.
  nlohmann::json SavedSettings() const {
    // With exceptions turned off, text that doesn't parse comes back as a discarded value, which
    // becomes null here. The text is parsed as it stands, without deciphering. doc is const, so
    // the lookup adds nothing and relies on "commonSettings" being there.
    const nlohmann::json doc = nlohmann::json::parse(SaveFileText(), nullptr, false);
    return doc.is_discarded() ? nlohmann::json() : doc["commonSettings"];
  }
  // Records the sound volume each time "jump" is asked for, at that moment.
  void RecordJumpVolumes() {
    // Reading the volume inside the sink shows whether it was already changed when the sound was
    // requested; reading it after the tap could not tell. Call this once per test, since sinkId_
    // holds a single id for TearDown to remove.
    sinkId_ = eng::Log::AddSink([this](const eng::LogLine& line) {
      if (line.text.find("Audio Sound \"jump\"") != std::string::npos) jumpVolumes.push_back(Audio()->GetVolume(1));
    });
  }

  std::vector<std::int32_t> jumpVolumes;

 private:
  int sinkId_ = -1;
};

// --- The settings rows ------------------------------------------------------------------------

struct SettingsRowsCase {
  const char* name;
  bool chinaPresentation;
  std::vector<std::string> textIds;
  // Also the number of "Down" taps needed to reach the row from row 0.
  int creditsRow;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures, so it
// has to stay in the struct's namespace.
void PrintTo(const SettingsRowsCase& c, std::ostream* os) { *os << c.name; }

class SettingsRowsTest : public SettingsDialogsTest, public ::testing::WithParamInterface<SettingsRowsCase> {};

TEST_P(SettingsRowsTest, TheLanguageRowOnlyOutsideTheChinaPresentationAndTheCreditsRowAsksForTheCredits) {
  const SettingsRowsCase& c = GetParam();
  SceneOptions options;
  options.chinaPresentation = c.chinaPresentation;
  LoadScene(options);
  EXPECT_EQ(RowTextIds("dlg_settings"), c.textIds);

  Stack()->ShowDlgSettings();
  for (int i = 0; i < c.creditsRow; ++i) Tap("Down");
  // Cleared so that the warning found below can only come from this tap.
  log.Clear();
  Tap("Jump");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ShowDlgCredits without \"dlg_credits\""));
  EXPECT_EQ(TopOfStack(), List("dlg_settings")) << "the credits are never stacked";
}

// Without the language row the credits move up from row 3 to row 2.
INSTANTIATE_TEST_SUITE_P(
    Presentations, SettingsRowsTest,
    ::testing::Values(SettingsRowsCase{"Usual", false, {"int_back", "int_audio", "int_language", "int_credits"}, 3},
                      SettingsRowsCase{"China", true, {"int_back", "int_audio", "int_credits"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogsTest, TheAudioAndLanguageRowsOpenTheirDialogsOnTopAndFireComesBack) {
  LoadScene();
  Stack()->ShowDlgSettings();
  for (const char* dialog : {"dlg_audio", "dlg_lang"}) {
    // One tap per round is enough because the settings keep their selection while another dialog
    // is on top: the first round goes from row 0 to 1, the second from 1 to 2.
    Tap("Down");
    Tap("Jump");
    EXPECT_TRUE(List(dialog)->IsShown()) << dialog;
    EXPECT_EQ(TopOfStack(), List(dialog));
    EXPECT_EQ(InputLayers(), 3) << "the bottom layer, the settings' and " << dialog << "'s";
    Tap("Fire");
    EXPECT_FALSE(List(dialog)->IsShown());
    EXPECT_EQ(TopOfStack(), List("dlg_settings"));
  }
  Tap("Fire");
  EXPECT_TRUE(Stack()->Stack().empty());
  EXPECT_EQ(InputLayers(), 1);
}

// --- Volume steps -------------------------------------------------------------------------------

struct VolumeStepCase {
  const char* name;
  std::int32_t music, sounds;  // before the steps
  // 0 is the back row, 1 the music and 2 the sounds.
  int row;
  std::vector<std::string> buttons;
  std::int32_t musicAfter, soundsAfter;
  int savesExpected;                       // one per accepted step
  std::vector<std::int32_t> jumpVolumes;  // the sound volume whenever "jump" was asked for
};

void PrintTo(const VolumeStepCase& c, std::ostream* os) { *os << c.name; }

class VolumeStepTest : public SettingsDialogsTest, public ::testing::WithParamInterface<VolumeStepCase> {};

TEST_P(VolumeStepTest, StepsByTenInsideTheRangeSavingEachAndSoundingOnlyTheSoundRow) {
  const VolumeStepCase& c = GetParam();
  LoadScene();
  Audio()->SetVolume(0, c.music);
  Audio()->SetVolume(1, c.sounds);
  Stack()->ShowDlgSettings();
  Stack()->ShowDlgAudio();
  for (int i = 0; i < c.row; ++i) Tap("Down");
  // Recording starts only after the dialog is open and the row selected, so sounds from getting
  // there are not counted.
  RecordJumpVolumes();

  int saves = 0;
  nlohmann::json lastSaved;
  for (const std::string& button : c.buttons) {
    // With the old file gone, a file found after the tap proves that this very tap saved.
    std::filesystem::remove(SavePath());
    Tap(button);
    if (!std::filesystem::exists(SavePath())) continue;
    ++saves;
    lastSaved = SavedSettings()["volumeConfig"];
  }
  EXPECT_EQ(Audio()->GetVolume(0), c.musicAfter);
  EXPECT_EQ(Audio()->GetVolume(1), c.soundsAfter);
  EXPECT_EQ(saves, c.savesExpected);
  EXPECT_EQ(jumpVolumes, c.jumpVolumes);
  // Without an accepted step lastSaved is still null and there is nothing to compare. This also
  // skips the back row, which shows no percentage.
  if (c.savesExpected > 0) {
    // The braces build a two-element JSON array, music first, such as [60,50]. The outer
    // parentheses keep the macro from splitting it at the comma.
    EXPECT_EQ(lastSaved, (nlohmann::json{c.musicAfter, c.soundsAfter}));
    EXPECT_EQ(ChildText("dlg_audio", c.row, DlgAudio::txtPercent),
              std::to_string(c.row == 1 ? c.musicAfter : c.soundsAfter) + "%");
  }
  EXPECT_TRUE(List("dlg_audio")->IsShown()) << "Left and Right never close it";
}

// From 55 the steps give 65, 75, 85 and 95; the fifth would reach 105 and is refused, hence four
// saves.
const std::vector<std::string> kRightFive{"Right", "Right", "Right", "Right", "Right"};
// From 55 the steps give 45, 35, 25, 15 and 5; the sixth would reach -5 and is refused, hence five
// saves.
const std::vector<std::string> kLeftSix{"Left", "Left", "Left", "Left", "Left", "Left"};

// A step that would leave 0 to 100 is dropped whole, not clamped: 95 stays 95. A dropped step
// neither saves nor plays "jump", while the accepted sound steps 50 to 60, 50 and 40 each play it
// at the new value.
INSTANTIATE_TEST_SUITE_P(
    Steps, VolumeStepTest,
    ::testing::Values(
        VolumeStepCase{"MusicUpAndDown", 50, 50, 1, {"Right", "Right", "Left"}, 60, 50, 3, {}},
        VolumeStepCase{"MusicAt100StaysWithoutASave", 100, 50, 1, {"Right"}, 100, 50, 0, {}},
        VolumeStepCase{"MusicAt0StaysWithoutASave", 0, 50, 1, {"Left"}, 0, 50, 0, {}},
        VolumeStepCase{"MusicFrom55NeverReaches100", 55, 50, 1, kRightFive, 95, 50, 4, {}},
        VolumeStepCase{"MusicFrom55StopsAt5", 55, 50, 1, kLeftSix, 5, 50, 5, {}},
        VolumeStepCase{"SoundsPlayJumpAtTheNewVolume", 50, 50, 2, {"Right", "Left", "Left"}, 50, 40, 3, {60, 50, 40}},
        VolumeStepCase{"SoundsAt100StaySilent", 50, 100, 2, {"Right"}, 50, 100, 0, {}},
        VolumeStepCase{"TheBackRowStepsNothing", 50, 50, 0, {"Left", "Right"}, 50, 50, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogsTest, RowsShowTheirVolumesAndTheBackRowShowsNone) {
  LoadScene();
  EXPECT_EQ(RowTextIds("dlg_audio"), (std::vector<std::string>{"int_back", "int_musik", "int_sound"}));
  EXPECT_EQ(ChildText("dlg_audio", 1, DlgAudio::txtPercent), "50%");
  EXPECT_EQ(ChildText("dlg_audio", 2, DlgAudio::txtPercent), "50%");
  for (const char* child : {DlgAudio::txtPercent, DlgAudio::kMinusArrow, DlgAudio::kPlusArrow})
    EXPECT_FALSE(ChildShown("dlg_audio", 0, child)) << child;
  EXPECT_TRUE(ChildShown("dlg_audio", 1, DlgAudio::kPlusArrow));
}

TEST_F(SettingsDialogsTest, TheArrowClicksSelectTheRowAndStepIt) {
  LoadScene();
  Stack()->ShowDlgSettings();
  Stack()->ShowDlgAudio();
  // No "Down" comes first: the click itself must move the selection to row 2 before stepping
  // volume 1 from 50 to 60.
  List("dlg_audio")->ClickPlus(2);
  EXPECT_EQ(List("dlg_audio")->GetSelectNumber(), 2);
  EXPECT_EQ(Audio()->GetVolume(1), 60);
  List("dlg_audio")->ClickMinus(1);
  EXPECT_EQ(Audio()->GetVolume(0), 40);
  Frame();  // the click's own "Jump" reaches a row without an action
  EXPECT_TRUE(List("dlg_audio")->IsShown());
}

TEST_F(SettingsDialogsTest, RowsWithoutTheirPercentTextAreWarnedAboutAndStillStep) {
  SceneOptions options;
  options.audioRowsWithoutPercent = true;
  LoadScene(options);
  // Checked before the dialog is opened, so the warning has to come while the scene loads.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "row 1 of \"dlg_audio\" has no \"txt_percent\""));
  Stack()->ShowDlgAudio();
  Tap("Down");
  Tap("Right");
  EXPECT_EQ(Audio()->GetVolume(0), 60);
}

// --- The music under the audio dialog ---------------------------------------------------------------

// The theme source of the bare scene holds no clip, so ModelAudio.ThemePause
// would do nothing; a source with a clip shows what the dialog asks for.
struct ThemeCase {
  const char* name;
  const char* runningScene;
  // Applied after Play, so the source is paused midway rather than never started.
  bool pausedBefore;  // a level's pause dialog leaves it paused
  bool pausedWhileShown;
  bool pausedAfterClose;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

class AudioThemeTest : public SettingsDialogsTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(AudioThemeTest, InALevelTheMusicPlaysOnlyWhileTheAudioDialogShowsAndInTheMenuItIsLeftAlone) {
  const ThemeCase& c = GetParam();
  SceneOptions options;
  options.runningScene = c.runningScene;
  // The menu option has to agree with the running scene's name, so it is derived from it.
  options.menu = std::string(c.runningScene) == "menu";
  LoadScene(options);
  eng::GameObject* services = eng::Find("global_manager");
  auto* theme = services->AddComponent<eng::AudioSource>();
  theme->clip = eng::AudioClip::Create("theme", 60);
  theme->loop = true;
  // Replaces the service's theme source, so the dialog's pause and resume requests act on the
  // source inspected below.
  Audio()->audTheme = theme;
  theme->Play();
  if (c.pausedBefore) theme->Pause();

  Stack()->ShowDlgSettings();
  Stack()->ShowDlgAudio();
  EXPECT_EQ(theme->isPaused(), c.pausedWhileShown);
  // Closes only the audio dialog; the settings stay open beneath it, so the final state is checked
  // with a dialog still showing.
  Tap("Fire");
  EXPECT_FALSE(List("dlg_audio")->IsShown());
  EXPECT_EQ(theme->isPaused(), c.pausedAfterClose);
}

// The level case flips from paused to playing and back. The two menu cases start from opposite
// states, and both must stay unchanged throughout.
INSTANTIATE_TEST_SUITE_P(Scenes, AudioThemeTest,
                         ::testing::Values(ThemeCase{"Level", "small_island", true, false, true},
                                           ThemeCase{"MenuPlaying", "menu", false, false, false},
                                           ThemeCase{"MenuPaused", "menu", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Languages -------------------------------------------------------------------------------------

TEST_F(SettingsDialogsTest, AChosenLanguageRefreshesTheOpenDialogsAndIsSavedAndTheDialogStaysOpen) {
  LoadScene();
  // Starts from a known language, so that choosing "ru" is a real change and the labels below must
  // have been refreshed.
  Service<StringsManager>()->ChangeLang("en", false);
  Stack()->ShowDlgSettings();
  Stack()->ShowDlgLang();
  EXPECT_EQ(RowTextIds("dlg_lang"),
            (std::vector<std::string>{"int_back", "int_lang_en", "int_lang_ru", "int_lang_zn", "int_lang_fr",
                                      "int_lang_it", "int_lang_de", "int_lang_sp", "int_lang_jp"}));
  Tap("Down");
  Tap("Down");  // "int_lang_ru"
  Tap("Jump");
  EXPECT_EQ(Service<StringsManager>()->GetLang(), "ru");
  EXPECT_TRUE(List("dlg_lang")->IsShown());
  EXPECT_EQ(TopOfStack(), List("dlg_lang"));
  EXPECT_EQ(ChildText("dlg_lang", 0, "name_row"), "Назад");
  EXPECT_EQ(ChildText("dlg_settings", 1, "name_row"), "Звук") << "the dialog underneath too";
  EXPECT_EQ(SavedSettings()["languageConfig"], "ru");

  // The selection is still on row 2 after the first choice, so a single tap reaches row 3.
  Tap("Down");  // "int_lang_zn": another choice from the same opening
  Tap("Jump");
  EXPECT_EQ(Service<StringsManager>()->GetLang(), "zn");
  EXPECT_EQ(ChildText("dlg_lang", 0, "name_row"), "返回");
}

}  // namespace
}  // namespace dialog_test
