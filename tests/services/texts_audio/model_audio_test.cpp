// The audio player: volumes kept in the save file, themes, the effect pool
// and the reports of missing clips.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/type_builder.h"
#include "services/audio/model_audio.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"
#include "services/texts/strings_manager.h"
#include "texts_audio_support.h"

using namespace texts_audio_test;
using MainConsts::LevelNames;

namespace {

// SetUp writes one WAV file for each of these names. "no_such_file", which the table below also
// uses, is left out on purpose so that one entry has no clip.
constexpr const char* kClips[] = {"theme_city", "theme_map", "theme_boss", "theme_fail", "shot",
                                  "jump",       "coin",      "hit",        "letter_loop"};

// Duplicates and gaps are deliberate: "city" and "shot" are each listed twice with different clips
// to show which entry wins, "theme_boss" is only in audioList, and "silent" names a clip without a
// file.
constexpr const char* kSoundTable = R"({
  "themeList": [{"name": "city", "clip": "theme_city"}, {"name": "map", "clip": "theme_map"},
                {"name": "city", "clip": "theme_map"}],
  "audioList": [{"name": "shot", "clip": "shot"}, {"name": "jump", "clip": "jump"},
                {"name": "coin", "clip": "coin"}, {"name": "hit", "clip": "hit"},
                {"name": "theme_boss", "clip": "theme_boss"}, {"name": "theme_fail", "clip": "theme_fail"},
                {"name": "letter_loop", "clip": "letter_loop"}, {"name": "shot", "clip": "jump"},
                {"name": "silent", "clip": "no_such_file"}]})";

