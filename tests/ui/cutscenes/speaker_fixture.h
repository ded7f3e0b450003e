#pragma once
// A bare scene for the speaker dialog and the frame cut scenes: the lasting
// services with the game's sounds and icons and a small phrase table of the
// test's own, and a canvas holding "dlg_character". The running scene (the
// scene manager's next scene) is set before the start steps run.
#include <string>

#include "engine/core/world.h"
#include "services/input/model_input.h"
#include "support/game_driver.h"
#include "ui/dialogs/dlg_character.h"

namespace speaker_test {

class SpeakerTest : public game_test::GameDriverTest {
 protected:
  SpeakerTest() : GameDriverTest("cat_speaker") {}
  void TearDown() override;

  // Registers the phrase table (JSON list of {"id", "en", "zn"} entries as
  // text: every language but "zn" and "jp" reads the "en" text) and loads the
  // scene with canvasChildren beside the speaker (each a JSON object, comma
  // separated), then runs its first frame.
  void LoadScene(const std::string& runningScene, const std::string& phrases, const std::string& canvasChildren = "");

  // Loads a shipped scene from content/ and runs its first frame.
  void LoadContentScene(const std::string& scene);

  DlgCharacter* Speaker() const;
  ModelInput* Input() const { return Service<ModelInput>(); }
  bool LetterSoundPlaying() const;
  std::string Message() const { return Speaker()->txtMessage->text; }

  static std::string PhraseEntry(const std::string& id, const std::string& en, const std::string& zn = "");
  // The speaker panel as a child list entry of a canvas named "canvas".
  static std::string SpeakerObject();
};

}  // namespace speaker_test
