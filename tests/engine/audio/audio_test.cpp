// Sound through the null backend: what AudioSource asks for and how long a
// sound lasts by the wall clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_length.h"
#include "engine/audio/null_audio_backend.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// Writes the low byte first whatever the host's byte order: 8000, which is 0x1F40, becomes 40 1F
// 00 00 in four bytes. More than 8 bytes would shift past the width of the value, which is
// undefined.
void PutLe(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A mono 8-bit WAV of the given length, with an extra chunk before the data
// as real files often have.
void WriteWav(const fs::path& path, int sampleRate, int samples) {
  // Samples of 8-bit WAV are unsigned, so 0x80 is the midpoint and the file is silent.
  std::string data(static_cast<size_t>(samples), '\x80');
  std::string f = "RIFF";
  // Counts everything after this field: "WAVE", the format chunk, the LIST chunk with its pad
  // byte, and the data chunk. For 4000 samples that is 48 + 4000 = 4048, so a change to any chunk
  // below has to be matched here.
  PutLe(f, 4 + 8 + 16 + 8 + 4 + 8 + data.size(), 4);
  f += "WAVEfmt ";
  PutLe(f, 16, 4);
  PutLe(f, 1, 2);           // PCM
  PutLe(f, 1, 2);           // mono
  PutLe(f, sampleRate, 4);  // sample rate
  PutLe(f, sampleRate, 4);  // byte rate
  PutLe(f, 1, 2);           // block align
  PutLe(f, 8, 2);           // bits
  f += "LIST";
  // The size excludes the pad byte, though four bytes follow. A reader that moved on by only 3
  // would look for the data chunk one byte too early.
  PutLe(f, 3, 4);
  f += "abc";
  f += '\0';  // pad byte of the odd-sized chunk
  f += "data";
  PutLe(f, data.size(), 4);
  f += data;
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary) << f;
}

std::string OggPage(std::uint64_t granule, const std::string& packet) {
  std::string p = "OggS";
  p += '\0';  // version
  p += '\x02';
  PutLe(p, granule, 8);
  PutLe(p, 1, 4);  // serial
  PutLe(p, 0, 4);  // sequence
  PutLe(p, 0, 4);  // checksum (not checked when reading the length)
  p += '\x01';
  // The packet is described by a single length byte, so it must stay below 255 bytes; longer
  // packets need several such entries. The largest used here has 100.
  p += static_cast<char>(packet.size());
  return p + packet;
}

// Headers only: enough for the length, nothing a decoder could play.
void WriteOgg(const fs::path& path, int sampleRate, std::uint64_t samples) {
  std::string id = "\x01vorbis";
  PutLe(id, 0, 4);
  id += '\x02';  // channels
  PutLe(id, sampleRate, 4);
  id += std::string(12, '\0');  // bitrates
  id += "\xb8\x01";
  // The length comes from the sample position on the last page: 132300 at 44100 per second is 3 s.
  // The middle page carries half of that, so a reader that stopped there would report 1.5 s.
  std::string f = OggPage(0, id) + OggPage(samples / 2, std::string(100, 'x')) + OggPage(samples, std::string(50, 'y'));
  std::ofstream(path, std::ios::binary) << f;
}

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Process id and test name keep the folders of tests running in parallel apart.
    content = fs::temp_directory_path() /
              ("cat_audio_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(content / "audio" / "sfx");
    // 4000 samples at 8000 per second make 0.5 s; the Ogg file below lasts 3 s. The tests on
    // loading by name rely on both lengths.
    WriteWav(content / "audio" / "blip.wav", 8000, 4000);
    WriteOgg(content / "audio" / "sfx" / "theme.ogg", 44100, 44100 * 3);
    // The base class has already built an engine. It is destroyed first because assigning the new
    // one directly would construct that while the old one was still alive.
    engine_.reset();
    EngineConfig config;
    config.contentDir = content.string();
    engine_ = std::make_unique<Engine>(config);
    // Sound now follows wallMs, which moves only when a test adds milliseconds to it. Running
    // frames leaves it alone.
    engine().SetWallClock([this] { return wallMs; });
    backend = engine().GetSystem<AudioSystem>().nullBackend();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the pointer
    // without checking it.
    ASSERT_NE(backend, nullptr);
  }
  void TearDown() override {
    // The engine fixture is taken down before the files it was configured with are removed.
    EngineTest::TearDown();
    fs::remove_all(content);
  }
  AudioSource* Source(double seconds, bool loop = false) {
    auto* s = CreateObject("speaker")->AddComponent<AudioSource>();
    // Switched off before any frame runs, so the backend sees no Play except the ones a test asks
    // for.
    s->playOnAwake = false;
    // Made from a length alone, with no sound file behind it; the null backend only has to know
    // when the sound ends.
    s->clip = AudioClip::Create("beep", seconds);
    s->loop = loop;
    return s;
  }
  int Count(AudioOp op) const {
    int n = 0;
    for (auto& c : backend->calls()) n += c.op == op;
    return n;
  }

  fs::path content;
  double wallMs = 1000;
  NullAudioBackend* backend = nullptr;
};

