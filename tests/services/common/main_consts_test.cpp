/*
 * Pins the spelling, numbers and order of the game's shared constants. Enum names are checked in
 * both directions, through ToString and TryParse, and the tables are compared with values written
 * out here, so a rename or a reordering fails a test.
 */
#include <gtest/gtest.h>

#include "services/common/main_consts.h"

using namespace MainConsts;

TEST(MainConstsNames, EveryLevelNameRoundTripsThroughItsText) {
  // Walks the enum's own name table, so a new level is covered without a change here. A renamed
  // one would pass this loop, which is why some names and numbers are fixed below.
  for (const auto& [value, name] : eng::EnumNames<LevelNames>::values) {
    EXPECT_EQ(ToString(value), name);
    EXPECT_EQ(TryParse<LevelNames>(name), value) << name;
  }
  EXPECT_EQ(ToString(LevelNames::none), "none");
  EXPECT_EQ(ToString(LevelNames::small_island), "small_island");
  EXPECT_EQ(static_cast<int>(LevelNames::none), -1);
  EXPECT_EQ(static_cast<int>(LevelNames::outro), 10);
}

TEST(MainConstsNames, FormNamesAreSpelledAsTheIconIdsExpect) {
  struct Case {
    Abilitys value;
    const char* text;
    int number;
  };
  for (const Case& c : {Case{Abilitys::standart, "standart", 0}, Case{Abilitys::arrow, "arrow", 1},
                        Case{Abilitys::tank, "tank", 2}, Case{Abilitys::cane, "cane", 3},
                        Case{Abilitys::none, "none", 4}}) {
    // The text is part of an icon id, so "standart" must keep this spelling: arrow, for instance,
    // gives "ability_arrow".
    EXPECT_EQ("ability_" + ToString(c.value), std::string("ability_") + c.text);
    EXPECT_EQ(static_cast<int>(c.value), c.number);
    EXPECT_EQ(TryParse<Abilitys>(c.text), c.value);
  }
  EXPECT_EQ(ToString(SpesialAbilitys::car_ufo), "car_ufo");
  EXPECT_EQ(ToString(SpesialAbilitys::grix), "grix");
}

TEST(MainConstsNames, ParsingIsExactAndUnnamedValuesPrintAsNumbers) {
  // Neither a capital letter nor a corrected spelling is accepted.
  EXPECT_EQ(TryParse<Abilitys>("Standart"), std::nullopt);
  EXPECT_EQ(TryParse<Abilitys>("standard"), std::nullopt);
  EXPECT_EQ(TryParse<LevelNames>(""), std::nullopt);
  // No level has the number 42, so the number itself is printed.
  EXPECT_EQ(ToString(static_cast<LevelNames>(42)), "42");
  EXPECT_EQ(ToString(PlotData::firstSmallIsland), "firstSmallIsland");
  EXPECT_EQ(ToString(AllowGate::OnlyRightOrUp), "OnlyRightOrUp");
  EXPECT_EQ(ToString(OrientationGate::Vertical), "Vertical");
}

TEST(MainConstsTables, DefaultsAndButtonOrder) {
  // The first slot differs from the other three, which hold 12.
  EXPECT_EQ(DefaultValues::abilityMaxList[0], -1);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(DefaultValues::abilityMaxList[i], 12);
  EXPECT_EQ(DefaultValues::abilityMaxList.size(), 4u);  // Abilitys::none is never an index
  EXPECT_EQ(DefaultValues::playerLife, 12);
  const char* order[] = {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"};
  for (int i = 0; i < VirtualBtnCount; ++i) {
    // Compares characters, not pointers. Name and index must agree both ways: "Jump" is entry 4
    // and is looked up as 4.
    EXPECT_STREQ(VirtualBtnNames[i], order[i]);
    EXPECT_EQ(VirtualBtnIndex(order[i]), i);
  }
  // The lookup minds case, and an unknown name gives -1.
  EXPECT_EQ(VirtualBtnIndex("jump"), -1);
  EXPECT_STREQ(Consts::GamepadButtonName, "joystick button ");
  EXPECT_FLOAT_EQ(Consts::AxisPressForce, 0.5f);
}