// The services object with its audio sources as children, the way the
// content template sets them up.
std::string ServicesObject(int poolSize, bool loopSourceLoops = true) {
  // Children and references are built in the same loop, so entry i of audSoundList is the child
  // "aud_sound_i". A size of 0 gives an empty list and no pool children.
  std::string pool, poolRefs;
  for (int i = 0; i < poolSize; ++i) {
    const std::string name = "aud_sound_" + std::to_string(i);
    // Each pool child starts with a comma because it is appended after the three fixed children;
    // the references form a list of their own, so there the first one goes without.
    pool += R"(, {"name": ")" + name + R"(", "components": [{"type": "AudioSource", "playOnAwake": false}]})";
    poolRefs += std::string(i ? ", " : "") + R"({"ref": "global_manager/)" + name + R"("})";
  }
  return R"({"name": "global_manager", "components": [
      {"type": "JsonParser", "isCrypt": false},
      {"type": "ModelInput"},
      {"type": "SoundsManager", "asset": "test_sounds"},
      {"type": "ModelAudio",
       "audTheme": {"ref": "global_manager/aud_theme"},
       "audSubTheme": {"ref": "global_manager/aud_sub_theme"},
       "audSoundList": [)" + poolRefs + R"(],
       "audSoundLoop": {"ref": "global_manager/aud_sound_loop"}}],
    "children": [
      {"name": "aud_theme", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]},
      {"name": "aud_sub_theme", "components": [{"type": "AudioSource", "playOnAwake": false}]},
      {"name": "aud_sound_loop", "components": [{"type": "AudioSource", "loop": )" +
         std::string(loopSourceLoops ? "true" : "false") + R"(, "playOnAwake": false}]})" + pool + "]}";
}

// Tests either call Start, which loads the scene and then clears the records, or load the scene
// themselves when they need what was logged during the start. Results are read from the sources,
// the null backend's call record and the save file.
class ModelAudioTest : public ServicesTest {
 protected:
  // A save file with the default bindings (so the input service keeps it)
  // and the given volume list (nullopt: none).
  void WriteSaveWithVolumes(std::optional<std::vector<std::int32_t>> volumes) {
    // This input service belongs to no scene; it only supplies the default bindings that
    // SettingsInitialize needs. The store writes unencrypted, as the scene's JsonParser is set to
    // read.
    ModelInput input;
    JsonParser store;
    store.isCrypt = false;
    store.SettingsInitialize(input.defaultKeyboardSettings, input.defaultGamepadSettings,
                             input.defaultGamepadAxisSettings);
    // Null and an empty list are different cases: nullopt stores no list at all, while an empty
    // vector stores a list with no entries.
    store.allSaves.commonSettings.volumeConfig = volumes ? SaveRecords::NewList(*volumes) : nullptr;
    ASSERT_TRUE(store.SaveData());
  }
  void SetUp() override {
    // The clip files and the table have to be in place before a scene loads, and the engine is
    // started on the same directory the files are written to.
    for (const char* clip : kClips) WriteWav(fs::path(content.path()) / "audio" / (std::string(clip) + ".wav"), 2);
    ContentTable::RegisterText("sounds", "test_sounds", kSoundTable);
    StartEngine(content.path());
  }
  // Loads the services object and runs its start steps.
  ModelAudio& Start(int poolSize = 3, bool loopSourceLoops = true) {
    LoadObjects("audio_scene", {ServicesObject(poolSize, loopSourceLoops)});
    audio = eng::Find(ObjectNames::kServices)->GetComponent<ModelAudio>();
    // Loading has already run the start steps. Clearing here lets a test count calls and log lines
    // from zero, but it also drops start-up warnings. Volumes and the save file keep what the
    // start step did to them.
    backend().ClearCalls();
    log.Clear();
    return *audio;
  }
  eng::NullAudioBackend& backend() { return *engine->GetSystem<eng::AudioSystem>().nullBackend(); }
  eng::AudioSource& Pool(int i) { return *audio->audSoundList.at(i); }
  std::string ClipOf(const eng::AudioSource& s) { return s.clip ? s.clip->name() : "<none>"; }
  // Which pool sources are sounding, e.g. "shot,-,jump".
  std::string PoolState() {
    std::string out;
    for (size_t i = 0; i < audio->audSoundList.size(); ++i)
      out += (i ? "," : "") + (Pool(static_cast<int>(i)).isPlaying() ? ClipOf(Pool(static_cast<int>(i))) : "-");
    return out;
  }
  // Parses the file anew on each call, so it shows what was written and not what the store holds
  // in memory. A file that can't be parsed and a missing list both give an empty vector, the same
  // as a stored empty list.
  std::vector<int> SavedVolumes() {
    auto doc = ReadSave(data.path());
    if (doc.is_discarded() || !doc["commonSettings"]["volumeConfig"].is_array()) return {};
    return doc["commonSettings"]["volumeConfig"].get<std::vector<int>>();
  }
  // Counts plays the backend received, including sounds that were cut off since; PoolState shows
  // only those still sounding.
  int Plays() {
    int n = 0;
    for (const auto& c : backend().calls()) n += c.op == eng::AudioOp::Play;
    return n;
  }

  Scratch content;
  ModelAudio* audio = nullptr;
};

}  // namespace

// --- Start order and volumes ------------------------------------------------------

TEST_F(ModelAudioTest, StartsAfterTheStoreAndTheInputService) {
  // Lower values start first. The comparison is strict because equal values would not settle which
  // of the two services comes first.
  EXPECT_LT(eng::TypeOf<JsonParser>().executionOrder, eng::TypeOf<ModelInput>().executionOrder);
  EXPECT_LT(eng::TypeOf<ModelInput>().executionOrder, eng::TypeOf<ModelAudio>().executionOrder);
  EXPECT_LT(eng::TypeOf<JsonParser>().executionOrder, eng::TypeOf<StringsManager>().executionOrder);
}

