// SoundPlay: effects by position in a scene-set list, as clip events play them.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "services/audio/model_audio.h"
#include "services/audio/sound_play.h"
#include "texts_audio_support.h"

using namespace texts_audio_test;

namespace {

// Plays are observed at the backend, behind SoundPlay and ModelAudio, so a passing test covers the
// way from an index to an id, to a clip and to a source.
class SoundPlayTest : public ServicesTest {
 protected:
  void SetUp() override {
    for (const char* clip : {"shot", "jump"}) WriteWav(fs::path(content.path()) / "audio" / (std::string(clip) + ".wav"), 1);
    ContentTable::RegisterText("sounds", "sp_sounds", R"({"themeList": [],
        "audioList": [{"name": "shot", "clip": "shot"}, {"name": "jump", "clip": "jump"}]})");
    StartEngine(content.path());
  }
  // Lists the clips in the order they were started and leaves out other backend operations, such
  // as stops.
  std::vector<std::string> PlayedClips() {
    std::vector<std::string> out;
    for (const auto& c : engine->GetSystem<eng::AudioSystem>().nullBackend()->calls())
      if (c.op == eng::AudioOp::Play) out.push_back(c.clip);
    return out;
  }
  Scratch content;
};

// A single pool source is enough: a second effect cuts off the first, but both starts stay in the
// record.
constexpr const char* kServices = R"({"name": "global_manager", "components": [
    {"type": "SoundsManager", "asset": "sp_sounds"},
    {"type": "ModelAudio", "audSoundList": [{"ref": "global_manager/pool"}]}],
  "children": [{"name": "pool", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})";

// "nope" is a valid position in this list but an id the sound table doesn't know, which sets it
// apart from an index outside the list.
constexpr const char* kBomb = R"({"name": "bomb", "components": [
    {"type": "SoundPlay", "soundId": ["jump", "shot", "nope"]}]})";

}  // namespace

TEST_F(SoundPlayTest, PlaysTheIdAtAnIndexThroughTheAudioPlayer) {
  LoadObjects("sound_play_scene", {kServices, kBomb});
  auto* play = eng::Find("bomb")->GetComponent<SoundPlay>();
  // The reference to the player is filled in while the scene loads; nothing in the test sets it.
  ASSERT_TRUE(play->modelAudio);
  play->Play(1);
  // Calling by name must reach the same method with its integer argument intact. Index 1 was
  // played first, so the record reads "shot", then "jump".
  ASSERT_TRUE(play->CallMethod("Play", eng::CallArg(0)));  // the way a clip event calls it
  EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"shot", "jump"}));
  log.Clear();
  // SoundPlay accepts index 2 and passes "nope" on; the warning is the one the audio player gives
  // for an unknown effect.
  play->Play(2);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Audio Sound \"nope\" not found"));
}

TEST_F(SoundPlayTest, IndexesOutsideTheListDoNothing) {
  LoadObjects("sound_play_scene", {kServices, kBomb});
  auto* play = eng::Find("bomb")->GetComponent<SoundPlay>();
  log.Clear();
  // With three ids the valid indexes are 0 to 2, so -1 and 3 lie just outside. They are dropped
  // without a log line, while an unknown id does give a warning.
  for (int index : {-1, 3, 1000}) play->Play(index);
  EXPECT_TRUE(PlayedClips().empty());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SoundPlayTest, WithoutTheServicesObjectItStaysSilent) {
  LoadObjects("sound_play_alone", {kBomb});
  auto* play = eng::Find("bomb")->GetComponent<SoundPlay>();
  // The missing player is reported while the scene loads; Play on a valid index then simply starts
  // nothing.
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no ModelAudio"));
  play->Play(0);
  EXPECT_TRUE(PlayedClips().empty());
}
