// Every level scene (a scene whose "obj_common" holds a LevelController)
// keeps the level content rules: every level rectangle (view blocks, gates,
// parallax boxes, platforms, sensor boxes) has world scale 0.01, checkpoints
// lie outside every view block's content so that a restart finds them by
// name, the objects the level looks up by name are there, and its bosses are
// saved hidden under their spawn anchors with relays and action lists their
// code can run, no boss can reach the camera's destroy border, and enemies
// drop only items that need no spawn; every fight trigger watches a camera
// border and shows an encounter on a boss, and every encounter is shown by
// one trigger. The moving and breaking pieces keep the limits their code
// relies on: movers, carriers, trolleys and their zones, rides, portals and
// breakable walls. Cut scenes hear the end of every clip their animation
// plays. Counts that belong to one level's layout are that level's.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/bosses/boss_toad_flip_move.h"
#include "gameplay/bosses/cowduck_action.h"
#include "gameplay/bosses/fat_dog_action.h"
#include "gameplay/bosses/fat_dog_flip.h"
#include "gameplay/bosses/legoman_action.h"
#include "gameplay/bosses/legoman_brick.h"
#include "gameplay/bosses/legoman_flip.h"
#include "gameplay/bosses/megadog_action.h"
#include "gameplay/bosses/megadog_flip.h"
#include "gameplay/bosses/cowduck_flip_move.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/bosses/old_duck_flip_move.h"
#include "gameplay/bosses/white_cat_action.h"
#include "gameplay/bosses/white_cat_flip_move.h"
#include "gameplay/camera/camera_borders.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/camera/camera_extents.h"
#include "gameplay/camera/level_rect.h"
#include "gameplay/camera/paralax_box.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/camera/view_gate_action.h"
#include "gameplay/core/ability_box_action.h"
#include "gameplay/core/element_value.h"
#include "gameplay/core/plot_item_box.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/encounters/boss_encounter.h"
#include "gameplay/encounters/camera_fix_boss.h"
#include "gameplay/encounters/cat_scene_valya_grill.h"
#include "gameplay/encounters/megadog_dialog_battle.h"
#include "gameplay/encounters/dialog_encounters.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_acceleration.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/hazards/block_wall_broken1.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/hazards/portal_action.h"
#include "gameplay/hazards/trolley_detect_activator.h"
#include "gameplay/hazards/wall_broken_action.h"
#include "gameplay/level/check_point_action.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/spawn_level_end.h"
#include "gameplay/platforms/platform_manager.h"
#include "gameplay/platforms/platform_move_action.h"
#include "gameplay/platforms/platform_translate.h"
#include "gameplay/platforms/space_slider.h"
#include "gameplay/projectiles/bullet_manager.h"
#include "gameplay/scenery/animation_events.h"
#include "services/common/object_names.h"
#include "support/engine_fixture.h"
#include "support/built_scene.h"

namespace {

class LevelContentTest : public eng::test::EngineTest,
                         public built_scene::BuiltScene,
                         public ::testing::WithParamInterface<std::string> {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build(GetParam());
  }
  bool IsSmallIsland() const { return GetParam() == "small_island"; }
  static bool InCanvas(const eng::GameObject& o) {
    return o.GetComponentInParent<eng::Canvas>() != nullptr;
  }
  static bool IsLevelRectangle(const eng::GameObject& o) {
    if (InCanvas(o)) return false;
    if (o.GetComponent<eng::RectTransform>()) return true;
    // Platforms and hooks: solid or trigger boxes of the level itself (the
    // heroes and the camera's borders come from their own templates).
    return o.GetComponent<eng::BoxCollider2D>() && (o.tag() == "ground_platform" || o.tag() == "hook");
  }
  static bool IsUnder(const eng::GameObject& o, const eng::GameObject* ancestor) { return o.IsSelfOrBeneath(ancestor); }
};

// The frame every level shares (services, camera, HUD, reward scene, dialog
// stack) comes from its template: a copy in one scene would drift from the
// rest when the template changes.
TEST_P(LevelContentTest, TheSharedFrameIsPlacedFromItsTemplates) {
  std::ifstream in(eng::Engine::DefaultContentDir() + "/scenes/" + GetParam() + ".json");
  const nlohmann::json scene = nlohmann::json::parse(in);
  std::set<std::string> placed;
  for (const auto& o : scene["objects"]) {
    if (o.contains("template")) placed.insert(o["template"].get<std::string>());
    const std::string text = o.dump();
    for (const char* type : {"\"GlobalManager\"", "\"CameraController2\"", "\"PanelCoins\"",
                             "\"CatSceneGetAbilityController\"", "\"QueueDialogController\""})
      EXPECT_TRUE(o.contains("template") || text.find(type) == std::string::npos)
          << o.value("name", "?") << " copies the frame's " << type;
  }
  for (const char* t : {"global_manager", "obj_camera", "level_hud", "cat_scene_get_abi", "level_dialogs"})
    EXPECT_TRUE(placed.count(t)) << "no " << t;
}

TEST_P(LevelContentTest, EveryLevelRectangleHasWorldScaleOneHundredth) {
  int rectangles = 0;
  ForEach([&](eng::GameObject& o) {
    if (!IsLevelRectangle(o)) return;
    ++rectangles;
    eng::Vec2 s = o.transform().lossyScale();
    EXPECT_NEAR(std::fabs(s.x), 0.01f, 1e-6f) << o.name();
    EXPECT_NEAR(std::fabs(s.y), 0.01f, 1e-6f) << o.name();
  });
  EXPECT_GE(rectangles, IsSmallIsland() ? 12 : 4);
}

TEST_P(LevelContentTest, CheckpointsLieOutsideEveryViewBlocksContent) {
  std::vector<eng::GameObject*> contents;
  ForEach([&](eng::GameObject& o) {
    if (auto* block = o.GetComponent<ViewBlockAction>()) contents.push_back(block->objRealBlock.get());
  });
  if (IsSmallIsland()) {
    ASSERT_GE(contents.size(), 6u) << "a route through at least six blocks";
  }
  ASSERT_GE(contents.size(), 1u);
  int checkpoints = 0;
  ForEach([&](eng::GameObject& o) {
    if (!o.GetComponent<CheckPointAction>()) return;
    ++checkpoints;
    for (eng::GameObject* content : contents) EXPECT_FALSE(IsUnder(o, content)) << o.name();
  });
  EXPECT_GE(checkpoints, 1);
}

TEST_P(LevelContentTest, TheBlocksAreJoinedByAHorizontalAndAOneWayVerticalGate) {
  int horizontal = 0, oneWayVertical = 0;
  ForEach([&](eng::GameObject& o) {
    auto* gate = o.GetComponent<ViewGateAction>();
    if (!gate) return;
    EXPECT_TRUE(gate->leftOrDown && gate->rightOrUp) << o.name();
    auto* box = o.GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << o.name();
    EXPECT_TRUE(box->isTrigger()) << o.name();
    if (gate->orientation == MainConsts::OrientationGate::Horizontal) ++horizontal;
    if (gate->orientation == MainConsts::OrientationGate::Vertical &&
        gate->allowDirection != MainConsts::AllowGate::Default)
      ++oneWayVertical;
  });
  if (IsSmallIsland()) {
    EXPECT_GE(horizontal, 1);
    EXPECT_GE(oneWayVertical, 1);
  }
}

