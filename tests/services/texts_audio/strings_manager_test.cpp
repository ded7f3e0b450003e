// The text service: start-up language, texts by id, language changes and the
// services object's duplicate guard.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "services/common/object_names.h"
#include "services/save/json_parser.h"
#include "services/texts/strings_manager.h"
#include "texts_audio_support.h"

using namespace texts_audio_test;

namespace {

// Two ids twice, one Japanese text left empty, ids that contain "x".
constexpr const char* kTable = R"({"allTexts": [
  {"id": "int_back", "ruText": "Назад", "enText": "Back", "znText": "返回", "frText": "Retour",
   "itText": "Indietro", "deText": "Zurück", "spText": "Atrás", "jpText": "戻る"},
  {"id": "int_exit", "enText": "Exit", "jpText": ""},
  {"id": "int_back", "enText": "Second back", "ruText": "Второй"},
  {"id": "row_x1", "enText": "x one"},
  {"id": "row_X2", "enText": "X two"},
  {"id": "row_x1", "enText": "x one again"}
]})";

// Points the platform's language at a value for one test.
class SystemLanguage {
 public:
  // Moves four variables out of the way and then sets LANG alone, because LC_ALL and LC_MESSAGES
  // outrank LANG and would let the developer's own locale decide the test.
  explicit SystemLanguage(const char* locale) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = ::getenv(name);
      // Copied into a string, since getenv's pointer may go stale once the environment changes.
      // nullopt means the variable was not set, which is different from set but empty.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      ::unsetenv(name);
    }
    ::setenv("LANG", locale, 1);
  }
  // Puts the old values back and unsets what was unset before. The object has to stay alive across
  // LoadObjects, where the start-up language is chosen.
  ~SystemLanguage() {
    for (auto& [name, value] : saved_) {
      if (value) ::setenv(name, value->c_str(), 1);
      else ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

class StringsManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    // Registered before the tests load a scene, so that the asset name "test_strings" in
    // ServicesObject resolves without a file. TearDown of the base class clears it again.
    ContentTable::RegisterText("texts", "test_strings", kTable);
    StartEngine();
  }
  // isCrypt is false so that the store writes plain JSON, which ReadSave and SavedLanguage can
  // parse.
  static std::string ServicesObject(const std::string& table = "test_strings") {
    return R"({"name": "global_manager", "components": [
      {"type": "JsonParser", "isCrypt": false},
      {"type": "StringsManager", "asset": ")" + table + R"("}]})";
  }
  // Looks the component up anew at each call, so the result follows whichever services object is
  // alive now; null if the object or the component is absent.
  StringsManager* Texts() {
    eng::GameObject* o = eng::Find(ObjectNames::kServices);
    return o ? o->GetComponent<StringsManager>() : nullptr;
  }
  // Reads the language from the save file, not from the running service. A missing or unparsable
  // file gives "<no file>", a languageConfig that is no string gives "<null>", so neither can pass
  // for a language code.
  std::string SavedLanguage() {
    auto doc = ReadSave(data.path());
    if (doc.is_discarded()) return "<no file>";
    auto& lang = doc["commonSettings"]["languageConfig"];
    return lang.is_string() ? lang.get<std::string>() : "<null>";
  }
};

}  // namespace

TEST(StringsManagerLanguageTable, SystemLanguageSelectsTheGameCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"ru", "ru"}, {"en", "en"}, {"zh", "zn"}, {"zh-Hans", "en"}, {"zh-Hant", "en"}, {"fr", "fr"},
      {"it", "it"}, {"de", "de"}, {"es", "sp"}, {"ja", "jp"},      {"pt", "en"},      {"uk", "en"},
      {"", "en"},   {"sp", "en"}, {"jp", "en"}, {"zn", "en"},
  };
  // The whole platform string has to match: "zh" gives "zn", but "zh-Hans" falls to "en". The
  // game's own codes "sp", "jp" and "zn" are not platform languages and fall to "en" too.
  for (const auto& [platform, code] : cases)
    EXPECT_EQ(StringsManager::LanguageForSystem(platform), code) << "platform language '" << platform << "'";
}

