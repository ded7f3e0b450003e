// The icon service: pictures by name, the "empty" icon for the empty name.
#include <gtest/gtest.h>

#include "services/common/object_names.h"
#include "services/texts/icons_manager.h"
#include "texts_audio_support.h"

using namespace texts_audio_test;

namespace {

// "coin" and "cat" are sprites of the shipped sprite table.
constexpr const char* kTable = R"({"iconList": [
  {"name": "empty", "sprite": "coin"},
  {"name": "ability_arrow", "sprite": "cat"},
  {"name": "ability_arrow", "sprite": "coin"},
  {"name": "no_picture", "sprite": null}
]})";

// Gives each test a started engine and a scene whose services object holds an IconsManager reading
// kTable.
class IconsManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    // The table is registered before the scene loads because the component names it as its asset,
    // "test_icons".
    ContentTable::RegisterText("icons", "test_icons", kTable);
    StartEngine();
    LoadObjects("icons_scene", {R"({"name": "global_manager", "components": [
        {"type": "IconsManager", "asset": "test_icons"}]})"});
    icons = eng::Find(ObjectNames::kServices)->GetComponent<IconsManager>();
  }
  IconsManager* icons = nullptr;
};

}  // namespace

TEST_F(IconsManagerTest, NamesGiveTheirFirstEntrysSprite) {
  ASSERT_NE(icons, nullptr);
  ASSERT_NE(icons->GetSprite("ability_arrow"), nullptr);
  // kTable lists "ability_arrow" twice, with "cat" and then "coin", so "cat" shows that a later
  // duplicate does not replace the first entry.
  EXPECT_EQ(icons->GetSprite("ability_arrow")->id(), "cat");
  EXPECT_EQ(icons->GetSprite("empty")->id(), "coin");
}

TEST_F(IconsManagerTest, TheEmptyNameGivesTheEmptyIcon) {
  auto sprite = icons->GetSprite("");
  ASSERT_NE(sprite, nullptr);
  // Compares the sprites themselves, not their ids: "" must give the very sprite of the "empty"
  // entry.
  EXPECT_EQ(sprite, icons->GetSprite("empty"));
}

TEST_F(IconsManagerTest, UnknownNamesAndEntriesWithoutPictureGiveNullSilently) {
  // Drops whatever the setup logged, so the last check sees only lines written by these lookups.
  log.Clear();
  EXPECT_EQ(icons->GetSprite("ability_tank"), nullptr);
  EXPECT_EQ(icons->GetSprite("Ability_arrow"), nullptr) << "names are case-sensitive";
  EXPECT_EQ(icons->GetSprite("no_picture"), nullptr);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(IconsManagerTest, WithoutATableEveryIconIsMissing) {
  // Built directly, not loaded from a scene, so it has no asset; even the empty name then has no
  // icon to fall back on.
  IconsManager bare;
  EXPECT_EQ(bare.GetSprite(""), nullptr);
  EXPECT_EQ(bare.GetSprite("empty"), nullptr);
}