TEST_P(LevelContentTest, TheObjectsTheLevelLooksUpAreThere) {
  for (const char* name : {"global_manager", "obj_common", "model_ability", "model_lifes", "obj_camera",
                           "pnl_player_lifebar", "pnl_player_ability", "pnl_boss_lifebar", "pnl_coins", "50_plane",
                           "cat_scene_get_abi", "obj_border_left", "obj_border_right", "obj_checkpoint_begin"})
    EXPECT_NE(Named(name), nullptr) << name;
  int paralax = 0, hooks = 0;
  ForEach([&](eng::GameObject& o) {
    paralax += o.GetComponent<ParalaxBox>() ? 1 : 0;
    hooks += o.tag() == "hook" ? 1 : 0;
  });
  // The smallest levels have one backdrop and no hooks; small_island and
  // the toad's arenas (caves, big_island) need more.
  EXPECT_GE(paralax, IsSmallIsland() ? 3 : 1);
  if (IsSmallIsland() || GetParam() == "caves" || GetParam() == "big_island") {
    EXPECT_GE(hooks, 1);
  }
}

// Items the hero's pickups and hazards read a Count from.
bool NeedsElementValue(const std::string& tag) {
  for (const char* t : {"energy", "kid", "life_up", "coin", "die", "enemy_damage", "ground_damage", "enemy_bullet"})
    if (tag == t) return true;
  return false;
}

TEST_P(LevelContentTest, TaggedItemsCarryTheirElementValue) {
  // The scene's own objects and every item a spawn shows or makes.
  std::vector<eng::GameObject*> items;
  ForEach([&](eng::GameObject& o) {
    items.push_back(&o);
    if (auto* spawn = o.GetComponent<SpawnObject>())
      if (spawn->sampleSpawnObj) spawn->sampleSpawnObj->ForEachInSubtree([&](eng::GameObject& i) { items.push_back(&i); });
  });
  std::set<std::string> tags;
  for (eng::GameObject* o : items) {
    if (!NeedsElementValue(o->tag())) continue;
    tags.insert(o->tag());
    EXPECT_NE(o->GetComponent<ElementValue>(), nullptr) << o->name() << " (" << o->tag() << ")";
  }
  if (IsSmallIsland()) {
    for (const char* tag : {"coin", "life_up", "kid", "energy", "ground_damage", "die"})
      EXPECT_TRUE(tags.count(tag)) << "the level has no \"" << tag << "\"";
  }
}

TEST_P(LevelContentTest, SpawnIdsAreUniqueAndAnchorsLieUnderTheLevelRoot) {
  const eng::GameObject* root = Named(ObjectNames::kLevelRoot);
  ASSERT_NE(root, nullptr);
  std::set<std::string> ids;
  int hidden = 0, coins = 0;
  ForEach([&](eng::GameObject& o) {
    auto* spawn = o.GetComponent<SpawnObject>();
    if (!spawn) return;
    const std::string id = spawn->GetFullName();
    EXPECT_TRUE(ids.insert(id).second) << "two anchors share " << id;
    EXPECT_TRUE(IsUnder(o, root)) << o.name() << " lies outside " << ObjectNames::kLevelRoot;
    hidden += id.find(ObjectNames::kHiddenCoinMark) != std::string::npos;
    coins += spawn->sampleSpawnObj && spawn->sampleSpawnObj->tag() == "coin";
  });
  if (IsSmallIsland()) {
    EXPECT_GE(ids.size(), 4u);
    EXPECT_GE(coins, 50) << "coins to find along the route";
    EXPECT_GE(hidden, 2) << "hidden coins among them";
  }
}

TEST_P(LevelContentTest, CoinsAndLifeUpItemsAreSpawnsAndBoxesGiveSomething) {
  int plotBoxes = 0, levelEnds = 0, bossBoxes = 0, bigKeyBoxes = 0;
  ForEach([&](eng::GameObject& o) {
    // A pre-placed coin or life-up item would come back on every visit.
    if (o.tag() == "coin" || o.tag() == "life_up") {
      auto* spawn = o.GetComponentInParent<SpawnObject>();
      EXPECT_TRUE(spawn && spawn->isActiveMode && spawn->sampleSpawnObj.get() == &o) << o.name();
    }
    if (auto* box = o.GetComponent<AbilityBoxAction>()) {
      EXPECT_NE(box->addAbility, MainConsts::Abilitys::none) << o.name();
      bossBoxes += box->nameBossSpawn.empty() ? 0 : 1;
    }
    if (auto* plot = o.GetComponent<PlotItemBox>()) {
      ++plotBoxes;
      EXPECT_EQ(o.tag(), "plot_box");
      EXPECT_TRUE(plot->objSpawn.empty() ? o.GetComponentInParent<SpawnObject>() != nullptr
                                         : Named(plot->objSpawn) != nullptr)
          << o.name();
    }
    if (auto* end = o.GetComponent<SpawnLevelEnd>()) {
      ASSERT_NE(end->sampleSpawnObj.get(), nullptr);
      const eng::GameObject& item = *end->sampleSpawnObj;
      if (item.tag() != "plot_box") {
        ++levelEnds;
        EXPECT_EQ(item.tag(), "level_end");
        return;
      }
      // A story box that shows once a level is won is taken once: the spawn
      // above it records the taking, else it would come back on every visit.
      EXPECT_NE(o.GetComponentInParent<SpawnObject>(), nullptr) << o.name();
      const auto* plot = item.GetComponent<PlotItemBox>();
      ASSERT_NE(plot, nullptr) << o.name();
      if (plot->plotItemType == MainConsts::PlotData::getBigKey && end->level == MainConsts::LevelNames::ufo &&
          plot->levelName == MainConsts::LevelNames::none && plot->idIconItem == "big_key")
        ++bigKeyBoxes;
    }
  });
  if (IsSmallIsland()) {
    EXPECT_EQ(plotBoxes, 1);
    EXPECT_EQ(bigKeyBoxes, 1) << "the big key, shown once ufo is won";
  }
  // A level that can be won shows its way out once won; the smallest levels
  // have no reward yet.
  EXPECT_LE(levelEnds, 1);
  // A level won behind its boss shows it in the arena.
  if (IsSmallIsland() || bossBoxes > 0) {
    EXPECT_EQ(levelEnds, 1);
  }
}

