// The save-slot model: making and mending the stored slots, the current slot
// as a copy that shares the stored lists, and the menu's slot operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "services/models/model_slots.h"
#include "services/save/save_records_json.h"
#include "slots_test_support.h"

using namespace slots_test;
using eng::LogLevel;
using MainConsts::LevelNames;
using MainConsts::PlotData;

namespace {

using ModelSlotsTest = SlotsFixture;

template <class T>
std::vector<T> Items(const SaveRecords::SharedList<T>& list) {
  return list ? *list : std::vector<T>{};
}

// --- Start step --------------------------------------------------------------

TEST_F(ModelSlotsTest, FirstStartMakesFiveDefaultSlotsAndSavesThem) {
  Start();
  EXPECT_EQ(slots->GetSlotsCount(), 5);
  EXPECT_EQ(SlotsMemberOf(FileText()), "[" + DefaultSlotsJson(5) + "]");
  // Each default slot owns its lists: progress in one never shows in another.
  EXPECT_NE(store->GetSlot(0).levelsList, store->GetSlot(1).levelsList);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

struct MendCase {
  const char* name;
  std::string storedSlots;    // the "slots" array in the file
  std::string expectedSlots;  // the "slots" array after the start step
};

// A short or damaged slot list is completed, in memory and in the file, so
// the menu's five rows and the level code always find a whole slot.
TEST_F(ModelSlotsTest, ShortOrDamagedSlotListsAreMendedAndSaved) {
  const std::string custom =
      R"({"lifeCount":15,"coinCount":3,"allCoinCount":40,"lifeUpItemCount":1,"plotDoneList":[0],)"
      R"("abilityList":[{"type":0,"energyMaxCount":-1},{"type":2,"energyMaxCount":12}],"levelsList":[0],"spawnTable":)" +
      DefaultSpawnTableJson() + "}";
  const std::vector<MendCase> cases = {
      {"empty array", "[]", "[" + DefaultSlotsJson(5) + "]"},
      {"two slots", "[" + custom + "," + DefaultSlotJson() + "]", "[" + custom + "," + DefaultSlotsJson(4) + "]"},
      {"slot without lists", R"([{"lifeCount":15}])",
       R"([{"lifeCount":15,"coinCount":0,"allCoinCount":0,"lifeUpItemCount":0,"plotDoneList":[],"abilityList":[],)"
       R"("levelsList":[],"spawnTable":)" + DefaultSpawnTableJson() + "}," + DefaultSlotsJson(4) + "]"},
      {"partial spawn table",
       R"([{"lifeCount":-1,"plotDoneList":null,"abilityList":[],"levelsList":[],"spawnTable":)"
       R"([{"levelName":2,"spawnList":["box_1"]},{"levelName":0,"spawnList":null}]}])",
       R"([{"lifeCount":-1,"coinCount":0,"allCoinCount":0,"lifeUpItemCount":0,"plotDoneList":[],"abilityList":[],)"
       R"("levelsList":[],"spawnTable":[{"levelName":2,"spawnList":["box_1"]},{"levelName":0,"spawnList":[]},)"
       R"({"levelName":1,"spawnList":[]},{"levelName":3,"spawnList":[]},{"levelName":4,"spawnList":[]},)"
       R"({"levelName":5,"spawnList":[]}]},)" + DefaultSlotsJson(4) + "]"},
  };
  for (const MendCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(R"({"commonSettings":null,"slots":)" + c.storedSlots + "}\n");
    log.Clear();
    Start();
    EXPECT_EQ(SlotsMemberOf(FileText()), c.expectedSlots);
    EXPECT_EQ(SlotsMemberOf(SaveRecords::ToJsonText(store->allSaves)), c.expectedSlots);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "mended"));
  }
}

