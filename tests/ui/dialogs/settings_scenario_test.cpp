// The shipped menu and small_island headless, the virtual buttons scripted
// from the test: the settings' audio and language dialogs change what is
// heard and read at once, the choices are in the save file and a restarted
// game starts with them; in the level the music plays only while the audio
// dialog shows, and the row arrows step the volume under the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"
#include "services/audio/model_audio.h"
#include "services/texts/strings_manager.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_common.h"

namespace {

class SettingsScenarioTest : public game_test::GameDriverTest {
 protected:
  SettingsScenarioTest() : GameDriverTest("cat_settings_scenario") {}

  void StartScene(const char* scene) {
    ASSERT_NE(eng::LoadScene(scene), nullptr);
    for (int i = 0; i < 20; ++i) Frame();
  }
  // A new engine on the same save folder, as a second start of the game.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{});
    engine().GetSystem<eng::InputSystem>();
  }
  // The common settings of the save file on disk, deciphered.
  nlohmann::json SavedSettings() const {
    const auto plain = Crypt::Crypting::Decrypt(SaveFileText(), Service<JsonParser>()->keyCrypt);
    const nlohmann::json doc = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
    return doc.is_object() ? doc["commonSettings"] : nlohmann::json();
  }
  void Taps(const char* button, int count) {
    for (int i = 0; i < count; ++i) Tap(button);
  }

  ModelAudio* Audio() const { return Service<ModelAudio>(); }
  eng::NullAudioBackend& Backend() { return *engine().GetSystem<eng::AudioSystem>().nullBackend(); }
  eng::AudioSource* Theme() const { return Audio()->audTheme.get(); }
  float ThemeVolumeHeard() { return Backend().volume(Theme()->voice()); }
  DialogCommon* List(const char* name) const {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<DialogCommon>() : nullptr;
  }
  std::string Label(const char* dialog, int row) const {
    return List(dialog)->GetObjRaws()[static_cast<size_t>(row)]->transform().Find("name_row")->GetComponent<eng::Text>()->text;
  }
  // The pointer pressed and released on a child of a row of a dialog.
  void ClickOn(const char* dialog, int row, const char* child) {
    auto& ui = engine().GetSystem<eng::UiSystem>();
    eng::Quad quad;
    ASSERT_TRUE(ui.ScreenQuad(List(dialog)->GetObjRaws()[static_cast<size_t>(row)]->transform().Find(child), quad));
    ui.SimulateClick({(quad[0].x + quad[2].x) / 2, (quad[0].y + quad[2].y) / 2});
    Frame();
  }
};

TEST_F(SettingsScenarioTest, FromTheMenuVolumesAndLanguageAreHeardAndReadAtOnceAndKeptAfterARestart) {
  ASSERT_NO_FATAL_FAILURE(StartScene("menu"));
  ASSERT_TRUE(Theme() && Theme()->isPlaying()) << "the menu plays its theme";
  Service<StringsManager>()->ChangeLang("en", false);

  Tap("Down");
  Tap("Jump");  // the main list's settings row
  ASSERT_TRUE(List("dlg_settings")->IsShown());
  Tap("Down");
  Tap("Jump");  // "int_audio"
  ASSERT_TRUE(List("dlg_audio")->IsShown());
  Tap("Down");
  Taps("Right", 2);
  EXPECT_EQ(Audio()->GetVolume(0), 70);
  EXPECT_FLOAT_EQ(ThemeVolumeHeard(), 0.7f) << "the playing theme is louder at once";
  Tap("Down");
  Backend().ClearCalls();
  Tap("Left");
  EXPECT_EQ(Audio()->GetVolume(1), 40);
  ASSERT_FALSE(Backend().calls().empty());
  const eng::AudioCall& jump = Backend().calls().back();
  EXPECT_EQ(jump.op, eng::AudioOp::Play);
  EXPECT_FLOAT_EQ(jump.volume, 0.4f) << "the sample sounds at the new volume";
  EXPECT_TRUE(Theme()->isPlaying()) << "the menu's theme is never paused";

  Tap("Fire");
  Tap("Down");
  Tap("Jump");  // "int_language"
  ASSERT_TRUE(List("dlg_lang")->IsShown());
  Taps("Down", 4);
  Tap("Jump");  // "int_lang_fr"
  EXPECT_EQ(Service<StringsManager>()->GetLang(), "fr");
  EXPECT_TRUE(List("dlg_lang")->IsShown());
  EXPECT_EQ(Label("dlg_lang", 0), "Retour");
  Taps("Fire", 2);
  EXPECT_EQ(Label("dlg_settings", 1), "Audio");
  EXPECT_EQ(Label("dlg_settings", 2), "Langue");
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
  const nlohmann::json saved = SavedSettings();
  EXPECT_EQ(saved["volumeConfig"], (nlohmann::json{70, 40}));
  EXPECT_EQ(saved["languageConfig"], "fr");

  Restart();
  ASSERT_NO_FATAL_FAILURE(StartScene("menu"));
  EXPECT_EQ(Audio()->GetVolume(0), 70);
  EXPECT_EQ(Audio()->GetVolume(1), 40);
  EXPECT_FLOAT_EQ(ThemeVolumeHeard(), 0.7f);
  EXPECT_EQ(Service<StringsManager>()->GetLang(), "fr");
}

TEST_F(SettingsScenarioTest, InTheLevelTheMusicPlaysUnderTheAudioDialogAndTheArrowsStepUnderThePointer) {
  ASSERT_NO_FATAL_FAILURE(StartScene("small_island"));
  ASSERT_TRUE(Theme() && Theme()->isPlaying()) << "the level plays its theme";
  Tap("Start");
  ASSERT_TRUE(List("dlg_pause")->IsShown());
  EXPECT_TRUE(Theme()->isPaused());
  Taps("Down", 2);
  Tap("Jump");  // "int_settings"
  Tap("Down");
  Tap("Jump");  // "int_audio"
  ASSERT_TRUE(List("dlg_audio")->IsShown());
  EXPECT_FALSE(Theme()->isPaused()) << "the player hears the music while setting it";

  ClickOn("dlg_audio", 1, "spr_plus");
  EXPECT_EQ(Audio()->GetVolume(0), 60);
  ClickOn("dlg_audio", 2, "spr_minus");
  EXPECT_EQ(Audio()->GetVolume(1), 40);
  EXPECT_EQ(List("dlg_audio")->GetSelectNumber(), 2);
  EXPECT_TRUE(List("dlg_audio")->IsShown());

  Tap("Fire");
  EXPECT_TRUE(Theme()->isPaused()) << "paused again under the settings and the pause";
  Tap("Fire");
  EXPECT_TRUE(Theme()->isPaused());
  Tap("Fire");
  EXPECT_FALSE(Theme()->isPaused()) << "the pause dialog resumes it as it closes";
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

}  // namespace
