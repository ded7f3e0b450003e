// Reading the text, icon and sound tables: layouts, broken entries, and the
// tables the game ships.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sdl_audio_backend.h"
#include "services/texts/icons_asset.h"
#include "services/audio/sounds_asset.h"
#include "services/texts/strings_asset.h"
#include "services/texts/strings_manager.h"
#include "texts_audio_support.h"

using namespace texts_audio_test;
using MainConsts::LevelNames;

namespace {

// Starts on the source tree's content folder, which is how the shipped tables can be loaded by the
// tests further down.
class TablesTest : public ServicesTest {
 protected:
  void SetUp() override { StartEngine(); }
};

// An engine on a scratch content folder holding a few clips.
class SoundTableTest : public ServicesTest {
 protected:
  // The clips are written before the engine starts on the folder. A table names a clip by its file
  // name without ".wav".
  void SetUp() override {
    for (const char* clip : {"theme_city", "theme_boss", "shot"}) WriteWav(fs::path(content.path()) / "audio" / (std::string(clip) + ".wav"), 1);
    StartEngine(content.path());
  }
  Scratch content;
};

}  // namespace

TEST_F(TablesTest, TextTableKeepsOrderDuplicatesAndEmptyTexts) {
  auto table = Strings::FromJsonText("t", R"({"allTexts": [
    {"id": "a", "ruText": "ру", "enText": "A", "znText": "中", "frText": "F", "itText": "I",
     "deText": "D", "spText": "S", "jpText": "J"},
    {"id": "b", "enText": null},
    {"id": "a", "enText": "A2"}]})");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->allTexts.size(), 3u);
  const textStr& a = table->allTexts[0];
  // The texts are joined in a fixed order, so two swapped languages would change the string even
  // though every field is filled.
  EXPECT_EQ(a.ruText + a.enText + a.znText + a.frText + a.itText + a.deText + a.spText + a.jpText, "руA中FIDSJ");
  EXPECT_EQ(table->allTexts[1].enText, "");
  EXPECT_EQ(table->allTexts[1].jpText, "");
  EXPECT_EQ(table->allTexts[2].enText, "A2");
  // The null enText and the absent fields of "b" become empty texts silently; neither counts as a
  // broken entry.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(TablesTest, BrokenTextEntriesAreWarnedAboutAndTheRestIsKept) {
  auto table = Strings::FromJsonText("t", R"({"allTexts": [
    {"enText": "no id"}, 7, {"id": 3},
    {"id": "typo", "zhText": "x", "enText": 5},
    {"id": "fine", "enText": "Fine"}]})");
  ASSERT_NE(table, nullptr);
  // An entry needs a string id to be kept, so the first three are dropped. A bad text inside an
  // entry with an id costs just that text: "typo" stays, with an empty enText.
  ASSERT_EQ(table->allTexts.size(), 2u);
  EXPECT_EQ(table->allTexts[0].id, "typo");
  EXPECT_EQ(table->allTexts[0].enText, "");
  EXPECT_EQ(table->allTexts[1].enText, "Fine");
  // One for each of: no id, the 7 that is no object, the id 3, the unknown zhText, and the enText
  // 5.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 5);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "unknown member 'zhText'"));
}

TEST_F(TablesTest, TextsThatAreNoTableLoadAsNull) {
  // In turn: no JSON, an array at the top, the list under a wrong name, and the list as an object.
  // None of them holds an iconList, themeList or audioList either, so the other two readers refuse
  // them as well.
  const char* broken[] = {"not json", "[]", R"({"texts": []})", R"({"allTexts": {}})"};
  for (const char* text : broken) {
    std::string error;
    EXPECT_EQ(Strings::FromJsonText("t", text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(Icons::FromJsonText("i", text), nullptr) << text;
    EXPECT_EQ(Sounds::FromJsonText("s", text), nullptr) << text;
  }
  // An empty themeList is fine in itself; the missing audioList is what makes this null.
  EXPECT_EQ(Sounds::FromJsonText("s", R"({"themeList": []})"), nullptr) << "both lists are needed";
}

TEST_F(TablesTest, LoadPrefersRegisteredTextsAndRefusesPaths) {
  // No file of this name is needed: the registered text alone is enough for Load.
  ContentTable::RegisterText("texts", "mine", R"({"allTexts": [{"id": "x", "enText": "X"}]})");
  auto table = Strings::Load("mine");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->allTexts.at(0).enText, "X");
  EXPECT_EQ(Strings::Load("no_such_table"), nullptr);
  EXPECT_EQ(Strings::Load("../scenes/empty"), nullptr);
  EXPECT_EQ(Strings::Load(""), nullptr);
  // One error for each refused name: the unknown one, the one with a path in it, and the empty
  // one.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 3);
}

TEST_F(TablesTest, AMissingTableFailsTheSceneThatNamesIt) {
  eng::SceneLoader::RegisterSceneText("texts_missing_table", R"({"objects": [{"name": "global_manager",
      "components": [{"type": "StringsManager", "asset": "no_such_table"}]}]})");
  // The whole scene is refused, not just the component, and the log has to name the table so that
  // the cause can be found.
  EXPECT_EQ(eng::LoadScene("texts_missing_table"), nullptr);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "no_such_table"));
}