TEST(StringsManagerLanguageTable, EachCodeReadsItsOwnField) {
  // Every text equals the code of its language, so a mixed-up field shows as a wrong code in the
  // loop below.
  const textStr entry{"id", "ru", "en", "zn", "fr", "it", "de", "sp", "jp"};
  for (const char* code : StringsManager::kLanguageCodes) {
    const std::string* text = StringsManager::TextOfLanguage(entry, code);
    ASSERT_NE(text, nullptr) << code;
    EXPECT_EQ(*text, code);
  }
  // The platform's "zh", "ja" and "es" are not game codes, and "EN" shows that case counts. An
  // unknown code gives null, not an empty text.
  for (const char* other : {"", "xx", "EN", "zh", "ja", "es"}) {
    EXPECT_EQ(StringsManager::TextOfLanguage(entry, other), nullptr) << other;
    EXPECT_FALSE(StringsManager::IsLanguageCode(other)) << other;
  }
}

TEST_F(StringsManagerTest, FirstStartOnAFrenchSystemSavesFrench) {
  SystemLanguage french("fr_FR.UTF-8");
  LoadObjects("texts_first_start", {ServicesObject()});
  ASSERT_NE(Texts(), nullptr);
  EXPECT_EQ(Texts()->GetLang(), "fr");
  EXPECT_EQ(Texts()->GetText("int_back"), "Retour");
  // Nothing was written before the load, so the file and its "fr" come from the start itself.
  EXPECT_EQ(SavedLanguage(), "fr");
}

TEST_F(StringsManagerTest, SimplifiedChineseSystemStartsInEnglish) {
  // A region is part of this locale, and the result agrees with the "zh-Hans" and "zh-Hant" rows
  // of the language table, not with the bare "zh" row.
  SystemLanguage chinese("zh_CN.UTF-8");
  LoadObjects("texts_zh_cn", {ServicesObject()});
  EXPECT_EQ(Texts()->GetLang(), "en");
  EXPECT_EQ(SavedLanguage(), "en");
}

TEST_F(StringsManagerTest, AnEmptySavedLanguageIsAFirstStart) {
  // German and not English, so that the expected "de" cannot be mistaken for the default given to
  // unknown languages.
  SystemLanguage german("de_DE.UTF-8");
  WriteSave(data.path(), R"("languageConfig":"")");
  LoadObjects("texts_empty_saved", {ServicesObject()});
  EXPECT_EQ(Texts()->GetLang(), "de");
  EXPECT_EQ(SavedLanguage(), "de");
}

TEST_F(StringsManagerTest, AnUnknownSavedCodeIsKeptAndTextsShowTheirIds) {
  SystemLanguage german("de_DE.UTF-8");
  WriteSave(data.path(), R"("languageConfig":"xx")");
  // The whole file is compared afterwards, so a change to any other part of the save would show as
  // well.
  const std::string before = ReadFile(SavePath(data.path()));
  LoadObjects("texts_unknown_saved", {ServicesObject()});
  EXPECT_EQ(Texts()->GetLang(), "xx");
  EXPECT_EQ(Texts()->GetText("int_back"), "int_back");
  EXPECT_EQ(ReadFile(SavePath(data.path())), before) << "a saved language is not written again";
  // The table was loaded all along: a known code brings the texts back without loading the scene
  // again.
  Texts()->ChangeLang("en", false);
  EXPECT_EQ(Texts()->GetText("int_back"), "Back");
}

TEST_F(StringsManagerTest, GetTextRules) {
  WriteSave(data.path(), R"("languageConfig":"en")");
  LoadObjects("texts_rules", {ServicesObject()});
  StringsManager& texts = *Texts();
  EXPECT_EQ(texts.GetText("int_back"), "Back") << "the first entry of an id wins";
  EXPECT_EQ(texts.GetText("no_such_id"), "no_such_id");
  EXPECT_EQ(texts.GetText(""), "");
  // The second int_back entry has a Russian text as well, "Второй", so the first entry has to win
  // in this language too.
  texts.ChangeLang("ru", false);
  EXPECT_EQ(texts.GetText("int_back"), "Назад");
  // int_exit has no ruText at all. The id is shown for an unknown id or language code, not for an
  // empty text.
  EXPECT_EQ(texts.GetText("int_exit"), "") << "a missing translation stays empty";
  texts.ChangeLang("jp", false);
  EXPECT_EQ(texts.GetText("int_exit"), "") << "no fallback to English";
  EXPECT_EQ(texts.GetText("int_back"), "戻る");
}