TEST_F(ModelSlotsTest, CompleteSlotListIsUsedUnchangedAndNotRewritten) {
  // Spaced text: any rewrite would come out compact.
  const std::string file = R"({ "slots": [ )" + DefaultSlotsJson(5) + " ] }\n";
  WriteFile(file);
  Start();
  EXPECT_EQ(FileText(), file);
  EXPECT_EQ(store->allSaves.slots->size(), 5u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// --- The current slot ------------------------------------------------------

TEST_F(ModelSlotsTest, CurrentSlotIsACopySharingTheStoredLists) {
  Start();
  slots->ChangeCurrentSlot(1);
  EXPECT_EQ(slots->slotIndex, 1);

  // A number reaches the store at the setter's write-back, the file at Save.
  slots->SetCoins(3, 7);
  EXPECT_EQ(store->GetSlot(1).coinCount, 3);
  EXPECT_EQ(store->GetSlot(1).allCoinCount, 7);
  EXPECT_EQ(FileSlot(1).coinCount, 0);

  // A number changed in the copy alone stays out of the store until write-back.
  slots->currentSlot.lifeUpItemCount = 4;
  EXPECT_EQ(store->GetSlot(1).lifeUpItemCount, 0);
  slots->SetCurrentSlot();
  EXPECT_EQ(store->GetSlot(1).lifeUpItemCount, 4);

  // A list handed out is the stored list: an append is in the store at once.
  auto won = slots->GetLevelsList();
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won, store->GetSlot(1).levelsList);
  won->push_back(LevelNames::caves);
  EXPECT_EQ(Items(store->GetSlot(1).levelsList), std::vector<LevelNames>{LevelNames::caves});
  EXPECT_TRUE(Items(FileSlot(1).levelsList).empty());

  // What GetCurrentSlot hands out is a copy of the numbers.
  auto copy = slots->GetCurrentSlot();
  copy.coinCount = 99;
  EXPECT_EQ(slots->GetCoins(), 3);

  ASSERT_TRUE(slots->Save());
  const auto saved = FileSlot(1);
  EXPECT_EQ(saved.coinCount, 3);
  EXPECT_EQ(saved.allCoinCount, 7);
  EXPECT_EQ(saved.lifeUpItemCount, 4);
  EXPECT_EQ(Items(saved.levelsList), std::vector<LevelNames>{LevelNames::caves});
  EXPECT_EQ(FileSlot(0).coinCount, 0);
}

TEST_F(ModelSlotsTest, SettersWriteBackTheirNumbers) {
  Start();
  slots->ChangeCurrentSlot(4);
  slots->SetLife(16);
  slots->SetLifeUpItemCount(2);
  const auto stored = store->GetSlot(4);
  EXPECT_EQ(stored.lifeCount, 16);
  EXPECT_EQ(stored.lifeUpItemCount, 2);
  EXPECT_EQ(slots->GetLife(), 16);
  EXPECT_EQ(slots->GetLifeUpItemCount(), 2);
  EXPECT_EQ(store->GetSlot(3).lifeCount, -1);
}

TEST_F(ModelSlotsTest, ClearingTheCurrentSlotLeavesTheCopyUntilChosenAgain) {
  Start();
  slots->ChangeCurrentSlot(0);
  slots->SetCoins(9, 9);
  slots->ChangeCurrentSlot(2);
  slots->SetCoins(5, 50);
  slots->AddLevelsInWinList(LevelNames::city);
  const auto oldWon = slots->GetLevelsList();

  slots->ClearSlot(2);
  // The copy in memory is untouched, lists included...
  EXPECT_EQ(slots->GetCoins(), 5);
  EXPECT_EQ(slots->GetLevelsList(), oldWon);
  EXPECT_EQ(Items(oldWon), std::vector<LevelNames>{LevelNames::city});
  // ...while the store and the file hold a default slot with new lists.
  EXPECT_EQ(store->GetSlot(2).coinCount, 0);
  EXPECT_NE(store->GetSlot(2).levelsList, oldWon);
  EXPECT_EQ(SaveRecords::ToJson(FileSlot(2)).dump(), DefaultSlotJson());
  // The clear's save writes the other slots as they stand in the store.
  EXPECT_EQ(FileSlot(0).coinCount, 9);

  slots->ChangeCurrentSlot(2);
  EXPECT_EQ(slots->GetCoins(), 0);
  EXPECT_TRUE(Items(slots->GetLevelsList()).empty());
}

TEST_F(ModelSlotsTest, WonLevelsAreListedOnceAndNoneIsIgnored) {
  Start();
  slots->ChangeCurrentSlot(0);
  slots->AddLevelsInWinList(LevelNames::none);
  slots->AddLevelsInWinList(LevelNames::forest);
  slots->AddLevelsInWinList(LevelNames::city);
  slots->AddLevelsInWinList(LevelNames::forest);
  EXPECT_EQ(Items(store->GetSlot(0).levelsList), (std::vector<LevelNames>{LevelNames::forest, LevelNames::city}));
}

TEST_F(ModelSlotsTest, StoryFlagsAreListedOnce) {
  Start();
  slots->ChangeCurrentSlot(3);
  EXPECT_FALSE(slots->IsPlotDone(PlotData::intro));
  slots->SetPlotDone(PlotData::intro);
  slots->SetPlotDone(PlotData::getBigKey);
  slots->SetPlotDone(PlotData::intro);
  EXPECT_TRUE(slots->IsPlotDone(PlotData::intro));
  EXPECT_TRUE(slots->IsPlotDone(PlotData::getBigKey));
  EXPECT_FALSE(slots->IsPlotDone(PlotData::outro));
  EXPECT_EQ(Items(store->GetSlot(3).plotDoneList), (std::vector<PlotData>{PlotData::intro, PlotData::getBigKey}));
}

TEST_F(ModelSlotsTest, SpawnListsAreTheStoredListsOfTheSixLevels) {
  Start();
  slots->ChangeCurrentSlot(0);
  const auto caves = slots->GetSpawnObjList(LevelNames::caves);
  ASSERT_NE(caves, nullptr);
  EXPECT_EQ(caves, (*store->GetSlot(0).spawnTable)[1].spawnList);
  EXPECT_EQ(slots->GetSpawnObjList(LevelNames::menu), nullptr);
  EXPECT_EQ(slots->GetSpawnObjList(LevelNames::none), nullptr);
}

struct SpawnCase {
  const char* name;
  LevelNames level;
  std::string objName;
  std::vector<std::string> expectedCity;
  bool warns;
};

// The city list starts as ["box_a_1"]; lifeUpItemCount is changed in the
// copy alone beforehand, so a write-back shows in the store.
TEST_F(ModelSlotsTest, AddingSpawnNames) {
  const std::vector<SpawnCase> cases = {
      {"new name", LevelNames::city, "box_b_2", {"box_a_1", "box_b_2"}, false},
      {"listed name", LevelNames::city, "box_a_1", {"box_a_1"}, false},
      {"empty name", LevelNames::city, "", {"box_a_1"}, false},
      {"scene without a spawn list", LevelNames::menu, "box_c_3", {"box_a_1"}, true},
      {"no level", LevelNames::none, "box_c_3", {"box_a_1"}, true},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    slots->ChangeCurrentSlot(0);
    slots->AddSpawnObjInList(LevelNames::city, "box_a_1");
    slots->currentSlot.lifeUpItemCount = 7;
    log.Clear();

    slots->AddSpawnObjInList(c.level, c.objName);
    EXPECT_EQ(Items(slots->GetSpawnObjList(LevelNames::city)), c.expectedCity);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0);
    // A name that reaches a spawn list, new or not, writes the slot back.
    const bool writesBack = !c.warns && !c.objName.empty();
    EXPECT_EQ(store->GetSlot(0).lifeUpItemCount, writesBack ? 7 : 0);
    for (int level = 1; level <= 5; ++level)
      EXPECT_TRUE(Items((*store->GetSlot(0).spawnTable)[level].spawnList).empty());
  }
}

