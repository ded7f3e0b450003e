// The achievement rules: which ids each report sends to the store bridge, in
// which order, and what happens without a bridge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "services/models/model_achievements.h"
#include "services/platform/platform_container.h"
#include "services/platform/steam_client.h"
#include "services/platform/steam_manager.h"
#include "support/engine_fixture.h"

namespace {

using MainConsts::LevelNames;
using Ids = std::vector<std::string>;

// A scene with the rules and, when asked, the kept object that makes the
// bridge; the bridge's switch is on, so what the rules send reaches the
// recording client.
class AchievementRulesTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The client is shared by the whole process, so calls recorded by an earlier test would
    // otherwise still be in its list when this one reads it.
    SteamClient::Shared().Reset();
  }
  // Has to run before anything uses rules, since that pointer is null until the scene is loaded.
  void LoadRules(bool withContainer) {
    // The text starts with a comma because it is spliced in behind the rules object; left empty,
    // the array holds that one object and no bridge is made.
    const std::string container =
        withContainer ? R"(, {"name": "platform_container", "components": [{"type": "PlatformContainer"}]})" : "";
    eng::SceneLoader::RegisterSceneText(
        "achievement_rules",
        R"({"objects": [{"name": "rules", "components": [{"type": "ModelAchievements"}]})" + container + "]}");
    ASSERT_NE(eng::LoadScene("achievement_rules"), nullptr);
    rules = eng::Find("rules")->GetComponent<ModelAchievements>();
    // With no container Instance() is null, and dynamic_cast of null gives null, so the same line
    // serves both kinds of scene. The flag is set by hand because without it the reports would not
    // reach the client.
    if (auto* steam = dynamic_cast<SteamManager*>(PlatformContainer::Instance())) steam->initSDKSuccess = true;
  }
  // The ids one report sends.
  template <class Report>
  Ids Sent(Report report) {
    // Resetting before each report, not after, lets one loaded scene serve a whole table of cases:
    // the list returned holds the ids of this report alone.
    SteamClient::Shared().Reset();
    report(*rules);
    return SteamClient::Shared().AchievementsSet();
  }

  // Borrowed from the component on the loaded scene's object, so the test never deletes it.
  ModelAchievements* rules = nullptr;
};

