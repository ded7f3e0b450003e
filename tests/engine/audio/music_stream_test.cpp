// Streamed clips (the music) take turns on the one music stream: what a
// theme does when it is paused under a sub-theme, when a sub-theme starts
// over it, and when the sub-theme leaves again. Headless through the null
// backend by the wall clock, and through SDL_mixer with SDL's dummy driver.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "support/engine_fixture.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

// The streamed flag, set after construction, is what makes a clip compete for the one music
// stream. A clip without it, such as the effects further down, plays beside the stream.
std::shared_ptr<AudioClip> StreamClip(const std::string& name, double seconds, const std::string& path = "") {
  auto clip = std::make_shared<AudioClip>(name, path, seconds);
  clip->setStreamed(true);
  return clip;
}

class StreamNullTest : public EngineTest {
 protected:
  // The base fixture must be set up first, since engine() is used right after it. From then on
  // time passes only when a test adds to wallMs, so places can be compared to 1e-9 without
  // sleeping.
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetWallClock([this] { return wallMs; });
    backend = engine().GetSystem<AudioSystem>().nullBackend();
    ASSERT_NE(backend, nullptr);
  }
  // playOnAwake is off so that a source starts only when the test calls Play, which fixes the
  // order in which the sources claim the stream.
  AudioSource* Source(const char* name, std::shared_ptr<AudioClip> clip, bool loop) {
    auto* s = CreateObject(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip = std::move(clip);
    s->loop = loop;
    return s;
  }
  // Sixty seconds is far more than a test's clock advances, so the theme never reaches its loop
  // point and Played can be checked against a plain sum.
  AudioSource* Theme() { return Source("theme", StreamClip("theme_town", 60), true); }
  // A one-shot sub-theme of two seconds.
  AudioSource* SubTheme() { return Source("sub_theme", StreamClip("theme_fanfare", 2), false); }
  // Asks by the source's current voice, so call it only after the source has been played.
  double Played(const AudioSource* s) { return backend->PlayedSeconds(s->voice()); }

  // In milliseconds; the clock lambda reads it afresh on each call, so a change counts at once.
  double wallMs = 1000;
  NullAudioBackend* backend = nullptr;
};

TEST_F(StreamNullTest, ThemePausedUnderASubThemeResumesWhereItWas) {
  AudioSource* theme = Theme();
  AudioSource* sub = SubTheme();
  theme->Play();
  wallMs += 3000;
  theme->Pause();
  sub->Play();
  EXPECT_TRUE(sub->isPlaying());
  EXPECT_TRUE(theme->isPaused());
  wallMs += 1000;
  sub->Stop();
  wallMs += 500;
  EXPECT_TRUE(theme->isPaused()) << "a paused theme waits for its resume";
  // Only the 3 s before Pause count; the 1 s of sub-theme and the 0.5 s of silence add nothing.
  EXPECT_NEAR(Played(theme), 3.0, 1e-9);
  theme->UnPause();
  EXPECT_TRUE(theme->isPlaying());
  wallMs += 1000;
  EXPECT_NEAR(Played(theme), 4.0, 1e-9);
}

TEST_F(StreamNullTest, ResumingThePausedThemeTakesTheStreamFromTheSubTheme) {
  AudioSource* theme = Theme();
  // A 10 s loop cannot run out within this test, so only the theme's UnPause can take the stream
  // from it.
  AudioSource* sub = Source("sub_theme", StreamClip("theme_loop", 10), true);
  theme->Play();
  wallMs += 3000;
  theme->Pause();
  sub->Play();
  wallMs += 1000;
  theme->UnPause();
  EXPECT_TRUE(theme->isPlaying());
  EXPECT_FALSE(sub->isPlaying()) << "held under the theme";
  // A held source is neither playing nor paused: isPaused tells only of its own Pause, not of
  // losing the stream.
  EXPECT_FALSE(sub->isPaused());
  wallMs += 2000;
  // The theme has 3 s before its pause and 2 s after it, while the sub-theme keeps the 1 s it had
  // before it was held.
  EXPECT_NEAR(Played(theme), 5.0, 1e-9);
  EXPECT_NEAR(Played(sub), 1.0, 1e-9);
}

