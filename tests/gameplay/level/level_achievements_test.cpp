// What the level reports to the achievement rules: won levels with and
// without a death since the level's first checkpoint, the boss kills, coins
// and life-up items, all the way to the store bridge's recording client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_fixture.h"
#include "services/platform/platform_container.h"
#include "services/platform/steam_client.h"
#include "services/platform/steam_manager.h"

namespace level_test {
namespace {

using MainConsts::Abilitys;
using MainConsts::LevelNames;
using MainConsts::PlotData;
using AchievementIds = std::vector<std::string>;

// Loads a level together with the store bridge, makes one kind of report at a time, and compares
// the achievement ids that reach the recording client. A report goes from the level through its
// rules and the bridge to the client within the call, so the tests read the ids without running
// frames. The client is shared between loads, so its record is cleared after each load. The
// checkpoint a load begins at decides whether a win also counts as a run without a death.
constexpr const char* kAchievementContainer =
    R"(, {"name": "platform_container", "components": [{"type": "PlatformContainer"}]})";

class LevelAchievementsTest : public LevelTest {
 protected:
  // The level with its bridge switched on; startCheckpoint is where this
  // load begins ("" the level's start: its first checkpoint).
  void LoadWithBridge(const std::string& startCheckpoint = "", const std::function<void()>& fillSlot = {}) {
    // The callback chooses the slot before fillSlot runs, because fillSlot writes coins or items
    // into the chosen slot.
    LoadLevel(kAchievementContainer, [&] {
      ChooseSlot();
      Manager()->SetCheckpoint(startCheckpoint);
      if (fillSlot) fillSlot();
    });
    auto* steam = dynamic_cast<SteamManager*>(PlatformContainer::Instance());
    ASSERT_NE(steam, nullptr);
    // Set by hand in place of a real SDK start; while it is false the bridge passes nothing on, as
    // the last test checks.
    steam->initSDKSuccess = true;
    // Drops what earlier loads recorded; without it the ids of one case would show up in the next.
    SteamClient::Shared().Reset();
  }
  static AchievementIds Sent() { return SteamClient::Shared().AchievementsSet(); }
};

TEST_F(LevelAchievementsTest, AWonLevelReportsItselfAndItsNoDeathRunOnlyFromTheFirstCheckpoint) {
  enum class Reward { AbilityBox, StoryBox, GameOver };
  // A story box is judged by its icon: "cartridge" reports the level, "go_map" reports FIND_MAP
  // and "big_key" nothing. The ids are compared in the order sent, with the level's own before its
  // no-death one.
  const struct {
    const char* label;
    Reward reward;
    Abilitys form;
    LevelNames levelName;
    const char* icon;
    const char* startCheckpoint;
    AchievementIds ids;
  } cases[] = {
      {"form, no death", Reward::AbilityBox, Abilitys::arrow, LevelNames::city, "", "",
       {"COMLETE_CITY", "COMLETE_CITY_NO_DEAD"}},
      {"form, begun at the first checkpoint by name", Reward::AbilityBox, Abilitys::tank, LevelNames::caves, "",
       "checkpoint_begin", {"COMLETE_CAVES", "COMLETE_CAVES_NO_DEAD"}},
      {"form, restarted at a later checkpoint", Reward::AbilityBox, Abilitys::arrow, LevelNames::city, "",
       "checkpoint_later", {"COMLETE_CITY"}},
      {"no form, big island, no death", Reward::AbilityBox, Abilitys::none, LevelNames::big_island, "", "",
       {"COMLETE_BIG_ISLAND_NO_DEAD"}},
      {"no form, big island, restarted", Reward::AbilityBox, Abilitys::none, LevelNames::big_island, "",
       "checkpoint_later", {}},
      {"no form, another level", Reward::AbilityBox, Abilitys::none, LevelNames::city, "", "", {}},
      {"the final boss, no death", Reward::GameOver, Abilitys::none, LevelNames::big_island, "", "",
       {"COMLETE_BIG_ISLAND_NO_DEAD"}},
      {"the final boss, restarted", Reward::GameOver, Abilitys::none, LevelNames::big_island, "",
       "checkpoint_later", {}},
      {"cartridge, no death", Reward::StoryBox, Abilitys::none, LevelNames::forest, "cartridge", "",
       {"COMLETE_FOREST", "COMLETE_FOREST_NO_DEAD"}},
      {"cartridge, restarted", Reward::StoryBox, Abilitys::none, LevelNames::forest, "cartridge",
       "checkpoint_later", {"COMLETE_FOREST"}},
      {"the map, restarted", Reward::StoryBox, Abilitys::none, LevelNames::small_island, "go_map",
       "checkpoint_later", {"FIND_MAP"}},
      {"another story item", Reward::StoryBox, Abilitys::none, LevelNames::none, "big_key", "", {}},
  };
  // Gives the name "outro" an empty scene before the GameOver cases run.
  eng::SceneLoader::RegisterSceneText("outro", R"({"objects": []})");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    LoadWithBridge(c.startCheckpoint);
    switch (c.reward) {
      case Reward::AbilityBox: level->AddAbility(c.form, "", c.levelName); break;
      // The plot flag is the same in each story case, so the differing ids come from the icon, the
      // level name and the start checkpoint.
      case Reward::StoryBox: level->GetPlotBox(PlotData::getBigKey, c.levelName, c.icon); break;
      case Reward::GameOver: level->GameOver(); break;
    }
    EXPECT_EQ(Sent(), c.ids);
  }
}

TEST_F(LevelAchievementsTest, ACheckpointTouchedDuringPlayKeepsTheNoDeathRun) {
  LoadWithBridge();
  // Changes where the next load would begin, not where this one began, and the no-death rule looks
  // at the latter.
  level->Parts().checkpoints.SetCurrentCheckpoint(eng::Find("checkpoint_later"));
  level->AddAbility(Abilitys::arrow, "", LevelNames::ufo);
  EXPECT_EQ(Sent(), (AchievementIds{"COMLETE_UFO", "COMLETE_UFO_NO_DEAD"}));
}

TEST_F(LevelAchievementsTest, AKilledEnemyReportsItsBossId) {
  LoadWithBridge();
  // Goes through the interface that enemies use to reach the level.
  EnemyLevelLink& link = *level;
  link.SetBossAchievements("");
  link.SetBossAchievements("toad");
  link.SetBossAchievements("legoman");
  link.SetBossAchievements("megadog");
  // Four reports make two achievements; an id the rules do not list is passed over without a call
  // to the client.
  EXPECT_EQ(Sent(), (AchievementIds{"WIN_BOSS_1", "WIN_BOSS_2"}));
}

TEST_F(LevelAchievementsTest, CoinsReportTheAllTimeTotalAndHiddenCoins) {
  // 10 coins toward the next life, 49 in all: the next coin is the 50th.
  LoadWithBridge("", [this] { Slots()->SetCoins(10, 49); });
  level->TryChangeCoinsCount(1, false);
  EXPECT_EQ(Sent(), AchievementIds{"COLLECT_COINS_1"});
  // The total is now 51, and COLLECT_COINS_1 still stands in the record once; the hidden coin adds
  // its own id.
  level->TryChangeCoinsCount(1, true);
  EXPECT_EQ(Sent(), (AchievementIds{"COLLECT_COINS_1", "COLLECT_HIDE_COINS_1"}));
  SteamClient::Shared().Reset();
  // The hero holds 10 + 1 + 1 = 12 coins, so taking 100 is refused.
  EXPECT_FALSE(level->TryChangeCoinsCount(-100, false));
  EXPECT_EQ(Sent(), AchievementIds{}) << "a refused change reports nothing";
}

TEST_F(LevelAchievementsTest, LifeUpItemsReportTheSlotsCountAndCoinRaisesNothing) {
  LoadWithBridge("", [this] { Slots()->SetLifeUpItemCount(2); });
  // Raises the maximum without counting as an item, so the slot's count stays at 2.
  level->TryChangeMaxLifeCount(1, false);
  EXPECT_EQ(Sent(), AchievementIds{}) << "a raise bought by coins";
  level->TryChangeMaxLifeCount(1, true);
  // The count goes from 2 to 3, yet both ids are sent: the rules report each step already reached,
  // not just the one reached now.
  EXPECT_EQ(Sent(), (AchievementIds{"LIFE_UP_1", "LIFE_UP_3"}));
}

TEST_F(LevelAchievementsTest, WithTheBridgeSwitchedOffNothingReachesTheClient) {
  LoadWithBridge();
  // LoadWithBridge switched the bridge on, so it is switched off again after the load.
  dynamic_cast<SteamManager*>(PlatformContainer::Instance())->initSDKSuccess = false;
  level->AddAbility(Abilitys::arrow, "", LevelNames::city);
  level->SetBossAchievements("legoman");
  level->TryChangeCoinsCount(1, true);
  // Looks at the client's whole call record, not just at the achievements set.
  EXPECT_TRUE(SteamClient::Shared().calls.empty());
}

}  // namespace
}  // namespace level_test