// A total has to be hit exactly: 50 sends COLLECT_COINS_1, while 51 sends nothing and does not
// catch up. At 100 with a hidden coin the total's id comes first, then the hidden one; at 7 only
// the hidden id goes out.
TEST_F(AchievementRulesTest, CoinsCountOnlyAtTheSixTotalsAndAHiddenCoinAlways) {
  LoadRules(true);
  const struct {
    int count;
    bool hidden;
    Ids ids;
  } cases[] = {
      {0, false, {}},
      {49, false, {}},
      {50, false, {"COLLECT_COINS_1"}},
      {51, false, {}},
      {100, true, {"COLLECT_COINS_2", "COLLECT_HIDE_COINS_1"}},
      {150, false, {"COLLECT_COINS_3"}},
      {200, false, {"COLLECT_COINS_4"}},
      {250, false, {"COLLECT_COINS_5"}},
      {300, false, {"COLLECT_COINS_6"}},
      {301, false, {}},
      {350, false, {}},
      {7, true, {"COLLECT_HIDE_COINS_1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + (c.hidden ? " hidden" : ""));
    EXPECT_EQ(Sent([&](ModelAchievements& r) { r.SetCoins(c.count, c.hidden); }), c.ids);
  }
}

// Unlike the coin totals, these thresholds (1, 3 and 6) are cumulative: a count of 4 sends
// LIFE_UP_1 and LIFE_UP_3 again, so a skipped count loses nothing.
TEST_F(AchievementRulesTest, LifeUpItemsAddUpInOrder) {
  LoadRules(true);
  const struct {
    int count;
    Ids ids;
  } cases[] = {
      {0, {}},
      {1, {"LIFE_UP_1"}},
      {2, {"LIFE_UP_1"}},
      {3, {"LIFE_UP_1", "LIFE_UP_3"}},
      {4, {"LIFE_UP_1", "LIFE_UP_3"}},
      {6, {"LIFE_UP_1", "LIFE_UP_3", "LIFE_UP_6"}},
      {7, {"LIFE_UP_1", "LIFE_UP_3", "LIFE_UP_6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(Sent([&](ModelAchievements& r) { r.SetLifeUp(c.count); }), c.ids);
  }
}

// The two islands are lopsided: small_island sends an id only for the win, big_island only for the
// run without a death. Ids are compared letter by letter, so the COMLETE spelling must stay the
// same here and in the rules.
TEST_F(AchievementRulesTest, WonLevelsAndNoDeathRunsOverEveryScene) {
  LoadRules(true);
  const struct {
    LevelNames level;
    Ids won;
    Ids noDeath;
  } cases[] = {
      {LevelNames::city, {"COMLETE_CITY"}, {"COMLETE_CITY_NO_DEAD"}},
      {LevelNames::caves, {"COMLETE_CAVES"}, {"COMLETE_CAVES_NO_DEAD"}},
      {LevelNames::forest, {"COMLETE_FOREST"}, {"COMLETE_FOREST_NO_DEAD"}},
      {LevelNames::ufo, {"COMLETE_UFO"}, {"COMLETE_UFO_NO_DEAD"}},
      {LevelNames::small_island, {"FIND_MAP"}, {}},
      {LevelNames::big_island, {}, {"COMLETE_BIG_ISLAND_NO_DEAD"}},
      {LevelNames::none, {}, {}},
      {LevelNames::menu, {}, {}},
      {LevelNames::map, {}, {}},
      {LevelNames::intro, {}, {}},
      {LevelNames::loading, {}, {}},
      {LevelNames::outro, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(MainConsts::ToString(c.level));
    EXPECT_EQ(Sent([&](ModelAchievements& r) { r.SetCompleteLevel(c.level); }), c.won);
    EXPECT_EQ(Sent([&](ModelAchievements& r) { r.SetCompleteLevelNoDead(c.level); }), c.noDeath);
  }
}

// SetCompleteLevel is overloaded: a string names a boss, a LevelNames value a level. The match is
// case-sensitive, so "Legoman" sends nothing.
TEST_F(AchievementRulesTest, OnlyTheTwoStoryBossesCount) {
  LoadRules(true);
  const struct {
    const char* boss;
    Ids ids;
  } cases[] = {
      {"legoman", {"WIN_BOSS_1"}}, {"megadog", {"WIN_BOSS_2"}}, {"", {}},
      {"toad", {}},                {"fatdog", {}},              {"Legoman", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boss);
    EXPECT_EQ(Sent([&](ModelAchievements& r) { r.SetCompleteLevel(std::string(c.boss)); }), c.ids);
  }
}

TEST_F(AchievementRulesTest, AnIdGoesOutEveryTimeItsRuleFiresAndIsStoredEachTime) {
  LoadRules(true);
  rules->SetCompleteLevel(LevelNames::small_island);
  rules->SetCompleteLevel(LevelNames::small_island);
  // The full call list is compared here, not just the ids, because the StoreStats after each id
  // matters too.
  EXPECT_EQ(SteamClient::Shared().calls,
            (Ids{"SetAchievement:FIND_MAP", "StoreStats", "SetAchievement:FIND_MAP", "StoreStats"}));
}

TEST_F(AchievementRulesTest, ClearingLocksEveryIdTheRulesCanSend) {
  LoadRules(true);
  // A set, because the sweeps below send many ids repeatedly.
  std::set<std::string> sendable;
  const auto collect = [&](const Ids& ids) { sendable.insert(ids.begin(), ids.end()); };
  // The sweep runs past 300, the last total, so a further total up to 400 would be noticed as
  // well.
  for (int count = 0; count <= 400; ++count) collect(Sent([&](ModelAchievements& r) { r.SetCoins(count, true); }));
  // One count above 6 is enough, as the life-up ids add up.
  collect(Sent([](ModelAchievements& r) { r.SetLifeUp(10); }));
  for (const auto& [level, name] : eng::EnumNames<LevelNames>::values) {
    collect(Sent([&](ModelAchievements& r) { r.SetCompleteLevel(level); }));
    collect(Sent([&](ModelAchievements& r) { r.SetCompleteLevelNoDead(level); }));
  }
  collect(Sent([](ModelAchievements& r) { r.SetCompleteLevel(std::string("legoman")); }));
  collect(Sent([](ModelAchievements& r) { r.SetCompleteLevel(std::string("megadog")); }));
  // 6 coin totals, 1 hidden coin, 3 life-ups, 5 won levels, 5 runs without a death and 2 bosses
  // make 22. A new achievement changes this number.
  ASSERT_EQ(sendable.size(), 22u);

  SteamClient::Shared().Reset();
  rules->ClearAllAchievements();
  std::set<std::string> cleared;
  for (const std::string& call : SteamClient::Shared().calls) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; it also fails if clearing makes any other call, such as StoreStats.
    ASSERT_EQ(call.rfind("ClearAchievement:", 0), 0u) << call;
    cleared.insert(call.substr(std::string("ClearAchievement:").size()));
  }
  // The set would hide an id cleared twice, so the raw calls are counted too.
  EXPECT_EQ(SteamClient::Shared().calls.size(), 22u) << "each id once";
  EXPECT_EQ(cleared, sendable);
}

TEST_F(AchievementRulesTest, WithoutAContainerEveryReportIsDroppedQuietly) {
  LoadRules(false);
  ASSERT_EQ(PlatformContainer::Instance(), nullptr);
  rules->SetCompleteLevel(LevelNames::city);
  rules->SetCompleteLevelNoDead(LevelNames::city);
  rules->SetCompleteLevel(std::string("legoman"));
  // With a bridge these arguments would send ids, so an empty record means the reports were
  // dropped, not that no rule fired.
  rules->SetCoins(50, true);
  rules->SetLifeUp(6);
  rules->ClearAllAchievements();
  Frames(2);
  EXPECT_TRUE(SteamClient::Shared().calls.empty());
  EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