TEST_F(ModelAudioTest, FirstStartSavesFiftyFiftyAndAppliesIt) {
  ModelAudio& a = Start();
  // No save exists before this start, so the file read here was created by the start step itself.
  EXPECT_EQ(SavedVolumes(), (std::vector<int>{50, 50}));
  EXPECT_EQ(a.GetVolume(0), 50);
  EXPECT_FLOAT_EQ(a.audTheme->volume, 0.5f);
  EXPECT_FLOAT_EQ(Pool(2).volume, 0.5f);
}

TEST_F(ModelAudioTest, MusicAndSoundVolumesGoToTheirOwnSources) {
  WriteSaveWithVolumes(std::vector<std::int32_t>{70, 30});
  ModelAudio& a = Start();
  EXPECT_FLOAT_EQ(a.audTheme->volume, 0.7f);
  EXPECT_FLOAT_EQ(a.audSubTheme->volume, 0.7f);
  // Index 0 of the stored list drives both music sources and index 1 the pool and the loop source:
  // 70 becomes 0.7 and 30 becomes 0.3.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Pool(i).volume, 0.3f) << i;
  EXPECT_FLOAT_EQ(a.audSoundLoop->volume, 0.3f);
  EXPECT_EQ(SavedVolumes(), (std::vector<int>{70, 30})) << "stored volumes are not written again";

  a.ThemePlay(LevelNames::city);
  a.SoundPlay("shot");
  // Start cleared the record, so call 0 is the theme and call 1 the effect. Each must already
  // carry its volume when it begins to play.
  ASSERT_EQ(backend().calls().size(), 2u);
  EXPECT_FLOAT_EQ(backend().calls()[0].volume, 0.7f);
  EXPECT_FLOAT_EQ(backend().calls()[1].volume, 0.3f);

  a.SetVolume(1, 90);  // changes the effect in progress, not the music
  // Reads the volume from the backend's voice, not from the source, to show that the change
  // reaches a sound already playing.
  EXPECT_FLOAT_EQ(backend().volume(Pool(0).voice()), 0.9f);
  EXPECT_FLOAT_EQ(backend().volume(a.audTheme->voice()), 0.7f);
  EXPECT_FLOAT_EQ(a.audSoundLoop->volume, 0.9f);
}

TEST_F(ModelAudioTest, SetVolumeReachesTheFileWithTheNextWriteOfAnyKind) {
  ModelAudio& a = Start();
  a.SetVolume(0, 70);
  EXPECT_EQ(SavedVolumes(), (std::vector<int>{50, 50})) << "SetVolume does not write";
  // Both sides are the same list object. That is why SetVolume needs no write of its own: it edits
  // the store's data in place, and any later SaveData carries the new value along.
  EXPECT_EQ(a.volumeList, a.jsonParser->GetVolumeSettings()) << "the store's own list";
  a.jsonParser->SaveData();  // e.g. a slot save
  EXPECT_EQ(SavedVolumes(), (std::vector<int>{70, 50}));
  a.SetVolume(1, 20);
  a.SaveVolume();
  EXPECT_EQ(SavedVolumes(), (std::vector<int>{70, 20}));
}