// Drops are made at an enemy's death, so an item that must come from a spawn
// (a coin or a life-up, which would come back on every visit) is no drop;
// every drop carries the Count the hero's pickup reads.
TEST_P(LevelContentTest, EnemiesShowTheirHitsAndDropOnlyPlainItems) {
  auto* level = Named(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  ASSERT_NE(level, nullptr);
  std::vector<std::pair<std::string, eng::GameObject*>> drops;  // whose, what
  for (const BonusData& entry : level->bonusList)
    if (entry.sample) drops.push_back({"the level's bonusList", entry.sample.get()});
  int plainEnemies = 0;
  ForEach([&](eng::GameObject& o) {
    auto* enemy = o.GetComponent<EnemyActionCommon>();
    if (!enemy) return;
    EXPECT_TRUE(enemy->hitEffectSample) << o.name();
    if (enemy->bonusSpecial) drops.push_back({o.name(), enemy->bonusSpecial.get()});
    if (enemy->isBoss) return;
    ++plainEnemies;
    if (!enemy->bonusSpecial) {
      EXPECT_FALSE(level->bonusList.empty()) << o.name() << " draws from an empty bonusList";
    }
  });
  for (const auto& [whose, drop] : drops) {
    drop->ForEachInSubtree([&, whose = whose](eng::GameObject& item) {
      EXPECT_NE(item.tag(), "coin") << whose << ": " << item.name();
      EXPECT_NE(item.tag(), "life_up") << whose << ": " << item.name();
      if (NeedsElementValue(item.tag())) {
        EXPECT_NE(item.GetComponent<ElementValue>(), nullptr) << whose << ": " << item.name();
      }
    });
  }
  if (IsSmallIsland()) {
    EXPECT_GE(plainEnemies, 2);
    EXPECT_GE(drops.size(), 2u) << "energy and kid items to drop";
  }
}

// The boss class on o and how many actions its start step fills, or null.
const BossCommon* BossOn(const eng::GameObject& o, int& fills) {
  if (auto* b = o.GetComponent<BossToadAction>()) return fills = 2, b;
  if (auto* b = o.GetComponent<CowduckAction>()) return fills = 2, b;
  if (auto* b = o.GetComponent<OldDuckAction>()) return fills = 3, b;
  if (auto* b = o.GetComponent<WhiteCatAction>()) return fills = 3, b;
  if (auto* b = o.GetComponent<LegomanAction>()) return fills = 1, b;
  if (auto* b = o.GetComponent<FatDogAction>()) return fills = 4, b;
  if (auto* b = o.GetComponent<MegadogAction>()) return fills = 8, b;
  return nullptr;
}

// The fat dog and the Megadog end the level: the fat dog's death opens the
// cell scene and the Megadog's the outro, so neither has a way on.
bool EndsTheLevel(const eng::GameObject& o) {
  return o.GetComponent<FatDogAction>() || o.GetComponent<MegadogAction>();
}

TEST_P(LevelContentTest, BossesAreSavedHiddenUnderTheirSpawnWithRunnableLists) {
  std::set<std::string> bossSpawns, boxSpawns;
  const eng::GameObject* bossBarBack = Named("bar_boss_back");
  ASSERT_NE(bossBarBack, nullptr);
  // back width = (n * 3 + 1) * 4 for n points
  const int longestBossBar =
      static_cast<int>((bossBarBack->GetComponent<eng::RectTransform>()->sizeDelta.x / 4 - 1) / 3);
  ForEach([&](eng::GameObject& o) {
    if (auto* box = o.GetComponent<AbilityBoxAction>()) boxSpawns.insert(box->nameBossSpawn);
    int fills = 0;
    const BossCommon* boss = BossOn(o, fills);
    if (!boss) {
      EXPECT_EQ(o.GetComponent<BossCommon>(), nullptr) << o.name() << ": a boss class the rules do not know";
      return;
    }
    // Saved hidden: the start zone shows it, and a won level never does.
    EXPECT_FALSE(o.activeSelf()) << o.name();
    EXPECT_FALSE(boss->IsActive()) << o.name();
    EXPECT_GE(boss->ActionCount(), fills) << o.name() << ": its start step fills " << fills << " actions";
    auto* enemy = o.GetComponent<EnemyActionCommon>();
    ASSERT_NE(enemy, nullptr) << o.name();
    EXPECT_TRUE(enemy->isBoss) << o.name();
    EXPECT_FALSE(enemy->bossIcon.empty()) << o.name();
    EXPECT_GT(enemy->currentLifeCount, 1) << o.name();
    // The HUD's boss bar back is drawn once for the longest bar; a longer
    // life would draw its fill past the back.
    EXPECT_LE(enemy->currentLifeCount, longestBossBar) << o.name() << ": longer than the HUD's boss bar";
    EXPECT_TRUE(enemy->hitEffectSample && enemy->failEffectSample) << o.name();
    EXPECT_TRUE(enemy->objGateInactive || o.GetComponent<MegadogAction>()) << o.name() << ": the way back shuts";
    EXPECT_EQ(enemy->objGateActive.get() != nullptr, !EndsTheLevel(o)) << o.name() << ": a way on, unless it ends the level";
    if (enemy->objGateActive) {
      EXPECT_FALSE(enemy->objGateActive->activeSelf()) << o.name() << ": the way on opens at the death";
    }
    auto* body = o.GetComponent<eng::Rigidbody2D>();
    ASSERT_NE(body, nullptr) << o.name() << ": its parts' colliders report to its body";
    EXPECT_TRUE(body->isKinematic()) << o.name();
    // In an arena of world scale 0.01, so its spots are rectangle units.
    ASSERT_NE(o.parent(), nullptr);
    const eng::GameObject* holder = o.parent();
    auto* spawn = holder->GetComponent<SpawnObject>();
    if (o.GetComponent<MegadogAction>()) {
      // Only the cell scene shows the final boss: a spawn would show it as the level starts.
      EXPECT_EQ(spawn, nullptr) << o.name() << " must not be shown by a spawn";
    } else {
      ASSERT_NE(spawn, nullptr) << o.name() << " is not the item of a spawn anchor";
      EXPECT_TRUE(spawn->isActiveMode) << o.name();
      EXPECT_EQ(spawn->sampleSpawnObj.get(), &o) << o.name();
      bossSpawns.insert(spawn->GetFullName());
    }
    ASSERT_NE(holder->parent(), nullptr);
    EXPECT_NEAR(std::fabs(holder->parent()->transform().lossyScale().x), 0.01f, 1e-6f) << o.name() << "'s arena";
  });
  // Each boss's spawn is the one its level's ability box records; big
  // island's refights win no box.
  if (GetParam() == "big_island") {
    EXPECT_TRUE(boxSpawns.empty());
  } else {
    EXPECT_EQ(bossSpawns, boxSpawns);
  }
}

// The world x range of a level rectangle.
struct Span {
  float left = 0, right = 0;
  bool Holds(float x) const { return x > left && x < right; }
};
Span SpanOf(const eng::GameObject& rect) {
  const auto* r = rect.GetComponent<eng::RectTransform>();
  const float half = r ? r->sizeDelta.x / 200 : 0;
  const float x = rect.transform().position().x;
  return {x - half, x + half};
}

// Whether o is one of the four bosses fought again in big_island.
bool IsRefightBoss(const eng::GameObject& o) {
  return o.GetComponent<BossToadAction>() || o.GetComponent<CowduckAction>() || o.GetComponent<OldDuckAction>() ||
         o.GetComponent<WhiteCatAction>();
}

// Whether o carries the refight encounter of its boss class.
bool HasItsRefight(const eng::GameObject& o) {
  if (o.GetComponent<BossToadAction>()) return o.GetComponent<ToadDialogRefight>() != nullptr;
  if (o.GetComponent<CowduckAction>()) return o.GetComponent<CowDuckDialogRefight>() != nullptr;
  if (o.GetComponent<OldDuckAction>()) return o.GetComponent<OldDuckDialogRefight>() != nullptr;
  if (o.GetComponent<WhiteCatAction>()) return o.GetComponent<WhiteCatDialogRefight>() != nullptr;
  return false;
}

TEST_P(LevelContentTest, ARefightIsFoughtInItsOwnBlockAndLeftOneWayToACheckpoint) {
  if (GetParam() != "big_island") return;
  std::map<float, std::string> icons;  // by the boss's world x
  std::map<const eng::GameObject*, const CameraFixBoss*> triggers;
  ForEach([&](eng::GameObject& o) {
    if (auto* fix = o.GetComponent<CameraFixBoss>()) triggers[fix->objBoss.get()] = fix;
  });
  ForEach([&](eng::GameObject& o) {
    auto* enemy = o.GetComponent<EnemyActionCommon>();
    if (!enemy || !IsRefightBoss(o)) return;
    icons[o.transform().position().x] = enemy->bossIcon;
    EXPECT_TRUE(HasItsRefight(o)) << o.name();
    const CameraFixBoss* fix = triggers[&o];
    ASSERT_NE(fix, nullptr) << o.name() << ": no trigger starts it";
    EXPECT_EQ(fix->typeFixCamera, CameraFixBoss::FixType::dialog) << o.name();
    ASSERT_NE(fix->objBorder.get(), nullptr) << o.name();
    const bool watchesLeft = fix->objBorder->name() == "obj_border_left";
    EXPECT_TRUE(watchesLeft || fix->objBorder->name() == "obj_border_right") << o.name();
    auto* in = enemy->objGateInactive ? enemy->objGateInactive->GetComponent<ViewGateAction>() : nullptr;
    auto* out = enemy->objGateActive ? enemy->objGateActive->GetComponent<ViewGateAction>() : nullptr;
    ASSERT_TRUE(in && out) << o.name() << ": both its gates are view gates";
    // The gate in leads into the arena's block, the gate out from it.
    ASSERT_TRUE(in->rightOrUp && out->leftOrDown && out->rightOrUp) << o.name();
    EXPECT_EQ(in->rightOrUp.get(), out->leftOrDown.get()) << o.name();
    eng::GameObject* arena = out->leftOrDown->gameObject();
    EXPECT_TRUE(SpanOf(*arena).Holds(o.transform().position().x)) << o.name() << " stands outside its block";
    // The camera's border reaches the trigger only while the camera stands
    // in the arena's block: its centre from half the view's width past the
    // block's left edge to as far short of its right edge (the left edge's
    // place alone in a block narrower than the view), the border half the
    // view's width to its side.
    constexpr float kHalfView = 1.3333334f;
    const Span block = SpanOf(*arena);
    const Span centre{block.left + kHalfView, std::max(block.left + kHalfView, block.right - kHalfView)};
    const float side = watchesLeft ? -kHalfView : kHalfView;
    const Span border{centre.left + side - CameraFixBoss::kWindow, centre.right + side + CameraFixBoss::kWindow};
    EXPECT_TRUE(border.Holds(fix->transform().position().x)) << o.name() << "'s trigger";
    // Behind the gate out: no way back for the camera, and a checkpoint that
    // restarts in the block behind, inside it.
    EXPECT_EQ(out->allowDirection, MainConsts::AllowGate::OnlyRightOrUp) << o.name();
    eng::GameObject* behind = out->rightOrUp->gameObject();
    int checkpoints = 0;
    ForEach([&](eng::GameObject& c) {
      auto* point = c.GetComponent<CheckPointAction>();
      if (!point || point->viewBlock.get() != behind) return;
      ++checkpoints;
      EXPECT_TRUE(SpanOf(*behind).Holds(c.transform().position().x)) << c.name() << " lies outside its block";
      EXPECT_GT(c.transform().position().x, enemy->objGateActive->transform().position().x) << c.name();
    });
    EXPECT_EQ(checkpoints, 1) << "behind " << o.name() << "'s arena";
  });
  // The four refights in a row, west to east.
  std::vector<std::string> order;
  for (const auto& [x, icon] : icons) order.push_back(icon);
  EXPECT_EQ(order, (std::vector<std::string>{"toad", "cowduck", "oldduck", "whitecat"}));
}

TEST_P(LevelContentTest, EveryFightTriggerWatchesTheCameraAndShowsABossWithItsEncounter) {
  std::map<const eng::GameObject*, int> shownBy;
  ForEach([&](eng::GameObject& o) {
    auto* trigger = o.GetComponent<CameraFixBoss>();
    if (!trigger) return;
    ASSERT_TRUE(trigger->objBorder && trigger->objBoss) << o.name();
    ASSERT_NE(trigger->objBorder->parent(), nullptr) << o.name();
    EXPECT_EQ(trigger->objBorder->parent()->name(), ObjectNames::kCamera) << o.name() << ": a border of the camera";
    EXPECT_FALSE(IsUnder(*trigger->objBoss, &o)) << o.name() << " hides itself when it fires";
    ++shownBy[trigger->objBoss.get()];
    if (trigger->typeFixCamera != CameraFixBoss::FixType::dialog) return;
    const eng::GameObject& boss = *trigger->objBoss;
    EXPECT_NE(boss.GetComponent<BossEncounter>(), nullptr) << o.name() << ": " << boss.name() << " has no encounter";
    EXPECT_NE(boss.GetComponent<BossCommon>(), nullptr) << boss.name();
    EXPECT_NE(boss.GetComponent<EnemyActionCommon>(), nullptr) << boss.name();
  });
  ForEach([&](eng::GameObject& o) {
    if (o.GetComponent<BossEncounter>()) {
      EXPECT_EQ(shownBy[&o], 1) << o.name() << ": shown by one trigger";
    }
  });
}

template <class Relay>
void ExpectController(eng::GameObject& o, int& relays) {
  if (auto* relay = o.GetComponent<Relay>()) {
    ++relays;
    EXPECT_TRUE(relay->controller) << o.name() << ": a relay without controller";
  }
}

TEST_P(LevelContentTest, EveryRelayHasItsController) {
  int relays = 0, bosses = 0;
  ForEach([&](eng::GameObject& o) {
    ExpectController<BossToadFlipMove>(o, relays);
    ExpectController<CowduckFlipMove>(o, relays);
    ExpectController<OldDuckFlipMove>(o, relays);
    ExpectController<WhiteCatFlipMove>(o, relays);
    ExpectController<LegomanFlip>(o, relays);
    ExpectController<FatDogFlip>(o, relays);
    ExpectController<MegadogFlip>(o, relays);
    bosses += o.GetComponent<BossCommon>() ? 1 : 0;
  });
  EXPECT_EQ(relays, bosses) << "one flip relay a boss";
}

// --- Arenas and the camera's destroy border ------------------------------------

// A span of world x.
struct XSpan {
  float lo = 0;
  float hi = 0;
  bool Overlaps(const XSpan& o) const { return lo < o.hi && o.lo < hi; }
};

std::ostream& operator<<(std::ostream& os, const XSpan& s) { return os << "[" << s.lo << ", " << s.hi << "]"; }

// The world x a collider covers where the scene puts it.
XSpan WorldXOf(const eng::Collider2D& collider) {
  const eng::Transform& t = collider.gameObject()->transform();
  XSpan span{1e9f, -1e9f};
  auto take = [&span](float x) {
    span.lo = std::min(span.lo, x);
    span.hi = std::max(span.hi, x);
  };
  for (const eng::ColliderShape2D& shape : collider.LocalShapes()) {
    if (shape.kind == eng::ColliderShape2D::Kind::Circle) {
      const float x = t.TransformPoint(shape.center).x;
      const float r = shape.radius * std::fabs(t.lossyScale().x);
      take(x - r);
      take(x + r);
      continue;
    }
    for (eng::Vec2 p : shape.points) take(t.TransformPoint(p).x);
  }
  return span;
}

// The local x positions (in its parent's units) a boss stands on: where the
// scene puts it and every spot its class steps, swings or jumps to.
std::vector<float> SpotsOf(eng::GameObject& o) {
  const float saved = o.transform().localPosition().x;
  std::vector<float> spots{saved};
  if (auto* toad = o.GetComponent<BossToadAction>())
    spots.insert(spots.end(), toad->allPosX.begin(), toad->allPosX.end());
  if (auto* cow = o.GetComponent<CowduckAction>())
    spots.insert(spots.end(), cow->allPosX.begin(), cow->allPosX.end());
  if (o.GetComponent<OldDuckAction>()) spots.push_back(saved + OldDuckAction::kSwingX);
  if (o.GetComponent<WhiteCatAction>()) spots.insert(spots.end(), {WhiteCatAction::kLeftX, WhiteCatAction::kRightX});
  return spots;
}

// The world x a boss can cover: its spots, widened on both sides (it turns)
// by the farthest reach of any of its colliders, inactive parts included.
XSpan ArenaOf(eng::GameObject& boss) {
  const float bossX = boss.transform().position().x;
  float reach = 0;
  boss.ForEachInSubtree([&](eng::GameObject& part) {
    for (eng::Collider2D* c : part.GetComponents<eng::Collider2D>()) {
      const XSpan s = WorldXOf(*c);
      reach = std::max({reach, std::fabs(s.lo - bossX), std::fabs(s.hi - bossX)});
    }
  });
  const eng::Transform& parent = boss.parent()->transform();
  const float y = boss.transform().localPosition().y;
  XSpan span{1e9f, -1e9f};
  for (float spot : SpotsOf(boss)) {
    const float x = parent.TransformPoint({spot, y}).x;
    span.lo = std::min(span.lo, x - reach);
    span.hi = std::max(span.hi, x + reach);
  }
  return span;
}

// The frame shapes a level must play at: the narrowest (5:4) and the widest
// (16:9, where the view's half-width reaches its cap, as it does at 4:3).
struct ContentFrameShape {
  const char* name;
  int width, height;
};
const ContentFrameShape kContentFrameShapes[] = {{"5:4", 1280, 1024}, {"4:3", 1024, 768}, {"16:9", 1280, 720}};

float ContentHalfWidth(const ContentFrameShape& shape) {
  return CameraExtents::ForScreen(shape.width, shape.height, CameraExtents::kSizeTarget).x;
}

// A "destroy" contact kills an enemy at once, with no bar change and no gate
// on, and the camera carries such borders along (as tall as the screen, so
// only x counts). The camera's centre stays inside the current view block's
// range, its half width in from either edge, so each border sweeps that
// range shifted by its own offset from the camera (as the camera's borders
// place it for the view's width); no boss spot, widened by the boss's reach
// as the scene saves its parts, may lie in the sweep of the block whose
// content holds the boss, at any frame shape.
TEST_P(LevelContentTest, NoBossCanMeetTheCamerasDestroyBorder) {
  eng::GameObject* camera = Named(ObjectNames::kCamera);
  ASSERT_NE(camera, nullptr);
  const float cameraX = camera->transform().position().x;
  struct Border {
    std::string name;
    float centre;   // the border object's offset from the camera's centre
    XSpan offset;   // its colliders' x span, from the camera's centre
  };
  std::vector<Border> borders;
  camera->ForEachInSubtree([&](eng::GameObject& o) {
    if (!o.CompareTag(ObjectTags::kDestroy)) return;
    for (eng::Collider2D* c : o.GetComponents<eng::Collider2D>()) {
      const XSpan s = WorldXOf(*c);
      borders.push_back({o.name(), o.transform().position().x - cameraX, {s.lo - cameraX, s.hi - cameraX}});
    }
  });
  EXPECT_FALSE(borders.empty()) << "the camera carries no \"destroy\" border";

  ForEach([&](eng::GameObject& o) {
    if (!o.GetComponent<BossCommon>() || !o.parent()) return;
    const eng::GameObject* block = nullptr;
    ForEach([&](eng::GameObject& b) {
      auto* view = b.GetComponent<ViewBlockAction>();
      if (view && view->objRealBlock && IsUnder(o, view->objRealBlock.get())) block = &b;
    });
    ASSERT_NE(block, nullptr) << o.name() << " stands in no view block's content";
    const auto size = LevelRect::SizeOf(block, "the rules");
    ASSERT_TRUE(size) << block->name();
    const float centre = block->transform().position().x;
    const float halfBlock = size->x / LevelRect::kHalfSizeDivisor;
    const XSpan arena = ArenaOf(o);
    for (const ContentFrameShape& shape : kContentFrameShapes) {
      const float halfWidth = ContentHalfWidth(shape);
      const float low = centre - halfBlock + halfWidth;
      const float high = std::max(low, centre + halfBlock - halfWidth);  // a narrow block holds it at low
      for (const Border& border : borders) {
        const float shift =
            CameraBorders::DestroyBorderOffset(border.centre, halfWidth, CameraExtents::kSizeTarget) - border.centre;
        const XSpan sweep{low + border.offset.lo + shift, high + border.offset.hi + shift};
        EXPECT_FALSE(arena.Overlaps(sweep)) << o.name() << " covers x " << arena << " in " << block->name() << ", where \""
                                            << border.name << "\" sweeps " << sweep << " at " << shape.name;
      }
    }
  });
}

// --- Platform and hazard pieces -------------------------------------------------

// The world box a level rectangle covers, or nothing without a rectangle.
struct WorldBox {
  eng::Vec2 centre, half;
  float Left() const { return centre.x - half.x; }
  float Right() const { return centre.x + half.x; }
  float Bottom() const { return centre.y - half.y; }
  float Top() const { return centre.y + half.y; }
};

std::ostream& operator<<(std::ostream& os, const WorldBox& b) {
  return os << "[" << b.Left() << ", " << b.Right() << "] x [" << b.Bottom() << ", " << b.Top() << "]";
}

std::optional<WorldBox> BoxOf(const eng::GameObject* o) {
  const auto* r = o ? o->GetComponent<eng::RectTransform>() : nullptr;
  if (!r) return std::nullopt;
  const eng::Vec2 s = o->transform().lossyScale();
  return WorldBox{o->transform().position().xy(),
                  {r->sizeDelta.x * std::fabs(s.x) / 2, r->sizeDelta.y * std::fabs(s.y) / 2}};
}

constexpr float kPlaceEps = 1e-4f;

// A gate scroll pushes the hero a tenth of the camera's way into the new
// block. The hero touches a gate with the front of its body; the camera then
// stands on the hero or, nearer the old block's end, at that end of its
// range (a camera lagging behind scrolls further and pushes the hero further
// on, so this is the least push). After the scroll the hero's centre must
// stand inside the view, past the middle of the camera's side border at the
// new view's edge, at every frame shape, so that the border, where it
// overlaps the hero's body, pushes it into the view: with its centre behind
// the border the hero is pushed out, off screen, and held there.
TEST_P(LevelContentTest, EveryGateScrollLeavesTheHeroInsideTheView) {
  const auto* level = Named(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->objAllPlayerSamples.empty());
  const eng::GameObject* heroSample = level->objAllPlayerSamples.front().get();
  ASSERT_NE(heroSample, nullptr);
  // The hero's half width: the reach of the colliders on its tagged body.
  float heroHalf = 0;
  for (const eng::Collider2D* c : heroSample->GetComponents<eng::Collider2D>()) {
    const XSpan s = WorldXOf(*c);
    const float x = heroSample->transform().position().x;
    heroHalf = std::max({heroHalf, x - s.lo, s.hi - x});
  }
  ASSERT_GT(heroHalf, 0) << "the hero has no body";
  const eng::GameObject* leftBorder = Named("obj_border_left");
  ASSERT_NE(leftBorder, nullptr);
  const auto* leftBox = leftBorder->GetComponent<eng::BoxCollider2D>();
  ASSERT_NE(leftBox, nullptr);
  const float borderHalf = leftBox->size().x / 2;

  int gates = 0;
  ForEach([&](eng::GameObject& o) {
    auto* gate = o.GetComponent<ViewGateAction>();
    if (!gate || gate->orientation != MainConsts::OrientationGate::Horizontal) return;
    ASSERT_TRUE(gate->leftOrDown && gate->rightOrUp) << o.name();
    const auto gateBox = BoxOf(&o);
    const auto from = BoxOf(gate->leftOrDown->gameObject());
    const auto to = BoxOf(gate->rightOrUp->gameObject());
    ASSERT_TRUE(gateBox && from && to) << o.name();
    ++gates;
    const bool rightward = gate->allowDirection != MainConsts::AllowGate::OnlyLeftOrDown;
    const bool leftward = gate->allowDirection != MainConsts::AllowGate::OnlyRightOrUp;
    // The hero's front reaches the gate before the side border ahead.
    if (rightward) {
      EXPECT_LE(gateBox->Left(), from->Right() - borderHalf + kPlaceEps) << o.name() << " lies behind the right border";
    }
    if (leftward) {
      EXPECT_GE(gateBox->Right(), to->Left() + borderHalf - kPlaceEps) << o.name() << " lies behind the left border";
    }
    for (const ContentFrameShape& shape : kContentFrameShapes) {
      const float half = ContentHalfWidth(shape);
      // Where the camera stands with the hero at x, in a block's range.
      auto cameraIn = [half](const WorldBox& block, float x) {
        const float low = block.Left() + half;
        return std::min(std::max(x, low), std::max(low, block.Right() - half));
      };
      if (rightward) {
        const float touch = gateBox->Left() - heroHalf;
        const float camera = cameraIn(*from, touch);
        const float end = to->Left() + half;
        const float hero = touch + CameraController2::heroPushShare * (end - camera);
        EXPECT_GT(hero, to->Left())
            << o.name() << " leaves the hero at x " << hero << ", behind the left border at " << to->Left() << " at "
            << shape.name;
      }
      if (leftward) {
        const float touch = gateBox->Right() + heroHalf;
        const float camera = cameraIn(*to, touch);
        const float end = from->Right() - half;
        const float hero = touch + CameraController2::heroPushShare * (end - camera);
        EXPECT_LT(hero, from->Right())
            << o.name() << " leaves the hero at x " << hero << ", behind the right border at " << from->Right()
            << " at " << shape.name;
      }
    }
  });
  if (IsSmallIsland()) {
    EXPECT_GE(gates, 1);
  }
}


bool Inside(const WorldBox& inner, const WorldBox& outer) {
  return inner.Left() >= outer.Left() - kPlaceEps && inner.Right() <= outer.Right() + kPlaceEps &&
         inner.Bottom() >= outer.Bottom() - kPlaceEps && inner.Top() <= outer.Top() + kPlaceEps;
}

bool OverlapX(const WorldBox& a, const WorldBox& b) {
  return a.Left() < b.Right() - kPlaceEps && b.Left() < a.Right() - kPlaceEps;
}

bool Overlap(const WorldBox& a, const WorldBox& b) {
  return OverlapX(a, b) && a.Bottom() < b.Top() - kPlaceEps && b.Bottom() < a.Top() - kPlaceEps;
}

bool IsDirection(int d) { return d == -1 || d == 0 || d == 1; }

// A mover carries objActive between its rectangle's edges: outside them the
// range would be negative or the object would jump to the edge at its first
// step; a direction other than -1, 0 or 1 multiplies the step; frame
// animation counts steps up to speedAnim and shows sprChange frames.
TEST_P(LevelContentTest, MoversCarryTheirObjectInsideTheirRectangle) {
  int movers = 0;
  ForEach([&](eng::GameObject& o) {
    auto* mover = o.GetComponent<PlatformMoveAction>();
    if (!mover) return;
    ++movers;
    const auto range = BoxOf(&o);
    const auto moved = BoxOf(mover->objActive.get());
    ASSERT_TRUE(range && moved) << o.name() << ": the mover and its object are level rectangles";
    EXPECT_TRUE(Inside(*moved, *range)) << o.name() << ": " << mover->objActive->name() << " at " << *moved
                                        << " outside " << *range;
    EXPECT_TRUE(IsDirection(mover->dirX)) << o.name() << " dirX " << mover->dirX;
    EXPECT_TRUE(IsDirection(mover->dirY)) << o.name() << " dirY " << mover->dirY;
    EXPECT_GE(mover->speedAnim, 1) << o.name();
    if (mover->isAnimActive) {
      EXPECT_FALSE(mover->sprChange.empty()) << o.name() << ": frame animation without frames";
      EXPECT_FALSE(mover->imgChangeList.empty()) << o.name() << ": frame animation without pictures";
      for (const auto& image : mover->imgChangeList) EXPECT_TRUE(image) << o.name() << ": a missing picture";
    }
  });
  if (GetParam() == "small_island" || GetParam() == "city" || GetParam() == "caves") {
    EXPECT_GE(movers, 1);
  }
}

// A carrier's strip is shaped from a rectangle and must not stop what it
// carries: it is a trigger.
TEST_P(LevelContentTest, CarriersAreTriggerStripsOfARectangle) {
  ForEach([&](eng::GameObject& o) {
    auto* carrier = o.GetComponent<PlatformTranslate>();
    if (!carrier) return;
    EXPECT_TRUE(BoxOf(carrier->trPlatform.get())) << o.name() << ": trPlatform is a level rectangle";
    auto* strip = o.GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(strip, nullptr) << o.name();
    EXPECT_TRUE(strip->isTrigger()) << o.name();
  });
}

// A trolley rolls until its mover's first turn notice, so the mover must
// raise it; its zone lies clear of the body (beside or above it), or the
// trolley coming back to its place would wake the zone again at once.
TEST_P(LevelContentTest, TrolleysEndTheirRideAndTheirZonesLieClearOfTheBody) {
  ForEach([&](eng::GameObject& o) {
    auto* zone = o.GetComponent<DetectManager>();
    if (zone) {
      EXPECT_TRUE(zone->activator) << o.name() << ": a zone without activator";
    }
    auto* trolley = o.GetComponent<TrolleyDetectActivator>();
    if (!trolley) return;
    ASSERT_TRUE(trolley->moveAction && trolley->platformObj && trolley->translate && trolley->detectManager)
        << o.name();
    EXPECT_TRUE(trolley->moveAction->needMoveEnd) << o.name() << ": its mover never says the ride has ended";
    EXPECT_FALSE(trolley->moveAction->beginActive) << o.name() << ": it waits for its zone";
    EXPECT_EQ(trolley->moveAction->objActive.get(), trolley->platformObj.get()) << o.name();
    EXPECT_NE(trolley->platformObj->GetComponent<eng::Rigidbody2D>(), nullptr) << o.name();
    EXPECT_NE(trolley->platformObj->GetComponent<eng::BoxCollider2D>(), nullptr) << o.name();
    EXPECT_EQ(trolley->detectManager->activator.get(), trolley) << o.name() << ": its zone wakes another piece";
    const auto body = BoxOf(trolley->platformObj.get());
    const auto area = BoxOf(trolley->detectManager->gameObject());
    ASSERT_TRUE(body && area) << o.name();
    EXPECT_FALSE(Overlap(*area, *body)) << o.name() << ": its zone " << *area << " lies on the body " << *body;
    if (OverlapX(*area, *body)) {
      EXPECT_GE(area->Bottom(), body->Top() - kPlaceEps) << o.name() << ": its zone lies under the body";
    }
  });
}

// A ride has two slots, so two carriers that leapfrog: of one width, and
// edge to edge, or a seam (or an overlap) runs along the whole ride.
TEST_P(LevelContentTest, RidesLeapfrogOnTwoCarriersOfOneWidthEdgeToEdge) {
  ForEach([&](eng::GameObject& o) {
    auto* ride = o.GetComponent<SpaceSlider>();
    if (!ride) return;
    ASSERT_EQ(ride->objActiveList.size(), 2u) << o.name();
    const auto a = BoxOf(ride->objActiveList[0].get());
    const auto b = BoxOf(ride->objActiveList[1].get());
    ASSERT_TRUE(a && b) << o.name() << ": its carriers are level rectangles";
    EXPECT_NEAR(a->half.x, b->half.x, kPlaceEps) << o.name();
    const float seam = std::min(std::fabs(a->Right() - b->Left()), std::fabs(b->Right() - a->Left()));
    EXPECT_LT(seam, 1e-3f) << o.name() << ": carriers " << *a << " and " << *b;
  });
}

// A portal places the hero at the offset it entered with, in the partner's
// frame: partners with another rotation or scale would turn or stretch it.
TEST_P(LevelContentTest, PortalsPairWithOneWorldRotationAndScale) {
  ForEach([&](eng::GameObject& o) {
    auto* portal = o.GetComponent<PortalAction>();
    if (!portal) return;
    ASSERT_TRUE(portal->otherPotral) << o.name() << ": a portal without partner";
    const eng::Transform& here = o.transform();
    const eng::Transform& there = portal->otherPotral->transform();
    EXPECT_EQ(portal->otherPotral->otherPotral.get(), portal) << o.name() << ": partners point at each other";
    EXPECT_NEAR(std::remainder(here.rotation() - there.rotation(), 360.0f), 0, 1e-3f) << o.name();
    EXPECT_NEAR(here.lossyScale().x, there.lossyScale().x, 1e-6f) << o.name();
    EXPECT_NEAR(here.lossyScale().y, there.lossyScale().y, 1e-6f) << o.name();
  });
}

// The Count of each hero form's shot, in the level's form order (standart,
// arrow, tank, cane).
std::vector<int> ShotCounts(const LevelController& level) {
  std::vector<int> counts;
  for (const auto& form : level.objAllPlayerSamples) {
    auto* gun = form ? form->GetComponentInChildren<BulletManager>(true) : nullptr;
    auto* value = gun && gun->SampleBullet ? gun->SampleBullet->GetComponent<ElementValue>() : nullptr;
    counts.push_back(value ? value->Count : -1);
  }
  return counts;
}

// A breakable wall falls to the tank's shells only: its minDamage is above
// every other form's shot and no more than the tank's. Its elements are
// rectangles of at least one unit that take the builder's scale, and its
// pictures and effects are there.
TEST_P(LevelContentTest, BreakableWallsFallToTheTanksShellsOnly) {
  auto* level = Named(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  ASSERT_NE(level, nullptr);
  const std::vector<int> shots = ShotCounts(*level);
  ASSERT_EQ(shots.size(), 4u);
  for (int count : shots) ASSERT_GE(count, 0) << "a form's shot without ElementValue";
  const int tank = shots[2];
  const int strongestOther = std::max({shots[0], shots[1], shots[3]});
  int walls = 0;
  auto expectWall = [&](const eng::GameObject& o, const std::string& where) {
    auto* wall = o.GetComponent<WallBrokenAction>();
    if (!wall) return;
    ++walls;
    EXPECT_GT(wall->minDamage, strongestOther) << where << ": a weaker form's shot breaks it";
    EXPECT_LE(wall->minDamage, tank) << where << ": the tank's shells do not break it";
    EXPECT_TRUE(wall->imgBroken && wall->hitEffectSample) << where;
    EXPECT_FALSE(wall->brokenList.empty()) << where;
  };
  ForEach([&](eng::GameObject& o) {
    expectWall(o, o.name());
    auto* builder = o.GetComponent<BlockWallBroken1>();
    if (!builder) return;
    ASSERT_TRUE(builder->wallElement) << o.name();
    const eng::GameObject& element = *builder->wallElement;
    auto* rect = element.GetComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << o.name() << "'s element is a level rectangle";
    EXPECT_GE(rect->sizeDelta.x, 1) << o.name();
    EXPECT_GE(rect->sizeDelta.y, 1) << o.name();
    EXPECT_NEAR(element.transform().localScale().x, 1, 1e-6f) << o.name() << ": the element takes the builder's scale";
    EXPECT_NEAR(element.transform().localScale().y, 1, 1e-6f) << o.name();
    expectWall(element, o.name() + "'s element");
  });
  if (GetParam() == "city" || GetParam() == "caves") {
    EXPECT_GE(walls, 1);
  }
}

// Walls that turn shots away show where they did; a zone's enemy rides its
// mover.
TEST_P(LevelContentTest, WallsShowTheirTurnedShotsAndHurryZonesWatchTheirRider) {
  ForEach([&](eng::GameObject& o) {
    if (auto* wall = o.GetComponent<PlatformManager>(); wall && wall->isWall) {
      EXPECT_TRUE(wall->failEffectSample) << o.name();
    }
    auto* zone = o.GetComponent<EnemyAcceleration>();
    if (!zone) return;
    ASSERT_TRUE(zone->platformData && zone->enemyActionCommon) << o.name();
    EXPECT_TRUE(IsUnder(*zone->enemyActionCommon->gameObject(), zone->platformData->objActive.get()))
        << o.name() << ": its enemy does not ride its mover";
  });
}

// The cell scene turns the hero into its grix form by hero index 5: the four
// forms, then the ride, then grix. The level of the final fight holds it there.
TEST_P(LevelContentTest, TheFinalFightsLevelHoldsTheGrixFormAtHeroIndexFive) {
  if (GetParam() != "big_island") return;  // no final fight
  const auto* level = Named(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  ASSERT_NE(level, nullptr);
  std::vector<std::string> heroes;
  for (const auto* list : {&level->objAllPlayerSamples, &level->objExtraPlayerSamples})
    for (const eng::Ref<eng::GameObject>& sample : *list) heroes.push_back(sample ? sample->name() : "");
  ASSERT_GT(heroes.size(), 5u);
  EXPECT_EQ(heroes[5], ObjectNames::kGrixHeroMark);
}

// The story's last fights in big_island: Legoman, the fat dog and the
// Megadog by their ids, each saved facing right; Legoman's bricks are
// siblings its relay lists (equal sorting orders draw in sibling order); the
// fat dog's cell scene lies outside its body (its death disables all under
// it) and leads to the Megadog, which has no trigger of its own: the scene
// starts it, and its encounter knows its boss.
TEST_P(LevelContentTest, TheStoryBossesAndTheCellSceneAreWiredForTheEnding) {
  if (GetParam() != "big_island") return;
  std::map<std::string, eng::GameObject*> bosses;
  std::set<const eng::GameObject*> triggered;
  ForEach([&](eng::GameObject& o) {
    if (auto* fix = o.GetComponent<CameraFixBoss>()) triggered.insert(fix->objBoss.get());
    auto* enemy = o.GetComponent<EnemyActionCommon>();
    if (enemy && (o.GetComponent<LegomanAction>() || o.GetComponent<FatDogAction>() || o.GetComponent<MegadogAction>()))
      bosses[enemy->bossIcon] = &o;
  });
  ASSERT_EQ(bosses.size(), 3u);
  for (const char* id : {"legoman", "fatdog", "megadog"}) {
    ASSERT_TRUE(bosses.count(id)) << id;
    // The arena templates give each boss its "obj_flip" as trFlip.
    const eng::GameObject* flip = bosses[id]->transform().Find("obj_flip");
    ASSERT_NE(flip, nullptr) << id;
    EXPECT_FLOAT_EQ(flip->transform().localScale().x, 1) << id;
  }

  const auto* bricks = bosses["legoman"]->GetComponentInChildren<LegomanFlip>(true);
  ASSERT_NE(bricks, nullptr);
  ASSERT_FALSE(bricks->allBrick.empty());
  const eng::GameObject* figure = bricks->allBrick.front() ? bricks->allBrick.front()->gameObject()->parent() : nullptr;
  for (const eng::Ref<LegomanBrick>& brick : bricks->allBrick) {
    ASSERT_TRUE(brick);
    EXPECT_EQ(brick->gameObject()->parent(), figure) << brick->gameObject()->name();
  }

  eng::GameObject* megadog = bosses["megadog"];
  EXPECT_EQ(triggered.count(megadog), 0u) << "the cell scene starts the Megadog";
  const auto* battle = megadog->GetComponent<MegadogDialogBattle>();
  ASSERT_NE(battle, nullptr);
  EXPECT_EQ(battle->bossCommon.get(), megadog->GetComponent<BossCommon>());

  const auto* fatDog = bosses["fatdog"]->GetComponent<FatDogAction>();
  ASSERT_TRUE(fatDog->catSceneValya);
  EXPECT_FALSE(IsUnder(*fatDog->catSceneValya, bosses["fatdog"]));
  const auto* cell = fatDog->catSceneValya->GetComponent<CatSceneValyaGrill>();
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(fatDog->catSceneValya->activeSelf()) << "the death shows it";
  EXPECT_TRUE(cell->trFlip && cell->ownAnimator && cell->animEvents);
  EXPECT_EQ(cell->nextBoss.get(), battle);
}

// The clips the story bosses' code waits on: the fat dog's stun ends when its
// head-fall clip calls StopHeadFall, and the Megadog's height changes when its
// move clips call MoveEnd, each as the clip's last event. A boss whose death
// opens the cell scene or the outro never fires StopActiveAction, which would
// cut its death step short.
std::string LastEventOf(const eng::AnimatorController& controller, const std::string& state) {
  const int index = controller.FindState(state);
  if (index < 0) return "<no state " + state + ">";
  const std::vector<eng::ClipEvent>& events = controller.states()[index].clip->events();
  return events.empty() ? "<none>" : events.back().method;
}

bool FiresAnywhere(const eng::AnimatorController& controller, const std::string& method) {
  for (const eng::AnimatorState& state : controller.states())
    for (const eng::ClipEvent& event : state.clip->events())
      if (event.method == method) return true;
  return false;
}

TEST_P(LevelContentTest, TheStoryBossesClipsEndWithTheEventsTheirCodeWaitsOn) {
  ForEach([&](eng::GameObject& o) {
    const eng::Animator* animator = nullptr;
    if (auto* fatDog = o.GetComponent<FatDogAction>()) {
      animator = fatDog->animatorFlip.get();
      ASSERT_TRUE(animator && animator->controller()) << o.name();
      EXPECT_EQ(LastEventOf(*animator->controller(), "head_fall"), "StopHeadFall") << o.name();
    } else if (auto* megadog = o.GetComponent<MegadogAction>()) {
      animator = megadog->animatorFlip.get();
      ASSERT_TRUE(animator && animator->controller()) << o.name();
      for (const char* move : {"move_up", "move_down"})
        EXPECT_EQ(LastEventOf(*animator->controller(), move), "MoveEnd") << o.name() << " " << move;
    } else {
      return;
    }
    EXPECT_FALSE(FiresAnywhere(*animator->controller(), "StopActiveAction")) << o.name();
  });
}

// --- Cut scenes ---------------------------------------------------------------

// A cut scene goes on to its next step only when the clip it started calls
// AnimEnd, at the clip's last moment, on the relay beside the animator; a clip
// that ends without it leaves the cover up and the input blocked for good.
bool ClipEndsWithAnimEnd(const eng::AnimationClip& clip) {
  const std::vector<eng::ClipEvent>& events = clip.events();
  return !events.empty() && events.back().method == "AnimEnd" && events.back().time >= clip.length() - 1e-4f;
}

// The states of a controller that play a clip which does not end with AnimEnd.
std::vector<std::string> StatesWithoutAnimEnd(const eng::AnimatorController& controller) {
  std::vector<std::string> names;
  for (const eng::AnimatorState& state : controller.states())
    if (state.clip != eng::AnimationClip::Empty() && !ClipEndsWithAnimEnd(*state.clip)) names.push_back(state.name);
  return names;
}

TEST_P(LevelContentTest, EveryCutSceneClipEndsWithAnimEnd) {
  ForEach([&](eng::GameObject& o) {
    if (!o.GetComponent<AnimationEvents>()) return;
    const eng::Animator* animator = o.GetComponent<eng::Animator>();
    ASSERT_TRUE(animator && animator->controller()) << o.name() << ": clip events reach only the relay's own object";
    EXPECT_EQ(StatesWithoutAnimEnd(*animator->controller()), std::vector<std::string>{})
        << o.name() << " (" << animator->controller()->name() << ")";
  });
}

// The cut-scene animations and the triggers their scenes set, in the order the
// scenes set them: each trigger has to move the animator on from where the
// previous one left it, into a clip that reports its end.
struct CutSceneAnimationCase {
  const char* controller;
  std::vector<std::string> triggers;
};

const CutSceneAnimationCase kCutSceneAnimationCases[] = {
    {"cat_scene_first_mega", {"anim_1", "anim_2"}},
    {"cat_scene_toad_escape", {"anim_1", "anim_2"}},
    {"cat_scene_use_big_key", {"anim_1"}},
    {"cat_scene_valya_grill", {"begin", "hit", "grix"}},
};

// The state a trigger sends the animator to from `from`, or -1.
int StateAfterTrigger(const eng::AnimatorController& controller, int from, const std::string& trigger) {
  const int parameter = controller.FindParameter(trigger);
  if (parameter < 0 || controller.parameters()[parameter].type != eng::AnimatorParameterType::Trigger) return -1;
  for (const eng::AnimatorTransition& t : controller.transitions()) {
    if (t.from != from && t.from != eng::AnimatorController::kAnyState) continue;
    if (t.from == eng::AnimatorController::kAnyState && t.to == from && !t.toSelf) continue;
    for (const eng::AnimatorCondition& c : t.conditions)
      if (c.parameter == parameter && c.mode == eng::AnimatorCondition::Mode::IsSet) return t.to;
  }
  return -1;
}

class CutSceneAnimationTest : public eng::test::EngineTest {};

TEST_F(CutSceneAnimationTest, EachTriggerPlaysAClipThatEndsWithAnimEnd) {
  for (const CutSceneAnimationCase& c : kCutSceneAnimationCases) {
    SCOPED_TRACE(c.controller);
    const std::shared_ptr<eng::AnimatorController> controller = eng::AnimatorController::Load(c.controller);
    ASSERT_TRUE(controller);
    EXPECT_EQ(StatesWithoutAnimEnd(*controller), std::vector<std::string>{});
    int state = controller->defaultState();
    for (const std::string& trigger : c.triggers) {
      const int next = StateAfterTrigger(*controller, state, trigger);
      ASSERT_GE(next, 0) << "\"" << trigger << "\" does not move the animator on from "
                         << controller->states()[state].name;
      EXPECT_NE(controller->states()[next].clip, eng::AnimationClip::Empty()) << trigger;
      state = next;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContentTest, ::testing::ValuesIn(built_scene::LevelSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