// Whatever takes the sub-theme off the stream, the theme held under it goes
// on from its own place, from that moment.
TEST_F(StreamNullTest, HeldThemeContinuesWhenTheSubThemeLeavesTheStream) {
  struct Case {
    const char* how;
    std::function<void(AudioSource&)> leave;  // at 1 s into the sub-theme
    double themeAtTheEnd;                     // 4 s after the sub-theme started
  };
  // The theme always has 3 s behind it when the sub-theme starts. If the two-second sub-theme runs
  // out, the theme gets the last 2 of the 4 s and ends at 5; if the sub-theme leaves after 1 s,
  // the theme gets 3 s and ends at 6.
  const Case cases[] = {
      {"runs out", [](AudioSource&) {}, 3.0 + 2.0},
      {"stopped", [](AudioSource& s) { s.Stop(); }, 3.0 + 3.0},
      {"paused", [](AudioSource& s) { s.Pause(); }, 3.0 + 3.0},
      {"disabled", [](AudioSource& s) { s.setEnabled(false); }, 3.0 + 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    AudioSource* theme = Theme();
    AudioSource* sub = SubTheme();
    theme->Play();
    wallMs += 3000;
    sub->Play();
    EXPECT_FALSE(theme->isPlaying()) << "one stream: the theme waits";
    EXPECT_FALSE(theme->isPaused()) << "held, not paused";
    wallMs += 1000;
    EXPECT_NEAR(Played(theme), 3.0, 1e-9);
    c.leave(*sub);
    // No frame is run before the checks, so the sub-theme's end must show from the clock alone.
    wallMs += 3000;
    EXPECT_TRUE(theme->isPlaying());
    EXPECT_FALSE(sub->isPlaying());
    EXPECT_NEAR(Played(theme), c.themeAtTheEnd, 1e-9);
    // The cases share one engine and one clock, so both sources are stopped to leave the stream
    // empty for the next case.
    theme->Stop();
    sub->Stop();
  }
}

TEST_F(StreamNullTest, ASubThemeThatRanOutNeverTakesTheStreamBack) {
  AudioSource* theme = Theme();
  AudioSource* sub = SubTheme();
  theme->Play();
  sub->Play();
  wallMs += 3000;  // the sub-theme ended a second ago
  // Pausing and resuming a voice that has already ended must not revive it or push the theme off
  // the stream.
  sub->Pause();
  sub->UnPause();
  EXPECT_FALSE(sub->isPlaying());
  EXPECT_TRUE(theme->isPlaying());
  wallMs += 1000;
  // The theme was held for the sub-theme's 2 s, then played the third second and this last one.
  EXPECT_NEAR(Played(theme), 2.0, 1e-9);
}

TEST_F(StreamNullTest, DecodedEffectsPlayBesideTheStream) {
  AudioSource* theme = Theme();
  AudioSource* effect = Source("jump", AudioClip::Create("jump", 0.5), false);
  AudioSource* loop = Source("trolley", AudioClip::Create("trolley_loop", 1), true);
  theme->Play();
  effect->Play();
  loop->Play();
  // 200 ms is less than the effect's 0.5 s, so the one-shot must still be sounding.
  wallMs += 200;
  EXPECT_TRUE(theme->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_TRUE(loop->isPlaying());
  theme->Pause();
  EXPECT_TRUE(effect->isPlaying()) << "pausing the music leaves the effects alone";
  EXPECT_NEAR(Played(theme), 0.2, 1e-9);
}

TEST_F(StreamNullTest, StopAllEmptiesTheStream) {
  AudioSource* theme = Theme();
  AudioSource* sub = SubTheme();
  theme->Play();
  sub->Play();
  // Goes to the backend, not through the sources, so they must learn of it from their voices. The
  // held theme must not move up when the sub-theme above it stops.
  backend->StopAll();
  EXPECT_FALSE(theme->isPlaying());
  EXPECT_FALSE(sub->isPlaying());
  AudioSource* next = Theme();
  next->Play();
  EXPECT_TRUE(next->isPlaying()) << "no stopped voice holds the stream";
}

// --- SDL_mixer with the dummy driver -------------------------------------------------
// The dummy driver consumes sound in real time, so these cases wait a little
// and compare places with some slack.

void StreamPutLe(std::string& out, std::uint32_t v, int bytes) {
  // Lowest byte first: 22050 is 0x5622, so with 4 bytes it is written as 22 56 00 00.
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A quiet 16-bit mono WAV at 22.05 kHz.
void StreamWriteWav(const fs::path& path, double seconds) {
  const std::uint32_t rate = 22050;
  // The sample count is cut to a whole number before doubling, so the data never ends in half a
  // sample: 0.2 s gives 4410 samples and 8820 bytes.
  const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::string f = "RIFF";
  // The RIFF size counts what follows this field: 36 bytes of headers plus the samples, 8856 for
  // the 0.2 s file.
  StreamPutLe(f, 36 + bytes, 4);
  f += "WAVEfmt ";
  StreamPutLe(f, 16, 4);
  StreamPutLe(f, 1, 2);
  StreamPutLe(f, 1, 2);
  StreamPutLe(f, rate, 4);
  StreamPutLe(f, rate * 2, 4);
  StreamPutLe(f, 2, 2);
  StreamPutLe(f, 16, 2);
  f += "data";
  StreamPutLe(f, bytes, 4);
  f += std::string(bytes, '\0');
  std::ofstream(path, std::ios::binary) << f;
}

void StreamSleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class StreamSdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    hadDriver = old != nullptr;
    // Copied into a string because the pointer from getenv may not survive the setenv below.
    if (old) savedDriver = old;
    // Must come before Open, as SDL picks its driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = fs::temp_directory_path() / ("cat_stream_" + std::to_string(getpid()));
    fs::create_directories(folder);
    StreamWriteWav(folder / "fanfare.wav", 0.2);
    StreamWriteWav(folder / "jump.wav", 1);
    backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
  }
  void TearDown() override {
    // The backend goes first, so that it is gone before the sound files it plays from are deleted.
    backend.reset();
    fs::remove_all(folder);
    // Puts the environment back as it was, unset if it was unset, for the tests that follow in
    // this process.
    if (hadDriver) setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }
  // The name must match a WAV in the folder; the length is only what the clip claims and is not
  // read from the file.
  std::shared_ptr<AudioClip> File(const char* name, double seconds) {
    return StreamClip(name, seconds, (folder / (std::string(name) + ".wav")).string());
  }
  // A looping Ogg Vorbis theme of 2 s (SDL_mixer seeks in it to the sample;
  // in a WAV stream only to the second).
  static std::shared_ptr<AudioClip> Theme() {
    return StreamClip("loop_sine", 2, std::string(CAT_TEST_FIXTURES) + "/audio/loop_sine.ogg");
  }

  LogCapture log;
  bool hadDriver = false;
  std::string savedDriver;
  fs::path folder;
  std::unique_ptr<SdlAudioBackend> backend;
};

TEST_F(StreamSdlTest, ThemePausedUnderASubThemeResumesWhereItWas) {
  VoiceId theme = backend->Play(Theme(), 1, true);
  ASSERT_NE(theme, 0);
  EXPECT_TRUE(backend->IsPlaying(theme));
  StreamSleep(300);
  backend->Pause(theme);
  const double pausedAt = backend->StreamPositionSeconds(theme);
  EXPECT_GT(pausedAt, 0.1);
  VoiceId sub = backend->Play(Theme(), 1, false);
  ASSERT_NE(sub, 0);
  EXPECT_TRUE(backend->IsPlaying(sub));
  EXPECT_TRUE(backend->IsPaused(theme));
  EXPECT_FALSE(backend->IsPlaying(theme));
  StreamSleep(300);
  backend->Stop(sub);
  EXPECT_FALSE(backend->IsPlaying(sub));
  EXPECT_TRUE(backend->IsPaused(theme));
  backend->Resume(theme);
  EXPECT_TRUE(backend->IsPlaying(theme));
  const double resumedAt = backend->StreamPositionSeconds(theme);
  // With a pause near 0.3 s, a restart would read about 0 and a theme that ran on under the
  // sub-theme about 0.6; both fall outside these bounds.
  EXPECT_GE(resumedAt, pausedAt - 0.05) << "the theme does not start over";
  EXPECT_LT(resumedAt, pausedAt + 0.2) << "nor has it moved on while paused";
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "audio:"));
}