TEST_F(ModelAudioTest, StoredVolumeListsOfEveryLength) {
  struct Case {
    const char* name;
    std::optional<std::vector<std::int32_t>> stored;
    std::vector<int> used;  // volumeList after the start step
    std::vector<int> saved;  // in the file after the start step
    bool warned;
  };
  // A missing or empty list is replaced by 50, 50 and saved at once. A short one is only padded in
  // memory, so [80] is used as 80, 50 while the file still says [80]. A third value is kept and
  // not used by any source checked here.
  const Case cases[] = {
      {"absent", std::nullopt, {50, 50}, {50, 50}, false},
      {"[]", std::vector<std::int32_t>{}, {50, 50}, {50, 50}, false},
      {"[80]", std::vector<std::int32_t>{80}, {80, 50}, {80}, true},  // padded in memory, written with the next save
      {"[10,20,30]", std::vector<std::int32_t>{10, 20, 30}, {10, 20, 30}, {10, 20, 30}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine by running the fixture's steps by hand. The loop ends after a
    // SetUp, so the framework's final TearDown still has a matching one.
    TearDown();
    log.Clear();
    SetUp();
    // Has to come before the scene loads, since the start step reads the volumes from this file.
    WriteSaveWithVolumes(c.stored);
    // Start is not used here because it clears the log, and the padding warning is given while the
    // scene loads.
    LoadObjects("audio_scene", {ServicesObject(3)});
    audio = eng::Find(ObjectNames::kServices)->GetComponent<ModelAudio>();
    EXPECT_EQ(std::vector<int>(audio->volumeList->begin(), audio->volumeList->end()), c.used);
    EXPECT_EQ(SavedVolumes(), c.saved);
    EXPECT_FLOAT_EQ(audio->audTheme->volume, c.used[0] / 100.0f);
    EXPECT_FLOAT_EQ(Pool(0).volume, c.used[1] / 100.0f);
    EXPECT_EQ(log.Contains(eng::LogLevel::Warning, "padded with 50"), c.warned);
  }
}

TEST_F(ModelAudioTest, VolumesOutsideTheirRangeAreClamped) {
  // One value above and one below the range: 250 is used as 100, giving a source volume of 1.0,
  // and -20 as 0.
  WriteSaveWithVolumes(std::vector<std::int32_t>{250, -20});
  ModelAudio& a = Start();
  EXPECT_FLOAT_EQ(a.audTheme->volume, 1.0f);
  EXPECT_FLOAT_EQ(Pool(0).volume, 0.0f);
  EXPECT_EQ(a.GetVolume(0), 100);
  EXPECT_EQ(a.GetVolume(1), 0);
  // The limit holds for later changes as well as for stored values; 101 is the first value above
  // the range.
  a.SetVolume(1, 101);
  EXPECT_EQ(a.GetVolume(1), 100);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "101 is outside 0..100"));
}

TEST_F(ModelAudioTest, VolumeIndexesOtherThanMusicAndSoundsAreSkipped) {
  ModelAudio& a = Start();
  // The list has two entries, so 2 is the first index past its end. Reading such an index gives 0,
  // which differs from the 50 a valid entry holds at this point.
  for (int index : {-1, 2, 99}) {
    a.SetVolume(index, 10);
    EXPECT_EQ(a.GetVolume(index), 0);
  }
  EXPECT_EQ(a.GetVolume(0), 50);
  EXPECT_EQ(a.GetVolume(1), 50);
  // Writing to index 2 or 99 must not make the list grow, because the list is the store's and
  // would go to the file with the next save.
  EXPECT_EQ(a.volumeList->size(), 2u);
  EXPECT_FLOAT_EQ(a.audTheme->volume, 0.5f);
  EXPECT_FLOAT_EQ(Pool(0).volume, 0.5f);
  // Three indexes, each refused once by SetVolume and once by GetVolume, make six warnings.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 6);
}

// --- The effect pool ----------------------------------------------------------------

TEST_F(ModelAudioTest, AnEffectNeverOverlapsItself) {
  ModelAudio& a = Start(3);
  a.SoundPlay("shot");
  EXPECT_EQ(PoolState(), "shot,-,-");
  // The second shot goes to source 1, the next in turn, and the one on source 0 is stopped, so a
  // single shot is heard at any time.
  a.SoundPlay("shot");
  EXPECT_EQ(PoolState(), "-,shot,-");
  a.SoundPlay("shot");
  EXPECT_EQ(PoolState(), "-,-,shot");
  // soundIndex names the source for the next effect. After sources 0, 1 and 2 it is back at 0.
  EXPECT_EQ(a.soundIndex, 0);
  a.SoundPlay("shot");
  EXPECT_EQ(PoolState(), "shot,-,-") << "round robin wraps";
}

