#include "speaker_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "services/audio/model_audio.h"
#include "services/common/content_table.h"
#include "services/common/object_names.h"
#include "services/scenes/global_manager.h"

namespace speaker_test {

namespace {

std::string ServicesObject() {
  return R"({"name": "global_manager", "components": [
      {"type": "GlobalManager", "nextScene": "menu"},
      {"type": "JsonParser", "isCrypt": false}, {"type": "ModelInput"}, {"type": "ModelSlots"},
      {"type": "SoundsManager", "asset": "sounds"},
      {"type": "ModelAudio", "audTheme": {"ref": "global_manager/aud_theme"},
       "audSubTheme": {"ref": "global_manager/aud_sub_theme"}, "audSoundList": [],
       "audSoundLoop": {"ref": "global_manager/aud_sound_loop"}},
      {"type": "StringsManager", "asset": "speaker_phrases"}, {"type": "IconsManager", "asset": "icons"}],
    "children": [
      {"name": "aud_theme", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]},
      {"name": "aud_sub_theme", "components": [{"type": "AudioSource", "playOnAwake": false}]},
      {"name": "aud_sound_loop", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]}]})";
}

}  // namespace

std::string SpeakerTest::PhraseEntry(const std::string& id, const std::string& en, const std::string& zn) {
  const std::string other = zn.empty() ? en : zn;
  return R"({"id": ")" + id + R"(", "ruText": ")" + en + R"(", "enText": ")" + en + R"(", "znText": ")" + other +
         R"(", "frText": ")" + en + R"(", "itText": ")" + en + R"(", "deText": ")" + en + R"(", "spText": ")" + en +
         R"(", "jpText": ")" + other + R"("})";
}

std::string SpeakerTest::SpeakerObject() {
  return R"({"name": "dlg_character", "components": [{"type": "RectTransform"}, {"type": "DlgCharacter",
      "imgIcon": {"ref": "canvas/dlg_character/active/icon"},
      "txtMessage": {"ref": "canvas/dlg_character/active/message"},
      "objActive": {"ref": "canvas/dlg_character/active"}}],
    "children": [{"name": "active", "components": [{"type": "RectTransform"}], "children": [
      {"name": "icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "message", "components": [{"type": "RectTransform", "sizeDelta": [600, 120]},
                                         {"type": "Text", "resizeTextForBestFit": true}]}]}]})";
}

void SpeakerTest::SetUp() {
  eng::Platform::SetDataFolderOverride(dataDir_.path());
  EngineTest::SetUp();
  eng::Time::setTimeScale(1);
  engine().GetSystem<eng::InputSystem>();
}

void SpeakerTest::TearDown() {
  EngineTest::TearDown();
  ContentTable::ClearRegisteredTexts();
  eng::Time::setTimeScale(1);
  eng::Platform::SetDataFolderOverride("");
}

void SpeakerTest::LoadScene(const std::string& runningScene, const std::string& phrases,
                            const std::string& canvasChildren) {
  ContentTable::RegisterText("texts", "speaker_phrases", R"({"allTexts": [)" + phrases + "]}");
  std::string objects = ServicesObject() + R"(, {"name": "canvas", "components": [{"type": "Canvas"}],
      "children": [)" + SpeakerObject() + (canvasChildren.empty() ? "" : ", " + canvasChildren) + "]}";
  eng::SceneLoader::RegisterSceneText(runningScene, R"({"objects": [)" + objects + "]}");
  ASSERT_NE(eng::LoadScene(runningScene), nullptr);
  auto* manager = eng::Find(ObjectNames::kServices)->GetComponent<GlobalManager>();
  manager->nextScene = *MainConsts::TryParse<MainConsts::LevelNames>(runningScene);
  Frame();
}

void SpeakerTest::LoadContentScene(const std::string& scene) {
  ASSERT_NE(eng::LoadScene(scene), nullptr);
  Frame();
}

void SpeakerTest::Tap(const std::string& button) {
  auto& buttons = engine().GetSystem<eng::InputSystem>().virtualButtons();
  buttons.Press(button);
  buttons.Release(button);
  Frame();
}

DlgCharacter* SpeakerTest::Speaker() const {
  return eng::Find("dlg_character")->GetComponent<DlgCharacter>();
}

ModelInput* SpeakerTest::Input() const { return eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>(); }

bool SpeakerTest::LetterSoundPlaying() const {
  auto* audio = eng::Find(ObjectNames::kServices)->GetComponent<ModelAudio>();
  return audio->audSubTheme && audio->audSubTheme->isPlaying();
}

}  // namespace speaker_test
