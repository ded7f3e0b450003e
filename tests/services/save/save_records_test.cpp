/*
 * Checks the step between the save document in memory and its JSON text, with no store, file or
 * cipher involved. ToJsonText turns the records into text and FromJsonText builds them again,
 * throwing SaveFormatError for text of the wrong shape. A list is held through a pointer, so a
 * null one (never set) and an empty one are different states that both have to survive the trip.
 */
#include <gtest/gtest.h>

#include "save_test_support.h"
#include "services/save/save_records.h"

using namespace SaveRecords;

TEST(SaveRecordsText, EmptyDocumentWritesEveryAbsentPartAsNull) {
  EXPECT_EQ(ToJsonText(LevelData{}),
            R"({"commonSettings":{"keyboardConfig":null,"gamepadConfig":null,"gamepadAxisConfig":null,)"
            R"("volumeConfig":null,"languageConfig":null},"slots":null})");
}

TEST(SaveRecordsText, AbsentPartsReadBackAbsentAndEmptyOnesEmpty) {
  LevelData d;
  d.commonSettings.volumeConfig = NewList<std::int32_t>();
  d.commonSettings.languageConfig = "";
  SlotConfig slot;
  // Only this list of the slot is set. The others stay null, which lets one slot show both
  // outcomes after the round trip.
  slot.abilityList = NewList<AbilitySaveData>();
  d.slots = NewList<SlotConfig>({slot});

  LevelData back = FromJsonText(ToJsonText(d));
  EXPECT_EQ(back.commonSettings.keyboardConfig, nullptr);
  EXPECT_EQ(back.commonSettings.gamepadConfig, nullptr);
  ASSERT_NE(back.commonSettings.volumeConfig, nullptr);
  EXPECT_TRUE(back.commonSettings.volumeConfig->empty());
  EXPECT_EQ(back.commonSettings.languageConfig, std::optional<std::string>(""));
  ASSERT_EQ(back.slots->size(), 1u);
  EXPECT_EQ((*back.slots)[0].plotDoneList, nullptr);
  ASSERT_NE((*back.slots)[0].abilityList, nullptr);
  EXPECT_TRUE((*back.slots)[0].abilityList->empty());
}

TEST(SaveRecordsText, MissingMembersTakeDefaultsAndUnknownOnesAreIgnored) {
  // An older file: no lifeUpItemCount, no languageConfig, an extra member.
  LevelData d = FromJsonText(
      R"({"commonSettings":{"volumeConfig":[10,20],"futureThing":true},)"
      R"("slots":[{"lifeCount":14,"coinCount":3,"levelsList":[0,5],"spawnTable":[{"levelName":2,"spawnList":["a_b_1"]}]}]})");
  EXPECT_EQ(d.commonSettings.languageConfig, std::nullopt);
  EXPECT_EQ(*d.commonSettings.volumeConfig, (std::vector<std::int32_t>{10, 20}));
  const SlotConfig& s = (*d.slots)[0];
  EXPECT_EQ(s.lifeCount, 14);
  EXPECT_EQ(s.coinCount, 3);
  EXPECT_EQ(s.lifeUpItemCount, 0);
  EXPECT_EQ(s.abilityList, nullptr);
  // Levels are stored as numbers: 0 and 5 in the text come back as city and big_island, and the
  // levelName 2 below as forest. Reordering the enumerators would change what existing files mean.
  EXPECT_EQ(*s.levelsList, (std::vector<MainConsts::LevelNames>{MainConsts::LevelNames::city,
                                                                 MainConsts::LevelNames::big_island}));
  EXPECT_EQ((*s.spawnTable)[0].levelName, MainConsts::LevelNames::forest);
  EXPECT_EQ(*(*s.spawnTable)[0].spawnList, (std::vector<std::string>{"a_b_1"}));
}

// Wrong types must fail at each depth instead of being converted: 50.5 is not cut to 50, "276" in
// quotes is not taken as a number, and 4294967296 (2 to the power 32) would become 0 if it were
// cut to 32 bits. The last text breaks off after a comma.
TEST(SaveRecordsText, MalformedTextsAreRejected) {
  const char* bad[] = {
      "",
      "not json",
      "[]",
      R"({"slots":5})",
      R"({"slots":[7]})",
      R"({"commonSettings":[]})",
      R"({"commonSettings":{"volumeConfig":[50,"x"]}})",
      R"({"commonSettings":{"volumeConfig":[50.5,50]}})",
      R"({"commonSettings":{"volumeConfig":[4294967296]}})",
      R"({"commonSettings":{"languageConfig":3}})",
      R"({"commonSettings":{"keyboardConfig":[{"virtualName":"Left","physicKey":"276"}]}})",
      R"({"slots":[{"lifeCount":-1}],)",
  };
  for (const char* text : bad) EXPECT_THROW(FromJsonText(text), SaveFormatError) << text;
}

// Copying a slot copies its numbers but only the pointers to its lists. Code that needs an
// independent slot has to make new lists itself.
TEST(SaveRecordsText, CopiesShareTheirLists) {
  SlotConfig a;
  a.levelsList = NewList<MainConsts::LevelNames>();
  SlotConfig b = a;
  b.coinCount = 9;
  b.levelsList->push_back(MainConsts::LevelNames::ufo);
  EXPECT_EQ(a.coinCount, 0);
  EXPECT_EQ(a.levelsList->size(), 1u);
}
