// What a slot row shows and where a slot leads, from the slot record alone.
#include "ui/menu/slot_progress.h"

#include <gtest/gtest.h>

#include "ui/menu/hidden_codes.h"

namespace {
using MainConsts::LevelNames;
using MainConsts::PlotData;

using SaveRecords::NewList;
using SaveRecords::SlotConfig;

// Builds a record with just the two lists these tests vary; every other field keeps its SlotConfig
// default. Empty arguments still go through NewList, unlike the bare SlotConfig{} of the
// "untouched" case.
SlotConfig Slot(std::vector<PlotData> flags, std::vector<LevelNames> won) {
  SlotConfig slot;
  slot.plotDoneList = NewList(std::move(flags));
  slot.levelsList = NewList(std::move(won));
  return slot;
}

TEST(SlotProgress, PercentFromFlagsAndWonLevels) {
  struct Case {
    const char* what;
    SlotConfig slot;
    int percent;
  };
  // The expected values fit 10 for firstSmallIsland, 15 for a won level, 30 for big_island and
  // nothing for intro: 10 + 15 = 25, and 10 + 5 * 15 + 30 = 115.
  const std::vector<Case> cases{
      {"untouched", SlotConfig{}, 0},
      {"small island done, one level won", Slot({PlotData::intro, PlotData::firstSmallIsland}, {LevelNames::city}), 25},
      {"big island counts double", Slot({}, {LevelNames::big_island}), 30},
      {"every level: above 100, not clamped",
       Slot({PlotData::firstSmallIsland}, {LevelNames::city, LevelNames::caves, LevelNames::forest, LevelNames::ufo,
                                           LevelNames::small_island, LevelNames::big_island}),
       115},
  };
  for (const Case& c : cases) EXPECT_EQ(SlotProgress::Percent(c.slot), c.percent) << c.what;
  // The slot index counts from 0 but the row shows it from 1, after a leading space.
  EXPECT_EQ(SlotProgress::AddText(0, 0), " 1 (0%)");
  EXPECT_EQ(SlotProgress::AddText(4, 115), " 5 (115%)");
}

TEST(SlotProgress, NextSceneFromTheTwoFlags) {
  struct Case {
    std::vector<PlotData> flags;
    std::vector<LevelNames> won;
    LevelNames next;
  };
  // A missing intro flag decides first, even when firstSmallIsland is set; won levels do not open
  // the map without firstSmallIsland.
  const std::vector<Case> cases{
      {{}, {}, LevelNames::intro},
      {{PlotData::firstSmallIsland}, {}, LevelNames::intro},
      {{PlotData::intro}, {LevelNames::city, LevelNames::caves}, LevelNames::small_island},
      {{PlotData::intro, PlotData::firstSmallIsland}, {}, LevelNames::map},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SlotProgress::NextScene(Slot(c.flags, c.won)), c.next) << MainConsts::ToString(c.next);
}

TEST(HiddenCodes, WindowKeepsTheLastElevenReleases) {
  HiddenCodes codes;
  // Twelve pushes into eleven places drop the oldest, "1".
  for (int i = 1; i <= 12; ++i) codes.Push(std::to_string(i));
  ASSERT_EQ(codes.Window().size(), 11u);
  EXPECT_EQ(codes.Window().front(), "2");
  EXPECT_EQ(codes.Window().back(), "12");
}

TEST(HiddenCodes, MatchesOnlyTheWholeCodeWithNothingBetween) {
  const HiddenCodes::Code& code = HiddenCodes::KonamiCode();
  HiddenCodes whole, broken, partial;
  for (const std::string& name : code) whole.Push(name);
  for (size_t i = 0; i < code.size(); ++i) {
    broken.Push(code[i]);
    // The extra name makes twelve pushes, so code[0] falls out and "Select" stays between code[4]
    // and code[5] in a full window.
    if (i == 4) broken.Push("Select");
  }
  // Leaves out the first name, so only ten are held.
  for (size_t i = 1; i < code.size(); ++i) partial.Push(code[i]);
  EXPECT_TRUE(whole.Matches(code));
  EXPECT_FALSE(broken.Matches(code));
  EXPECT_FALSE(partial.Matches(code));
  EXPECT_FALSE(whole.Matches(HiddenCodes::MupCode()));
}

TEST(HiddenCodes, NoCodeHoldsJumpOrStart) {
  for (const auto* code : {&HiddenCodes::KonamiCode(), &HiddenCodes::MupCode(), &HiddenCodes::RofCode()}) {
    // The same length as the window, which could never hold a longer code.
    EXPECT_EQ(code->size(), 11u);
    for (const std::string& name : *code) {
      EXPECT_NE(name, "Jump");
      EXPECT_NE(name, "Start");
    }
  }
}

}  // namespace