TEST_F(ModelAudioTest, TheFourthEffectOnAPoolOfThreeCutsOffTheFirst) {
  ModelAudio& a = Start(3);
  for (const char* id : {"shot", "jump", "coin"}) a.SoundPlay(id);
  EXPECT_EQ(PoolState(), "shot,jump,coin");
  // All three sources are busy and the index has wrapped to 0, so "hit" takes source 0 although
  // "shot" is still playing there; the index then moves on to 1.
  a.SoundPlay("hit");
  EXPECT_EQ(PoolState(), "hit,jump,coin");
  EXPECT_EQ(a.soundIndex, 1);
}

TEST_F(ModelAudioTest, SelfCutStopsOnlyTheSameClip) {
  ModelAudio& a = Start(3);
  a.SoundPlay("jump");
  a.SoundPlay("coin");
  a.SoundPlay("jump");  // on source 2; source 0's jump stops, coin plays on
  EXPECT_EQ(PoolState(), "-,coin,jump");
}

TEST_F(ModelAudioTest, APoolOfOneRestartsEveryEffect) {
  ModelAudio& a = Start(1);
  a.SoundPlay("shot");
  a.SoundPlay("coin");
  // With a single source the index has nowhere to go and stays 0, so each effect replaces the one
  // before, even a different one. Both still count as plays.
  EXPECT_EQ(PoolState(), "coin");
  EXPECT_EQ(a.soundIndex, 0);
  EXPECT_EQ(Plays(), 2);
}

TEST_F(ModelAudioTest, AMissingEffectIsReportedOnceAndDoesNotAdvanceThePool) {
  ModelAudio& a = Start(3);
  a.SoundPlay("shot");
  log.Clear();
  a.SoundPlay("nope");
  EXPECT_EQ(Warnings(log), (std::vector<std::string>{"Audio Sound \"nope\" not found"}));
  // The index is 1 from the earlier shot and not from the failed call. An unknown id uses up no
  // turn and cuts off nothing.
  EXPECT_EQ(a.soundIndex, 1);
  EXPECT_EQ(PoolState(), "shot,-,-");
}

TEST_F(ModelAudioTest, AnEmptyPoolOrAnUnsetEntryIsWarnedAboutAndSkipped) {
  ModelAudio& a = Start(0);
  a.SoundPlay("shot");
  EXPECT_EQ(Plays(), 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "pool is empty"));

  // The call on the empty pool left soundIndex at 0, so the unset entry is the first to be tried.
  // The loop source is borrowed as entry 1 because this scene was built without pool sources.
  a.audSoundList = {nullptr, eng::Ref<eng::AudioSource>(a.audSoundLoop.get())};
  log.Clear();
  // Moving on matters: if the index stayed on the unset entry, every later effect would be lost as
  // well.
  a.SoundPlay("shot");  // entry 0 is unset: skipped, and the pool moves on
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "entry 0 is not set"));
  a.SoundPlay("shot");
  EXPECT_EQ(ClipOf(*a.audSoundLoop), "shot");
  EXPECT_EQ(Plays(), 1);
}

// --- Music ----------------------------------------------------------------------------

TEST_F(ModelAudioTest, ThemesComeFromTheThemeListAndSpecialThemesFromTheSoundList) {
  ModelAudio& a = Start();
  a.ThemePlay(LevelNames::city);
  EXPECT_EQ(ClipOf(*a.audTheme), "theme_city") << "the first entry of a scene wins";
  EXPECT_TRUE(a.audTheme->isPlaying());
  a.ThemeSpecialPlay("theme_boss");
  EXPECT_EQ(ClipOf(*a.audTheme), "theme_boss");
  log.Clear();
  // "city" exists only in themeList, and the special lookup searches the sound list, so it fails.
  // The theme that is playing stays as it was.
  a.ThemeSpecialPlay("city");
  EXPECT_EQ(Warnings(log), (std::vector<std::string>{"Audio Special Theme 'city' not found"}));
  EXPECT_EQ(ClipOf(*a.audTheme), "theme_boss");
}

