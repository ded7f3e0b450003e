/*
 * Puts together a scene as JSON text from the services object, the speaker panel and the caller's
 * extra canvas children, then registers and loads it. The phrase table is registered first, under
 * the name the services object is given, so that it is there when the scene loads. The accessors
 * look objects up by name in the running scene, so they need a load before them.
 */
#include "speaker_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_loader.h"
#include "services/audio/model_audio.h"
#include "services/common/content_table.h"
#include "services/common/object_names.h"
#include "services/scenes/global_manager.h"
#include "support/services_object.h"

namespace speaker_test {

namespace {

std::string ServicesObject() { return services_object::ServicesObjectJson("speaker_phrases"); }

}  // namespace

// With zn "你好" the znText and jpText fields get it and the other six get en; without zn all eight
// get en. Texts go into the JSON unescaped, so they must hold no quotes or backslashes.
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

// Registered texts are shared by all tests in the process, so they are cleared to keep one test's
// phrases out of the next.
void SpeakerTest::TearDown() {
  GameDriverTest::TearDown();
  ContentTable::ClearRegisteredTexts();
}

void SpeakerTest::LoadScene(const std::string& runningScene, const std::string& phrases,
                            const std::string& canvasChildren) {
  ContentTable::RegisterText("texts", "speaker_phrases", R"({"allTexts": [)" + phrases + "]}");
  std::string objects = ServicesObject() + R"(, {"name": "canvas", "components": [{"type": "Canvas"}],
      "children": [)" + SpeakerObject() + (canvasChildren.empty() ? "" : ", " + canvasChildren) + "]}";
  eng::SceneLoader::RegisterSceneText(runningScene, R"({"objects": [)" + objects + "]}");
  ASSERT_NE(eng::LoadScene(runningScene), nullptr);
  // Must come before Frame, whose start steps read the running scene. The name has to be one of
  // LevelNames, since the parse result is used unchecked.
  Manager()->nextScene = *MainConsts::TryParse<MainConsts::LevelNames>(runningScene);
  Frame();
}

void SpeakerTest::LoadContentScene(const std::string& scene) {
  ASSERT_NE(eng::LoadScene(scene), nullptr);
  Frame();
}

DlgCharacter* SpeakerTest::Speaker() const {
  return eng::Find("dlg_character")->GetComponent<DlgCharacter>();
}

bool SpeakerTest::LetterSoundPlaying() const {
  auto* audio = Service<ModelAudio>();
  return audio->audSubTheme && audio->audSubTheme->isPlaying();
}

}  // namespace speaker_test