TEST_F(AudioTest, PlayLastsTheClipLengthByTheWallClockNotTheTimeScale) {
  AudioSource* s = Source(1.0);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  Time::setTimeScale(0);  // a paused game
  // 900 ms of the 1000 have passed, so the sound is still on even though game time stands still.
  // The 150 added below take it to 1050 ms and past its end.
  wallMs += 900;
  Frames(3);
  EXPECT_TRUE(s->isPlaying());
  wallMs += 150;
  EXPECT_FALSE(s->isPlaying());
  // Frames alone, however many, do not move sound along.
  Time::setTimeScale(1);
  s->Play();
  Frames(120);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, PlayWhilePlayingRestartsFromTheBeginning) {
  AudioSource* s = Source(1.0);
  s->Play();
  VoiceId first = s->voice();
  wallMs += 800;
  s->Play();
  // Restarting is a Stop of the old voice followed by a Play with a new id, which is why the
  // counts below are two and one. An id kept from before the restart no longer refers to the
  // sound.
  EXPECT_NE(s->voice(), first);
  EXPECT_DOUBLE_EQ(backend->PlayedSeconds(s->voice()), 0.0);
  EXPECT_EQ(Count(AudioOp::Play), 2);
  EXPECT_EQ(Count(AudioOp::Stop), 1);
  wallMs += 800;  // 1.6 s after the first start: the restarted sound plays on
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnPauseContinues) {
  AudioSource* s = Source(1.0);
  s->Play();
  wallMs += 300;
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  wallMs += 5000;
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  // Only the 300 ms before the pause count, not the 5000 during it. From here 650 ms more make
  // 950, still playing, and another 100 make 1050, past the one-second clip.
  EXPECT_NEAR(backend->PlayedSeconds(s->voice()), 0.3, 1e-9);
  wallMs += 650;
  EXPECT_TRUE(s->isPlaying());
  wallMs += 100;
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, StopEndsTheSoundAndLaterCallsAreHarmless) {
  AudioSource* s = Source(1.0, /*loop=*/true);
  s->Play();
  wallMs += 10000;
  EXPECT_TRUE(s->isPlaying()) << "a looping sound outlasts its clip";
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  // Voice 0 means that the source has no sound. The calls after this find nothing to act on, so
  // the backend's Stop count stays at one.
  EXPECT_EQ(s->voice(), 0);
  s->Pause();
  s->UnPause();
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Count(AudioOp::Stop), 1);
}

TEST_F(AudioTest, VolumeIsClampedAndFollowsASoundInProgress) {
  AudioSource* s = Source(1.0);
  // Writing the field directly bypasses the clamp in setVolume, so the value has to be limited
  // when Play hands it to the backend.
  s->volume = 3;
  s->Play();
  EXPECT_FLOAT_EQ(backend->volume(s->voice()), 1.0f);
  s->setVolume(0.25f);
  EXPECT_FLOAT_EQ(backend->volume(s->voice()), 0.25f);
  s->setVolume(-1);
  // setVolume stores the clamped value in the field as well, so reading it back gives 0 and not
  // -1.
  EXPECT_FLOAT_EQ(s->volume, 0.0f);
}

TEST_F(AudioTest, WithoutAClipEverythingIsANoOp) {
  auto* s = CreateObject("mute")->AddComponent<AudioSource>();
  s->Play();
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // Covers every operation at once: without a clip not a single request gets as far as the
  // backend.
  EXPECT_TRUE(backend->calls().empty());
}

TEST_F(AudioTest, SceneFieldsNameTheClipAndPlayOnAwakeStartsItDisableStopsIt) {
  SceneLoader::RegisterSceneText("music", R"({"objects": [{"name": "radio", "components": [
      {"type": "AudioSource", "clip": "sfx/theme", "volume": 0.5, "loop": true}]}]})");
  ASSERT_NE(LoadScene("music"), nullptr);
  auto* s = Find("radio")->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->clip, nullptr);
  EXPECT_NEAR(s->clip->lengthSeconds(), 3.0, 1e-9);
  // No frame has run and the scene does not mention playOnAwake, so it is on by default and the
  // sound starts as part of loading.
  ASSERT_EQ(Count(AudioOp::Play), 1);
  const AudioCall& play = backend->calls().front();
  EXPECT_EQ(play.clip, "sfx/theme");
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_TRUE(play.loop);
  EXPECT_TRUE(s->isPlaying());
  // Deactivating the object has to stop a looping sound, which would otherwise go on without end.
  Find("radio")->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(Count(AudioOp::Stop), 1);
}

