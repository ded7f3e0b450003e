// Every encounter's phrases stand in the text table: one phrase per icon, in
// each of the eight languages, and every icon in the icon table. A missing
// phrase shows in the game as a raw id in the speaker dialog.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "gameplay/encounters/dialog_encounters.h"
#include "services/common/content_table.h"
#include "support/engine_fixture.h"

namespace {

using Json = nlohmann::json;

const char* const kLanguages[] = {"ruText", "enText", "znText", "frText", "itText", "deText", "spText", "jpText"};
const char* const kEncounters[] = {"BossToadDialogBattle", "ToadDialogRefight",    "CowduckDialogBattle",
                                   "CowDuckDialogRefight", "OldDuckDialogBattle",  "OldDuckDialogRefight",
                                   "WhiteCatDialogBattle", "WhiteCatDialogRefight", "LegomanDialogBattle",
                                   "FatDogDialogBattle"};

// Table reads one content file by folder and name. A failed read is reported but does not stop the
// test by itself, and parsing with exceptions off turns malformed JSON into a discarded value
// instead of throwing at that point.
class EncounterTextsTest : public eng::test::EngineTest {
 protected:
  static Json Table(const std::string& folder, const std::string& name) {
    std::string text;
    EXPECT_TRUE(ContentTable::ReadText(folder, name, text)) << folder << "/" << name;
    return Json::parse(text, nullptr, false);
  }
};

TEST_F(EncounterTextsTest, EachEncounterHasOnePhrasePerIconInEveryLanguage) {
  const Json textTable = Table("texts", "strings");
  const Json iconTable = Table("icons", "icons");
  std::map<std::string, Json> texts;
  // Later entries overwrite earlier ones with the same id, so the counts below can only be 0 or 1
  // and a doubled id goes unnoticed here.
  for (const Json& entry : textTable.value("allTexts", Json::array())) texts[entry.value("id", "")] = entry;
  std::set<std::string> icons;
  for (const Json& entry : iconTable.value("iconList", Json::array())) icons.insert(entry.value("name", ""));
  ASSERT_FALSE(texts.empty());
  ASSERT_FALSE(icons.empty());

  for (const char* type : kEncounters) {
    const EncounterRow& row = EncounterRowOf(type);
    ASSERT_FALSE(row.dialogId.empty()) << type;
    const int phrases = static_cast<int>(row.icons.size());
    // The loop runs one past the icon count to catch leftovers: "toad_battle" has two icons, so
    // dlg_toad_battle_1 and dlg_toad_battle_2 must exist and dlg_toad_battle_3 must not.
    for (int n = 1; n <= phrases + 1; ++n) {
      const std::string id = "dlg_" + row.dialogId + "_" + std::to_string(n);
      if (n > phrases) {
        EXPECT_EQ(texts.count(id), 0u) << id << ": a phrase beyond the icons is never shown";
        continue;
      }
      // This has to stop the test, because the lookup by texts[id] below would insert a null entry
      // for a missing id. A language that is absent falls back to an empty string and fails like
      // an empty phrase.
      ASSERT_EQ(texts.count(id), 1u) << id;
      for (const char* lang : kLanguages)
        EXPECT_FALSE(texts[id].value(lang, "").empty()) << id << " " << lang;
    }
    for (const std::string& icon : row.icons) EXPECT_EQ(icons.count(icon), 1u) << type << ": " << icon;
  }
}

}  // namespace