TEST_F(ModelAudioTest, AThemeMissingForASceneKeepsThePreviousThemePlaying) {
  ModelAudio& a = Start();
  a.ThemePlay(LevelNames::map);
  // Remembering the voice lets the test tell a theme that simply played on from one that was
  // restarted with the same clip.
  const auto voice = a.audTheme->voice();
  log.Clear();
  a.ThemePlay(LevelNames::forest);
  EXPECT_EQ(Warnings(log), (std::vector<std::string>{"Audio Theme 'forest' not found"}));
  EXPECT_EQ(ClipOf(*a.audTheme), "theme_map");
  EXPECT_EQ(a.audTheme->voice(), voice);
  EXPECT_TRUE(a.audTheme->isPlaying());
}

TEST_F(ModelAudioTest, SubThemeLoopsAsAskedAndSceneSubThemesAlwaysLoop) {
  ModelAudio& a = Start();
  // The request overwrites the loop flag of the source: the stinger turns it off, and the scene
  // sub-theme right after has to turn it on again without being asked.
  a.SubThemePlay("theme_fail", false);
  EXPECT_EQ(ClipOf(*a.audSubTheme), "theme_fail");
  EXPECT_FALSE(backend().calls().back().loop);
  a.SubThemePlay(LevelNames::map);
  EXPECT_EQ(ClipOf(*a.audSubTheme), "theme_map");
  EXPECT_TRUE(backend().calls().back().loop);
  a.SubThemePlay("letter_loop", true);
  EXPECT_TRUE(a.audSubTheme->loop);
  a.SubThemeStop();
  EXPECT_FALSE(a.audSubTheme->isPlaying());
}

TEST_F(ModelAudioTest, PauseResumeAndStopNeedAClip) {
  ModelAudio& a = Start();
  // None of the sources has a clip yet. Screens may pause or stop music that was never started, so
  // these calls send nothing to the backend and log nothing.
  a.ThemePause(true);
  a.ThemeStop();
  a.SubThemeStop();
  a.SoundLoopPause(true);
  EXPECT_TRUE(backend().calls().empty());
  EXPECT_TRUE(log.lines().empty());

  a.ThemePlay(LevelNames::city);
  // The same method pauses with true and resumes with false; after resuming, the source counts as
  // playing again.
  a.ThemePause(true);
  EXPECT_TRUE(a.audTheme->isPaused());
  a.ThemePause(false);
  EXPECT_TRUE(a.audTheme->isPlaying());
  a.ThemeStop();
  EXPECT_FALSE(a.audTheme->isPlaying());
}

// Themes stream, and the mixer has one music stream: a scene's theme played
// as the sub-theme takes it over the paused theme, which then resumes where
// it was; a decoded sub-theme (a stinger, the typing loop) plays beside it.
TEST_F(ModelAudioTest, ThemePausedUnderASubThemeResumesInPlace) {
  ModelAudio& a = Start();
  a.ThemePlay(LevelNames::city);
  // Time is moved by hand. The theme plays 1.5 s, is paused while 4 s pass under the sub-theme,
  // then plays another 0.5 s, so its position must be 2.0 s; 6.0 would mean the pause was counted,
  // 0.5 that it restarted.
  wallMs += 1500;
  a.ThemePause(true);
  a.SubThemePlay(LevelNames::map);
  EXPECT_TRUE(a.audSubTheme->isPlaying());
  wallMs += 4000;
  // The sub-theme is stopped before the theme resumes because both stream and there is only one
  // music stream to share.
  a.SubThemeStop();
  a.ThemePause(false);
  EXPECT_TRUE(a.audTheme->isPlaying());
  wallMs += 500;
  EXPECT_NEAR(backend().PlayedSeconds(a.audTheme->voice()), 2.0, 1e-9);

  a.SubThemePlay("letter_loop", true);
  EXPECT_TRUE(a.audSubTheme->isPlaying());
  EXPECT_TRUE(a.audTheme->isPlaying()) << "a decoded sub-theme does not hold the theme";
}