TEST_F(StringsManagerTest, GetAllContainsIdKeepsTableOrderAndDuplicates) {
  WriteSave(data.path(), R"("languageConfig":"en")");
  LoadObjects("texts_contains", {ServicesObject()});
  using Ids = std::vector<std::string>;
  // "x" is found inside "int_exit" and in both row_x1 entries; row_X2 is left out because the
  // search minds case.
  EXPECT_EQ(Texts()->GetAllContainsId("x"), (Ids{"int_exit", "row_x1", "row_x1"}));
  EXPECT_EQ(Texts()->GetAllContainsId("X"), (Ids{"row_X2"}));
  EXPECT_EQ(Texts()->GetAllContainsId("int_"), (Ids{"int_back", "int_exit", "int_back"}));
  EXPECT_TRUE(Texts()->GetAllContainsId("zzz").empty());
}

TEST_F(StringsManagerTest, ChangeLangTellsListenersBeforeSaving) {
  WriteSave(data.path(), R"("languageConfig":"en")");
  LoadObjects("texts_change", {ServicesObject()});
  StringsManager& texts = *Texts();
  std::vector<std::string> seen;  // language and saved language at each raise
  // Reads the file while the event is being raised, which is how the order of telling and saving
  // becomes visible.
  texts.OnChangeLang.Subscribe("probe", [&] { seen.push_back(texts.GetLang() + "/" + SavedLanguage()); });

  texts.ChangeLang("zn", false);
  EXPECT_EQ(texts.GetText("int_back"), "返回");
  EXPECT_EQ(SavedLanguage(), "en") << "a change without saving leaves the file alone";

  texts.ChangeLang("it", true);
  EXPECT_EQ(SavedLanguage(), "it");
  // "it/en" is the proof of the order: the language was already "it" while the file still held
  // "en", and the line above finds "it" in it afterwards.
  EXPECT_EQ(seen, (std::vector<std::string>{"zn/en", "it/en"}));

  // The probe refers to locals of this test, so it is removed while they still exist. The count
  // staying at 2 shows that it no longer runs.
  texts.OnChangeLang.Unsubscribe("probe");
  texts.ChangeLang("de", false);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(StringsManagerTest, WithoutATableEveryTextIsItsId) {
  WriteSave(data.path(), R"("languageConfig":"en")");
  // Leaving out the asset is allowed and gives a warning, whereas naming a table that does not
  // exist fails the whole scene.
  LoadObjects("texts_no_table", {R"({"name": "global_manager", "components": [
      {"type": "JsonParser", "isCrypt": false}, {"type": "StringsManager"}]})"});
  EXPECT_EQ(Texts()->GetText("int_back"), "int_back");
  // Every id contains the empty string, so an empty result means that there are no entries to
  // search.
  EXPECT_TRUE(Texts()->GetAllContainsId("").empty());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no text table"));
}

TEST_F(StringsManagerTest, WithoutAStoreTheSystemLanguageIsUsedUnsaved) {
  SystemLanguage italian("it_IT.UTF-8");
  // The services object has no JsonParser here, so there is nothing to read a saved language from
  // or to write one to.
  LoadObjects("texts_no_store", {R"({"name": "global_manager", "components": [
      {"type": "StringsManager", "asset": "test_strings"}]})"});
  EXPECT_EQ(Texts()->GetLang(), "it");
  EXPECT_FALSE(fs::exists(SavePath(data.path())));
  Texts()->ChangeLang("fr", true);  // warned about, nothing written
  EXPECT_EQ(Texts()->GetLang(), "fr");
  EXPECT_FALSE(fs::exists(SavePath(data.path())));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "not saved"));
}

TEST_F(StringsManagerTest, TheServicesObjectOfALaterSceneDestroysItself) {
  WriteSave(data.path(), R"("languageConfig":"en")");
  LoadObjects("texts_first_scene", {ServicesObject()});
  StringsManager* first = Texts();
  // Changed without saving on purpose: the file still says "en", so a service started afresh by
  // the second scene would show "en" and not "sp".
  first->ChangeLang("sp", false);

  LoadObjects("texts_second_scene", {ServicesObject(), R"({"name": "scene_marker"})"});
  EXPECT_NE(eng::Find("scene_marker"), nullptr) << "the second scene itself loaded";
  EXPECT_EQ(eng::CountLive<StringsManager>(), 1);
  EXPECT_EQ(eng::CountLive<JsonParser>(), 1) << "the copy goes with every service on it";
  // The same pointer as before, so the services object outlived its scene and the newcomer was the
  // one to go.
  EXPECT_EQ(Texts(), first);
  EXPECT_EQ(Texts()->GetLang(), "sp");
  EXPECT_EQ(eng::GetSceneByName("texts_first_scene"), nullptr) << "the first scene was replaced";
}