TEST_F(StreamSdlTest, HeldThemeContinuesAfterTheSubThemeRunsOut) {
  VoiceId theme = backend->Play(Theme(), 1, true);
  StreamSleep(300);
  VoiceId sub = backend->Play(File("fanfare", 0.2), 1, false);
  EXPECT_TRUE(backend->IsPlaying(sub));
  EXPECT_FALSE(backend->IsPlaying(theme));
  EXPECT_FALSE(backend->IsPaused(theme));
  const double heldAt = backend->StreamPositionSeconds(theme);
  EXPECT_GT(heldAt, 0.1);
  // Three times the fanfare's 0.2 s, which leaves room for the driver's buffering.
  StreamSleep(600);
  backend->Update();  // the frame notices the fanfare's end
  EXPECT_FALSE(backend->IsPlaying(sub));
  EXPECT_TRUE(backend->IsPlaying(theme));
  EXPECT_GE(backend->StreamPositionSeconds(theme), heldAt - 0.05);
}

TEST_F(StreamSdlTest, EffectsPlayOnChannelsBesideTheStream) {
  VoiceId theme = backend->Play(Theme(), 0.5f, true);
  // Not marked as streamed, so it goes to a channel; its 1 s outlasts the checks, which run
  // without sleeping.
  auto jumpClip = std::make_shared<AudioClip>("jump", (folder / "jump.wav").string(), 1.0);
  VoiceId jump = backend->Play(jumpClip, 1, false);
  ASSERT_NE(jump, 0);
  EXPECT_TRUE(backend->IsPlaying(theme));
  EXPECT_TRUE(backend->IsPlaying(jump));
  EXPECT_NE(jumpClip->backendSample, nullptr) << "an effect is decoded";
  backend->Stop(theme);
  EXPECT_FALSE(backend->IsPlaying(theme));
  EXPECT_TRUE(backend->IsPlaying(jump));
}

TEST_F(StreamSdlTest, AFileThatIsNoSoundIsReportedAndNothingPlays) {
  std::ofstream(folder / "broken.wav") << "not a sound";
  // Zero is the id for no voice.
  EXPECT_EQ(backend->Play(File("broken", 1), 1, true), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot open the stream"));
  VoiceId theme = backend->Play(Theme(), 1, true);
  EXPECT_TRUE(backend->IsPlaying(theme)) << "the failure left the stream free";
}

}  // namespace
}  // namespace eng::test