TEST_F(ModelSlotsTest, SetAbilityListReplacesTheListWithoutWriteBack) {
  Start();
  slots->ChangeCurrentSlot(0);
  auto forms = SaveRecords::NewList<SaveRecords::AbilitySaveData>({{MainConsts::Abilitys::arrow, 12}});
  slots->SetAbilityList(forms);
  EXPECT_EQ(slots->GetAbilityList(), forms);
  EXPECT_NE(store->GetSlot(0).abilityList, forms);
  slots->SetAbilityList(nullptr);
  EXPECT_EQ(slots->GetAbilityList(), forms);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SetAbilityList"));
}

// --- Broken limits -------------------------------------------------------------

TEST_F(ModelSlotsTest, SlotIndicesOutsideTheFiveSlotsAreRefused) {
  // Seven stored slots: the two beyond the menu's five are not slots either.
  WriteFile(R"({"slots":[)" + DefaultSlotsJson(7) + "]}\n");
  Start();
  slots->ChangeCurrentSlot(1);
  slots->SetCoins(1, 1);
  ASSERT_TRUE(slots->Save());
  const std::string fileBefore = FileText();

  for (int index : {-1, 5, 6, 1000}) {
    SCOPED_TRACE(index);
    log.Clear();
    EXPECT_EQ(slots->GetSlot(index).levelsList, nullptr);
    slots->ChangeCurrentSlot(index);
    slots->ClearSlot(index);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_EQ(slots->slotIndex, 1);
    EXPECT_EQ(slots->GetCoins(), 1);
    EXPECT_EQ(FileText(), fileBefore);
  }
  EXPECT_EQ(store->allSaves.slots->size(), 7u);
}

TEST_F(ModelSlotsTest, BeforeASlotIsChosenReadsAreEmptyAndWritesAreSkipped) {
  Start();
  EXPECT_FALSE(slots->IsSlotChosen());
  EXPECT_EQ(slots->GetCoins(), 0);
  EXPECT_EQ(slots->GetAbilityList(), nullptr);
  EXPECT_EQ(slots->GetSpawnObjList(LevelNames::city), nullptr);
  EXPECT_FALSE(slots->IsPlotDone(PlotData::intro));

  slots->SetCoins(4, 4);
  slots->SetLife(20);
  slots->AddLevelsInWinList(LevelNames::city);
  slots->SetPlotDone(PlotData::intro);
  slots->AddSpawnObjInList(LevelNames::city, "box_1");
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);

  // The empty copy never replaced the stored slot it would have written to.
  EXPECT_EQ(SaveRecords::ToJson(store->GetSlot(slots->slotIndex)).dump(), DefaultSlotJson());
}

TEST_F(ModelSlotsTest, WithoutAStoreEveryOperationIsSkipped) {
  slots = std::make_shared<ModelSlots>();
  slots->Init(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no JsonParser"));
  EXPECT_EQ(slots->GetSlot(0).spawnTable, nullptr);
  slots->ChangeCurrentSlot(0);
  slots->ClearSlot(0);
  slots->SetCoins(1, 1);
  EXPECT_FALSE(slots->Save());
  EXPECT_FALSE(slots->IsSlotChosen());
}

}  // namespace