// Two messages are expected, a warning from the clip lookup and an error for the asset name the
// scene could not resolve. As with controllers, one bad field makes the whole load return null.
TEST_F(AudioTest, UnknownClipNameFailsTheSceneLoad) {
  SceneLoader::RegisterSceneText("broken", R"({"objects": [{"name": "radio", "components": [
      {"type": "AudioSource", "clip": "nope"}]}]})");
  EXPECT_EQ(LoadScene("broken"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip 'nope'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown asset 'nope'"));
}

TEST_F(AudioTest, ClipsLoadOnceByNameAndStayInsideTheAudioFolder) {
  auto a = AudioClip::Load("blip");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, AudioClip::Load("blip"));
  EXPECT_NEAR(a->lengthSeconds(), 0.5, 1e-9);
  // The name carries neither folder nor extension; loading adds both. This one resolves to a .wav
  // file, while "sfx/theme" above resolves to an .ogg.
  EXPECT_EQ(a->path(), (content / "audio" / "blip.wav").string());
  // Climbing out with "..", absolute paths and backslashes are all refused, so a clip name cannot
  // reach outside the audio folder.
  for (const char* bad : {"../audio/blip", "/etc/passwd", "", "a\\b"}) EXPECT_EQ(AudioClip::Load(bad), nullptr) << bad;
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad clip name"));
}

TEST_F(AudioTest, LengthReaderRefusesFilesItCannotRead) {
  std::ofstream(content / "junk.wav", std::ios::binary) << "RIFF\x04\0\0\0WAVE";
  std::ofstream(content / "text.ogg") << "not a sound";
  // A negative length is the reader's sign of failure, for malformed and for missing files alike,
  // so callers must test the sign before using the result.
  EXPECT_LT(SoundFileSeconds((content / "junk.wav").string()), 0);
  EXPECT_LT(SoundFileSeconds((content / "text.ogg").string()), 0);
  EXPECT_LT(SoundFileSeconds((content / "missing.wav").string()), 0);
}

TEST_F(AudioTest, MasterVolumeIsClampedAndPassedToTheBackend) {
  engine().GetSystem<AudioSystem>().setMasterVolume(2);
  EXPECT_FLOAT_EQ(engine().GetSystem<AudioSystem>().masterVolume(), 1.0f);
  ASSERT_FALSE(backend->calls().empty());
  EXPECT_EQ(backend->calls().back().op, AudioOp::SetMasterVolume);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST(AudioFallback, WindowedEngineWithoutAnAudioDeviceUsesTheNullBackendWithAWarning) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  // Must exist before the engine is built, since the warning is logged while audio starts up.
  LogCapture log;
  {
    EngineConfig config;
    config.headless = false;
    Engine engine(config);
    EXPECT_NE(engine.GetSystem<AudioSystem>().nullBackend(), nullptr);
  }
  // The environment belongs to the whole process, so it is put back for later tests, and a
  // variable that was not set before is removed instead of being left empty.
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound is off"));
}

TEST(AudioFallback, WindowedEngineWithTheDummyDriverPlaysThroughSdlMixer) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    EngineConfig config;
    config.headless = false;
    Engine engine(config);
    AudioSystem& audio = engine.GetSystem<AudioSystem>();
    // A null result from nullBackend is how a caller can tell that a real backend is in use.
    EXPECT_EQ(audio.nullBackend(), nullptr);
    EXPECT_EQ(audio.backend().name(), "sdl_mixer");
    // A clip without a file cannot be decoded: nothing plays, nothing breaks.
    EXPECT_EQ(audio.backend().Play(AudioClip::Create("none", 1), 1, false), 0);
    fs::path wav = fs::temp_directory_path() / ("cat_audio_sdl_" + std::to_string(getpid()) + ".wav");
    // 8000 samples at 8000 per second last one second, matching the length given to the clip
    // below. The clip is built directly from a path, so no content folder is needed.
    WriteWav(wav, 8000, 8000);
    auto clip = std::make_shared<AudioClip>("blip", wav.string(), 1.0);
    VoiceId voice = audio.backend().Play(clip, 0.5f, false);
    // As with AudioSource, 0 stands for no voice, here meaning that the file could not be played.
    ASSERT_NE(voice, 0);
    EXPECT_TRUE(audio.backend().IsPlaying(voice));
    audio.backend().Pause(voice);
    EXPECT_TRUE(audio.backend().IsPaused(voice));
    // Paused and playing exclude each other, and after Stop the voice is neither. The null backend
    // is held to the same rule through AudioSource in the pause test.
    EXPECT_FALSE(audio.backend().IsPlaying(voice));
    audio.backend().Stop(voice);
    EXPECT_FALSE(audio.backend().IsPaused(voice));
    EXPECT_FALSE(audio.backend().IsPlaying(voice));
    fs::remove(wav);
  }
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace eng::test