TEST_F(ModelAudioTest, TheLoopSourceKeepsItsSceneLoopFlag) {
  ModelAudio& a = Start(3, /*loopSourceLoops=*/false);
  // Unlike SubThemePlay, this call takes no loop argument and leaves the flag alone, so a source
  // set not to loop in the scene plays its clip once.
  a.SoundLoopPlay("letter_loop");
  EXPECT_EQ(ClipOf(*a.audSoundLoop), "letter_loop");
  EXPECT_FALSE(backend().calls().back().loop);
  a.SoundLoopPause(true);
  EXPECT_TRUE(a.audSoundLoop->isPaused());
  a.SoundLoopPause(false);
  a.SoundLoopStop();
  EXPECT_FALSE(a.audSoundLoop->isPlaying());
}

TEST_F(ModelAudioTest, EveryMissingClipGivesExactlyItsOneWarning) {
  ModelAudio& a = Start();
  // Pairs a call with the full text of its warning, as quotes and wording differ between the
  // methods.
  struct Case {
    std::function<void()> call;
    std::string warning;
  };
  const Case cases[] = {
      {[&] { a.SoundPlay("nope"); }, "Audio Sound \"nope\" not found"},
      {[&] { a.SoundPlay("silent"); }, "Audio Sound \"silent\" not found"},  // listed, but no clip file
      {[&] { a.ThemePlay(LevelNames::loading); }, "Audio Theme 'loading' not found"},
      {[&] { a.ThemeSpecialPlay("nope"); }, "Audio Special Theme 'nope' not found"},
      {[&] { a.SubThemePlay("nope", true); }, "Audio SubTheme \"nope\" not found"},
      {[&] { a.SubThemePlay(LevelNames::caves); }, "Audio SubTheme \"caves\" not found"},
      {[&] { a.SoundLoopPlay("nope"); }, "Audio Sound Loop \"nope\" not found"},
  };
  for (const Case& c : cases) {
    log.Clear();
    c.call();
    EXPECT_EQ(Warnings(log), std::vector<std::string>{c.warning});
    // Warnings alone would miss extra lines at other levels, so the total number of lines is
    // checked too.
    EXPECT_EQ(log.lines().size(), 1u) << c.warning;
  }
  // Seven failed calls in a row must leave the sources and the pool index as they were after the
  // start.
  EXPECT_TRUE(backend().calls().empty()) << "no source was touched";
  EXPECT_EQ(a.soundIndex, 0);
}

TEST_F(ModelAudioTest, WithoutStoreOrSoundTableNothingBreaks) {
  // ModelAudio is the only component here, so it has neither a store to hold volumes nor a table
  // to look clips up in, and its sources are unset. Start is not used because it would clear the
  // warnings checked next.
  LoadObjects("audio_bare", {R"({"name": "global_manager", "components": [{"type": "ModelAudio"}]})"});
  ModelAudio& a = *eng::Find(ObjectNames::kServices)->GetComponent<ModelAudio>();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no SoundsManager"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "audTheme is not set"));
  // The default of 50 holds even without a store to keep it.
  EXPECT_EQ(a.GetVolume(1), 50);
  // These calls have no results to compare; the point is that each returns normally with nothing
  // set. That SaveVolume wrote nothing is checked by the missing file at the end.
  a.SetVolume(0, 30);
  a.SaveVolume();
  a.ThemePause(false);
  a.SoundLoopStop();
  log.Clear();
  a.ThemePlay(LevelNames::city);
  EXPECT_EQ(Warnings(log), (std::vector<std::string>{"Audio Theme 'city' not found"}));
  EXPECT_FALSE(fs::exists(SavePath(data.path())));
}