TEST_F(TablesTest, IconEntriesWithoutNameAreSkipped) {
  auto table = Icons::FromJsonText("i", R"({"iconList": [
    {"sprite": "cat"}, {"name": "a", "sprite": 4}, {"name": "b", "sprite": "cat"}, {"name": "c"}]})");
  ASSERT_NE(table, nullptr);
  // The nameless entry is dropped, so index 0 is "a". Its sprite 4 is no string and is left null
  // with a warning, while "c" has no sprite member and is left null without one: two warnings in
  // all.
  ASSERT_EQ(table->iconList.size(), 3u);
  EXPECT_EQ(table->iconList[0].sprite, nullptr);
  ASSERT_NE(table->iconList[1].sprite, nullptr);
  EXPECT_EQ(table->iconList[1].sprite->id(), "cat");
  EXPECT_EQ(table->iconList[2].sprite, nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
}

TEST_F(SoundTableTest, ThemesByScene_SoundsById_ClipsLoadedOnce) {
  auto table = Sounds::FromJsonText("s", R"({
    "themeList": [{"name": "city", "clip": "theme_city"}, {"name": "Caves", "clip": "shot"},
                  {"name": "map", "clip": "no_file"}, {"name": "menu", "clip": null}],
    "audioList": [{"name": "shot", "clip": "shot"}, {"clip": "shot"}, {"name": "theme_boss", "clip": 3}]})");
  ASSERT_NE(table, nullptr);
  // "Caves" is dropped for its name, so "map" moves up to index 1 and "menu" to index 2. A missing
  // clip file does not drop an entry; it leaves the clip null.
  ASSERT_EQ(table->themeList.size(), 3u);
  EXPECT_EQ(table->themeList[0].name, LevelNames::city);
  ASSERT_NE(table->themeList[0].clip, nullptr);
  // WriteWav was asked for 1 second, which is 8000 samples at 8000 per second.
  EXPECT_DOUBLE_EQ(table->themeList[0].clip->lengthSeconds(), 1.0);
  EXPECT_EQ(table->themeList[1].name, LevelNames::map);
  EXPECT_EQ(table->themeList[1].clip, nullptr);
  // An explicit null means "no clip" and is not warned about, which is why "menu" is absent from
  // the count of warnings below.
  EXPECT_EQ(table->themeList[2].clip, nullptr);
  ASSERT_EQ(table->audioList.size(), 2u);
  EXPECT_EQ(table->audioList[0].clip->name(), "shot");
  EXPECT_EQ(table->audioList[1].clip, nullptr);
  // "Caves" (no such scene), the clip file of "map", the nameless sound, the clip 3.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 4);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no clip 'no_file'"));
}

TEST_F(SoundTableTest, ThemesStreamAndASoundStreamsOnlyWhenItsEntrySaysSo) {
  auto table = Sounds::FromJsonText("s", R"({
    "themeList": [{"name": "city", "clip": "theme_city"}],
    "audioList": [{"name": "theme_boss", "clip": "theme_boss", "stream": true},
                  {"name": "shot", "clip": "shot", "stream": "yes"}, {"name": "jump", "clip": "shot", "stream": false}]})");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->themeList.size(), 1u);
  ASSERT_EQ(table->audioList.size(), 3u);
  // The theme entry has no stream member: being in themeList is what makes it stream.
  EXPECT_TRUE(table->themeList[0].clip->streamed());
  EXPECT_TRUE(table->audioList[0].clip->streamed());
  // The text "yes" is not taken as true. The entry is kept, its clip is decoded as if stream were
  // absent, and the one warning comes from here.
  EXPECT_FALSE(table->audioList[1].clip->streamed());
  EXPECT_FALSE(table->audioList[2].clip->streamed());
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "('shot'): stream is neither true nor false"));
}

// --- The shipped tables ---------------------------------------------------------
// A table file that is missing fails its test: the game cannot run without it.

TEST_F(TablesTest, ShippedTextTableReadsCleanly) {
  // Checked ahead of Load so that a missing file is told apart from a file that does not parse.
  ASSERT_TRUE(fs::exists(ContentTable::PathOf("texts", "strings"))) << "content/texts/strings.json is missing";
  auto table = Strings::Load("strings");
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(table->allTexts.empty());
  for (const textStr& e : table->allTexts) EXPECT_FALSE(e.id.empty());
  EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
  // Ids other services ask for.
  std::set<std::string> ids;
  for (const textStr& e : table->allTexts) ids.insert(e.id);
  // The ids are built from the language codes, for example "int_lang_zn", so adding a code to
  // kLanguageCodes makes this test ask for its name in the table.
  for (const char* code : StringsManager::kLanguageCodes)
    EXPECT_TRUE(ids.count(std::string("int_lang_") + code)) << "int_lang_" << code;
  for (const char* id : {"int_back", "int_input_axis", "int_input_btn_gamepad"}) EXPECT_TRUE(ids.count(id)) << id;
}

