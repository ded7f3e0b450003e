// Pickups: what each tag asks of the level, which effect and sound follow,
// spawns taken, and the items that break the scene's limits.
#include <gtest/gtest.h>

#include "contacts_test_support.h"
#include "engine/core/world.h"
#include "gameplay/core/ability_box_action.h"
#include "gameplay/core/plot_item_box.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/scenery/set_multi_active_obj.h"

namespace player_test {
namespace {

using eng::GameObject;

// An item is laid over the standing hero as a trigger, and two steps give the contact time to
// arrive and the item time to be destroyed. What the pickup asked of the level, its effect, its
// sound and the take action of its spawn are then compared. Extra data components have to be added
// before stepping, because the contact reads them. Items are held in Refs where a test asks
// whether they are gone or still there.
class PlayerPickupsTest : public ContactsTest {
 protected:
  // An anchor whose take action counts.
  SpawnObject* Anchor(const std::string& name, int& taken) {
    GameObject* o = eng::CreateObject(name, plane);
    auto* spawn = o->AddComponent<SpawnObject>();
    spawn->takeAction = [&taken] { ++taken; };
    return spawn;
  }
};

// Energy and kid items hang under an anchor too, so their count of 0 shows that the spawn is left
// alone on purpose and not for want of one.
TEST_F(PlayerPickupsTest, EachCountedPickupAsksTheLevelShowsItsEffectPlaysItsSoundAndGoes) {
  struct Case {
    const char* tag;
    int count;
    const char* call;
    const char* effect;  // "" none
    bool effectAtHero;
    const char* sound;
    bool spawnTaken;
  } cases[] = {
      {"energy", 3, "TryChangeEnergyCurrentAbility 3", "fx_energy", false, "get_energy", false},
      {"kid", 2, "TryChangeLifeCount 2", "fx_kit", false, "get_hp", false},
      {"life_up", 1, "TryChangeMaxLifeCount 1", "fx_kit", true, "get_hp_up", true},
      {"coin", 5, "TryChangeCoinsCount 5", "", false, "get_xk", true},
  };
  PlayerController* pc = HeroWithEffects();
  const eng::Vec2 heroAt = pc->transform().position().xy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    int taken = 0;
    SpawnObject* anchor = Anchor(std::string("anchor_") + c.tag, taken);
    // The item lies 0.05 from the hero on both axes, more than the tolerance of 0.02 below, so an
    // effect at the wrong one of the two places fails.
    const eng::Vec2 itemAt = heroAt + eng::Vec2{0.05f, 0.05f};
    eng::Ref<GameObject> item = Item(std::string("item_") + c.tag, c.tag, itemAt, c.count, anchor->gameObject());
    level->levelCalls.clear();
    Steps(2);
    EXPECT_FALSE(item) << "the item is destroyed";
    EXPECT_EQ(LevelCalls(c.call), 1);
    // Sound counts run on through the loop; the four cases name different sounds, so 1 holds for
    // each.
    EXPECT_EQ(SoundRequests(c.sound), 1);
    EXPECT_EQ(taken, c.spawnTaken ? 1 : 0) << "only life-up items and coins are recorded through their spawn";
    if (*c.effect) {
      GameObject* fx = Effect(c.effect);
      ASSERT_NE(fx, nullptr);
      // The hero's position is read again after the steps, not taken from heroAt.
      const eng::Vec2 expected = c.effectAtHero ? pc->transform().position().xy() : itemAt;
      EXPECT_NEAR(fx->transform().position().x, expected.x, 0.02f);
      EXPECT_NEAR(fx->transform().position().y, expected.y, 0.02f);
      // Two cases share "fx_kit". Left in place, the effect of the kid item could be found in
      // place of the life-up one.
      eng::Destroy(fx);
    }
    // One more step lets the destruction finish before the next case.
    Steps(1);
  }
}

TEST_F(PlayerPickupsTest, AHiddenCoinIsReportedAsHidden) {
  HeroWithEffects();
  int taken = 0;
  SpawnObject* anchor = Anchor("anchor", taken);
  // This item is set up like an ordinary coin apart from its name, so the name is what makes the
  // pickup report it as hidden.
  Item("coins_spawn_invis_3", "coin", {0, kHeroHalfHeight}, 1, anchor->gameObject());
  Steps(2);
  EXPECT_EQ(LevelCalls("TryChangeCoinsCount 1 hidden"), 1);
  EXPECT_EQ(taken, 1);
}

// Two contacts with one coin can arrive before it is gone. Level call, spawn and sound are counted
// separately, since a repeat could slip into any of them.
TEST_F(PlayerPickupsTest, TwoColliderOfTheHeroTouchingOneCoinTakeItOnce) {
  PlayerController* pc = HeroWithEffects();
  // A second collider on the hero's body, overlapping the same coin.
  GameObject* tail = eng::CreateObject("tail", pc->gameObject());
  tail->transform().setLocalPosition({0.05f, 0, 0});
  tail->AddComponent<eng::BoxCollider2D>()->setSize({0.2f, 0.2f});
  int taken = 0;
  SpawnObject* anchor = Anchor("anchor", taken);
  Item("coin", "coin", pc->transform().position().xy() + eng::Vec2{0.05f, 0}, 1, anchor->gameObject());
  Steps(3);
  EXPECT_EQ(LevelCalls("TryChangeCoinsCount 1"), 1);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(SoundRequests("get_xk"), 1);
}

// With energy at -1, meaning unlimited, there is nothing to add, but the item must not stay lying
// there.
TEST_F(PlayerPickupsTest, AnEnergyItemIsConsumedByAFormWithUnlimitedEnergy) {
  HeroWithEffects();
  level->energy = -1;
  eng::Ref<GameObject> item = Item("energy", "energy", {0, kHeroHalfHeight}, 2);
  Steps(2);
  EXPECT_FALSE(item);
}

TEST_F(PlayerPickupsTest, TheAbilityBoxHandsItsDataToTheLevelAndPlaysTheAbilityTheme) {
  HeroWithEffects();
  // Built without ElementValue: this pickup reads its AbilityBoxAction and needs no count.
  GameObject* box = Item("ability", "ability_box", {0, kHeroHalfHeight}, -1);
  auto* data = box->AddComponent<AbilityBoxAction>();
  data->addAbility = MainConsts::Abilitys::arrow;
  data->nameBossSpawn = "a_boss_1";
  eng::Ref<GameObject> ref = box;
  Steps(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(LevelCalls("AddAbility arrow a_boss_1"), 1);
  // The test's audio has no such theme, so the "not found" line is the proof that it was
  // requested.
  EXPECT_EQ(LogLines("Audio SubTheme \"get_ability\" not found"), 1);
}

// A named anchor takes precedence over the one the box hangs under, and a name that leads nowhere
// costs the record but not the pickup.
TEST_F(PlayerPickupsTest, AStoryBoxRecordsItselfThroughItsOwnSpawnOrTheAnchorObjSpawnNames) {
  HeroWithEffects();
  int ownTaken = 0;
  int namedTaken = 0;
  SpawnObject* own = Anchor("anchor_own", ownTaken);
  Anchor("anchor_named", namedTaken);
  GameObject* first = Item("plot_a", "plot_box", {0, kHeroHalfHeight}, -1, own->gameObject());
  first->AddComponent<PlotItemBox>()->idIconItem = "go_map";
  Steps(2);
  EXPECT_EQ(LevelCalls("GetPlotBox go_map"), 1);
  EXPECT_EQ(ownTaken, 1);

  // This box has both sources: it hangs under anchor_own and names anchor_named. ownTaken must
  // stay at 1 from the first box.
  GameObject* second = Item("plot_b", "plot_box", {0, kHeroHalfHeight}, -1, own->gameObject());
  auto* data = second->AddComponent<PlotItemBox>();
  data->idIconItem = "big_key";
  data->objSpawn = "anchor_named";
  Steps(2);
  EXPECT_EQ(ownTaken, 1);
  EXPECT_EQ(namedTaken, 1);

  // No parent anchor here, so with the name failing there is nothing left to record through.
  GameObject* third = Item("plot_c", "plot_box", {0, kHeroHalfHeight}, -1);
  third->AddComponent<PlotItemBox>()->objSpawn = "no_such_anchor";
  eng::Ref<GameObject> ref = third;
  Steps(2);
  EXPECT_FALSE(ref) << "taken all the same";
  EXPECT_EQ(LogLines("names objSpawn \"no_such_anchor\", which is no object"), 1);
}

TEST_F(PlayerPickupsTest, TheCarAppliesItsListSwitchesToTheRideAndGoes) {
  HeroWithEffects();
  GameObject* road = eng::CreateObject("road");
  GameObject* car = Item("car", "car", {0, kHeroHalfHeight}, -1);
  // The entry pairs an object with the state to give it; the road starts active, so false is a
  // visible change.
  car->AddComponent<SetMultiActiveObj>()->AllObjects = {{road, false}};
  eng::Ref<GameObject> ref = car;
  Steps(2);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(road->activeSelf());
  // The complete list is compared, so the order of the calls and the absence of others are both
  // part of the rule.
  EXPECT_EQ(level->levelCalls, (std::vector<std::string>{"ChangeActivePlayer 4", "CurrentPlayerDirReset",
                                                         "AllowShowAbility false", "ThemeMenuPlay"}));
}

TEST_F(PlayerPickupsTest, TheLevelEndLeavesForTheMap) {
  HeroWithEffects();
  Item("exit", "level_end", {0, kHeroHalfHeight}, -1);
  Steps(2);
  // The overlap lasts for two steps, but the map may be requested once.
  EXPECT_EQ(LevelCalls("LoadMap"), 1);
}

// The data is checked before anything is done: a refused item makes no level call and stays in the
// scene, so nothing is used up without its reward. One warning each is expected over two steps of
// contact.
TEST_F(PlayerPickupsTest, ItemsMissingWhatTheirPickupReadsAreWarnedAboutAndLeftInPlace) {
  HeroWithEffects();
  eng::Ref<GameObject> coin = Item("bare_coin", "coin", {0, kHeroHalfHeight}, -1);
  eng::Ref<GameObject> box = Item("bare_box", "ability_box", {0.05f, kHeroHalfHeight}, -1);
  eng::Ref<GameObject> plot = Item("bare_plot", "plot_box", {-0.05f, kHeroHalfHeight}, -1);
  // The small offsets keep all four items over the hero at once, so one refusal must not stop the
  // others from being handled.
  eng::Ref<GameObject> car = Item("bare_car", "car", {0, kHeroHalfHeight + 0.05f}, -1);
  Steps(2);
  EXPECT_TRUE(coin && box && plot && car);
  EXPECT_TRUE(level->levelCalls.empty());
  EXPECT_EQ(LogLines("\"bare_coin\" (tag \"coin\"), which has no ElementValue"), 1);
  EXPECT_EQ(LogLines("\"bare_box\" has no AbilityBoxAction"), 1);
  EXPECT_EQ(LogLines("\"bare_plot\" has no PlotItemBox"), 1);
  EXPECT_EQ(LogLines("\"bare_car\" has no SetMultiActiveObj"), 1);
}

// A missing spawn is treated more mildly than a missing count: the coin is paid out and destroyed,
// and the warning tells that the taking was not recorded.
TEST_F(PlayerPickupsTest, ACoinWithoutASpawnIsTakenButNotRecorded) {
  HeroWithEffects();
  eng::Ref<GameObject> coin = Item("loose_coin", "coin", {0, kHeroHalfHeight}, 1);
  Steps(2);
  EXPECT_FALSE(coin);
  EXPECT_EQ(LevelCalls("TryChangeCoinsCount 1"), 1);
  EXPECT_EQ(LogLines("\"loose_coin\" has no SpawnObject"), 1);
}

}  // namespace
}  // namespace player_test