// --- The services object as the content template sets it up -------------------------

namespace {

// The entries the shipped global_manager template carries for the audio services.
constexpr const char* kTemplate = R"({"object": {"name": "global_manager",
  "components": [
    {"type": "JsonParser", "isCrypt": false},
    {"type": "ModelInput"},
    {"type": "SoundsManager", "asset": "test_sounds"},
    {"type": "ModelAudio",
     "audTheme": {"ref": "global_manager/aud_theme"},
     "audSubTheme": {"ref": "global_manager/aud_sub_theme"},
     "audSoundList": [{"ref": "global_manager/aud_sound_0"}, {"ref": "global_manager/aud_sound_1"},
                      {"ref": "global_manager/aud_sound_2"}, {"ref": "global_manager/aud_sound_3"},
                      {"ref": "global_manager/aud_sound_4"}, {"ref": "global_manager/aud_sound_5"}],
     "audSoundLoop": {"ref": "global_manager/aud_sound_loop"}}],
  "children": [
    {"name": "aud_theme", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]},
    {"name": "aud_sub_theme", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "aud_sound_loop", "components": [{"type": "AudioSource", "loop": true, "playOnAwake": false}]},
    {"name": "aud_sound_0", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "aud_sound_1", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "aud_sound_2", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "aud_sound_3", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "aud_sound_4", "components": [{"type": "AudioSource", "playOnAwake": false}]},
    {"name": "aud_sound_5", "components": [{"type": "AudioSource", "playOnAwake": false}]}]}})";

}  // namespace

TEST_F(ModelAudioTest, TheTemplateWiresEverySourceToItsOwnChild) {
  // The template text must be registered before the scene that refers to it by name is loaded.
  eng::SceneLoader::RegisterTemplateText("global_manager", kTemplate);
  LoadObjects("audio_from_template", {R"({"template": "global_manager"})"});
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  ASSERT_NE(services, nullptr);
  audio = services->GetComponent<ModelAudio>();
  // Finds the source through the object tree, independently of the references in ModelAudio, so a
  // reference to the wrong child shows up as a different pointer.
  auto childSource = [&](const char* name) {
    eng::GameObject* child = services->transform().Find(name);
    return child ? child->GetComponent<eng::AudioSource>() : nullptr;
  };
  EXPECT_EQ(audio->audTheme.get(), childSource("aud_theme"));
  EXPECT_EQ(audio->audSubTheme.get(), childSource("aud_sub_theme"));
  EXPECT_EQ(audio->audSoundLoop.get(), childSource("aud_sound_loop"));
  ASSERT_EQ(audio->audSoundList.size(), 6u);
  std::set<eng::AudioSource*> distinct;
  // Six distinct pointers, none of them null, rule out both an unset entry and two entries that
  // share a source. Shared sources would make effects cut each other off too early.
  for (auto& s : audio->audSoundList) distinct.insert(s.get());
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_EQ(distinct.count(nullptr), 0u);
  EXPECT_EQ(SavedVolumes(), (std::vector<int>{50, 50}));
  // The log is not cleared after loading, so this covers the whole start. The expected warning
  // comes from "silent", whose clip "no_such_file" was never written.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << "only the table's clip without a file";
}

TEST_F(ModelAudioTest, ThemesPlayOnAcrossASceneChange) {
  ModelAudio& a = Start();
  a.ThemePlay(LevelNames::map);
  LoadObjects("audio_next_scene", {R"({"name": "scene_marker"})"});
  // The reference taken before the scene change is used again below, which is valid only because
  // the services object, and its ModelAudio with it, survives the load.
  ASSERT_NE(eng::Find(ObjectNames::kServices), nullptr) << "the services object is kept";
  EXPECT_TRUE(a.audTheme->isPlaying());
  EXPECT_EQ(ClipOf(*a.audTheme), "theme_map");
}