TEST_F(TablesTest, ShippedIconTableReadsCleanlyAndHasTheEmptyIcon) {
  ASSERT_TRUE(fs::exists(ContentTable::PathOf("icons", "icons"))) << "content/icons/icons.json is missing";
  auto table = Icons::Load("icons");
  ASSERT_NE(table, nullptr);
  std::set<std::string> names;
  for (const iconStr& e : table->iconList) {
    // insert reports false in second when the name is already in the set, which is how a double
    // entry is found.
    EXPECT_TRUE(names.insert(e.name).second) << "icon '" << e.name << "' listed twice";
    EXPECT_NE(e.sprite, nullptr) << e.name;
  }
  EXPECT_TRUE(names.count("empty"));
  // Each form needs two icons, for example "ability_cane" and "ability_cane_small". The two names
  // checked after the loop are needed without a small one.
  for (const char* form : {"standart", "arrow", "tank", "cane"}) {
    EXPECT_TRUE(names.count(std::string("ability_") + form)) << form;
    EXPECT_TRUE(names.count(std::string("ability_") + form + "_small")) << form;
  }
  EXPECT_TRUE(names.count("ability_car_ufo") && names.count("ability_grix"));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  // An id the sprite table lacks would show the magenta stand-in.
  auto& sprites = eng::SpriteTable::ForContent(engine->contentDir());
  // The ids are gathered first and compared once, so a single failure lists all that are lacking.
  std::string missing;
  for (const iconStr& e : table->iconList)
    if (e.sprite && !sprites.Has(e.sprite->id())) missing += " " + e.sprite->id();
  EXPECT_EQ(missing, "") << "sprite ids the sprite table lacks";
}

TEST_F(TablesTest, ShippedSoundTableReadsCleanly) {
  ASSERT_TRUE(fs::exists(ContentTable::PathOf("sounds", "sounds"))) << "content/sounds/sounds.json is missing";
  auto table = Sounds::Load("sounds");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0)
      << "every entry names a scene or id and every clip file exists";
  std::set<LevelNames> scenes;
  // Scenes beyond the ten below may have a theme as well; the test fails just for one of the ten
  // that has none.
  for (const ThemeData& t : table->themeList) scenes.insert(t.name);
  for (auto scene : {LevelNames::city, LevelNames::caves, LevelNames::forest, LevelNames::ufo,
                     LevelNames::small_island, LevelNames::big_island, LevelNames::menu, LevelNames::map,
                     LevelNames::intro, LevelNames::outro})
    EXPECT_TRUE(scenes.count(scene)) << MainConsts::ToString(scene);
  std::set<std::string> ids;
  for (const AudioData& a : table->audioList) ids.insert(a.name);
  for (const char* id : {"theme_boss", "theme_fail", "get_ability", "get_xk"}) EXPECT_TRUE(ids.count(id)) << id;
}

// The music streams; everything that plays over it (effects, the typing loop
// on the sub-theme source, the short stingers) is decoded, or it would hold
// the theme silent while it sounds.
TEST_F(TablesTest, ShippedSoundTableStreamsTheMusicAndNothingElse) {
  auto table = Sounds::Load("sounds");
  ASSERT_NE(table, nullptr);
  for (const ThemeData& t : table->themeList) {
    ASSERT_NE(t.clip, nullptr) << MainConsts::ToString(t.name);
    EXPECT_TRUE(t.clip->streamed()) << MainConsts::ToString(t.name);
  }
  // The names from audioList that must stream. A new piece of music that streams from that list
  // has to be added here, or the comparison below fails.
  const std::set<std::string> music = {"theme_boss"};
  for (const AudioData& a : table->audioList) {
    ASSERT_NE(a.clip, nullptr) << a.name;
    // Compares both ways: a name in the set has to stream, and a name outside it must not.
    EXPECT_EQ(a.clip->streamed(), music.count(a.name) == 1) << a.name;
  }
}

// Every shipped clip starts through SDL_mixer (the dummy driver): the music
// opens as a stream, the rest decodes, and nothing is reported.
TEST_F(TablesTest, ShippedClipsPlayThroughSdlMixer) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards old serves just
  // to tell whether the variable was set.
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    // Opened after the driver variable is set, as SDL picks its audio driver on opening. The block
    // makes the clips, the table and the backend go before the variable is put back.
    auto backend = eng::SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    auto table = Sounds::Load("sounds");
    ASSERT_NE(table, nullptr);
    std::vector<std::shared_ptr<eng::AudioClip>> clips;
    for (const ThemeData& t : table->themeList) clips.push_back(t.clip);
    for (const AudioData& a : table->audioList) clips.push_back(a.clip);
    for (const auto& clip : clips) {
      ASSERT_NE(clip, nullptr);
      // A voice of 0 means that the clip did not start. Each voice is stopped before the next clip
      // begins, so the clips are tried one at a time.
      eng::VoiceId voice = backend->Play(clip, 0, true);
      EXPECT_NE(voice, 0) << clip->name();
      EXPECT_TRUE(backend->IsPlaying(voice)) << clip->name();
      backend->Stop(voice);
    }
    // Checked after all clips have played, so it covers reading the table as well as opening,
    // playing and stopping.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
  }
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}
