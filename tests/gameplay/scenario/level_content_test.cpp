// Every level scene (a scene whose "obj_common" holds a LevelController)
// keeps the level content rules: every level rectangle (view blocks, gates,
// parallax boxes, platforms, sensor boxes) has world scale 0.01, checkpoints
// lie outside every view block's content so that a restart finds them by
// name, the objects the level looks up by name are there, and its bosses are
// saved hidden under their spawn anchors with relays and action lists their
// code can run, no boss can reach the camera's destroy border, and enemies
// drop only items that need no spawn; every fight trigger watches a camera
// border and shows an encounter on a boss, and every encounter is shown by
// one trigger. Counts that belong to one level's layout are that level's.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/bosses/boss_toad_flip_move.h"
#include "gameplay/bosses/cowduck_action.h"
#include "gameplay/bosses/cowduck_flip_move.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/bosses/old_duck_flip_move.h"
#include "gameplay/bosses/white_cat_action.h"
#include "gameplay/bosses/white_cat_flip_move.h"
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
#include "gameplay/encounters/dialog_encounters.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/check_point_action.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/spawn_level_end.h"
#include "services/common/object_names.h"
#include "support/engine_fixture.h"

namespace {

// The scenes of content/scenes whose text names a LevelController.
std::vector<std::string> LevelScenes() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Engine::DefaultContentDir() + "/scenes")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\"LevelController\"") != std::string::npos) names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class LevelContentTest : public eng::test::EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    roots = eng::SceneLoader::BuildScene(GetParam());
  }
  bool IsSmallIsland() const { return GetParam() == "small_island"; }
  template <class Fn>
  void ForEach(Fn fn) {
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
      fn(o);
      for (auto& child : o.children()) walk(*child);
    };
    for (auto& root : roots) walk(*root);
  }
  eng::GameObject* Named(const std::string& name) {
    eng::GameObject* found = nullptr;
    ForEach([&](eng::GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return found;
  }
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
  static bool IsUnder(const eng::GameObject& o, const eng::GameObject* ancestor) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
      if (p == ancestor) return true;
    return false;
  }

  std::vector<std::shared_ptr<eng::GameObject>> roots;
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
    ASSERT_EQ(contents.size(), 3u);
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
  int hidden = 0;
  ForEach([&](eng::GameObject& o) {
    auto* spawn = o.GetComponent<SpawnObject>();
    if (!spawn) return;
    const std::string id = spawn->GetFullName();
    EXPECT_TRUE(ids.insert(id).second) << "two anchors share " << id;
    EXPECT_TRUE(IsUnder(o, root)) << o.name() << " lies outside " << ObjectNames::kLevelRoot;
    hidden += id.find(ObjectNames::kHiddenCoinMark) != std::string::npos;
  });
  if (IsSmallIsland()) {
    EXPECT_GE(ids.size(), 4u);
    EXPECT_EQ(hidden, 1) << "one hidden coin";
  }
}

TEST_P(LevelContentTest, CoinsAndLifeUpItemsAreSpawnsAndBoxesGiveSomething) {
  int plotBoxes = 0, levelEnds = 0, bossBoxes = 0;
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
      ++levelEnds;
      ASSERT_NE(end->sampleSpawnObj.get(), nullptr);
      EXPECT_EQ(end->sampleSpawnObj->tag(), "level_end");
    }
  });
  if (IsSmallIsland()) {
    EXPECT_EQ(plotBoxes, 1);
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
    EXPECT_EQ(plainEnemies, 2);
    EXPECT_GE(drops.size(), 2u) << "energy and kid items to drop";
  }
}

// The boss class on o and how many actions its start step fills, or null.
const BossCommon* BossOn(const eng::GameObject& o, int& fills) {
  if (auto* b = o.GetComponent<BossToadAction>()) return fills = 2, b;
  if (auto* b = o.GetComponent<CowduckAction>()) return fills = 2, b;
  if (auto* b = o.GetComponent<OldDuckAction>()) return fills = 3, b;
  if (auto* b = o.GetComponent<WhiteCatAction>()) return fills = 3, b;
  return nullptr;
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
    EXPECT_TRUE(enemy->objGateInactive && enemy->objGateActive) << o.name();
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
    ASSERT_NE(spawn, nullptr) << o.name() << " is not the item of a spawn anchor";
    EXPECT_TRUE(spawn->isActiveMode) << o.name();
    EXPECT_EQ(spawn->sampleSpawnObj.get(), &o) << o.name();
    bossSpawns.insert(spawn->GetFullName());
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
    if (!enemy || !o.GetComponent<BossCommon>()) return;
    icons[o.transform().position().x] = enemy->bossIcon;
    EXPECT_TRUE(HasItsRefight(o)) << o.name();
    const CameraFixBoss* fix = triggers[&o];
    ASSERT_NE(fix, nullptr) << o.name() << ": no trigger starts it";
    EXPECT_EQ(fix->typeFixCamera, CameraFixBoss::FixType::dialog) << o.name();
    ASSERT_NE(fix->objBorder.get(), nullptr) << o.name();
    EXPECT_EQ(fix->objBorder->name(), "obj_border_right") << o.name();
    auto* in = enemy->objGateInactive ? enemy->objGateInactive->GetComponent<ViewGateAction>() : nullptr;
    auto* out = enemy->objGateActive ? enemy->objGateActive->GetComponent<ViewGateAction>() : nullptr;
    ASSERT_TRUE(in && out) << o.name() << ": both its gates are view gates";
    // The gate in leads into the arena's block, the gate out from it.
    ASSERT_TRUE(in->rightOrUp && out->leftOrDown && out->rightOrUp) << o.name();
    EXPECT_EQ(in->rightOrUp.get(), out->leftOrDown.get()) << o.name();
    eng::GameObject* arena = out->leftOrDown->gameObject();
    EXPECT_TRUE(SpanOf(*arena).Holds(o.transform().position().x)) << o.name() << " stands outside its block";
    // The camera's right border reaches the trigger only inside the arena's
    // block: from the view's width past the block's left edge to its right
    // edge.
    const Span border{SpanOf(*arena).left + 2 * 1.3333334f - CameraFixBoss::kWindow,
                      SpanOf(*arena).right + CameraFixBoss::kWindow};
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

// A "destroy" contact kills an enemy at once, with no bar change and no gate
// on, and the camera carries such borders along (as tall as the screen, so
// only x counts). The camera's centre stays inside the current view block's
// range, its half width in from either edge, so each border sweeps that
// range shifted by its own offset from the camera; no boss spot, widened by
// the boss's reach as the scene saves its parts, may lie in the sweep of the
// block whose content holds the boss. The half width is the camera's full
// 4/3, which every screen at least 4:3 wide gets (the window opens at 16:9);
// a narrower view would let the camera, and its borders, travel further.
TEST_P(LevelContentTest, NoBossCanMeetTheCamerasDestroyBorder) {
  eng::GameObject* camera = Named(ObjectNames::kCamera);
  ASSERT_NE(camera, nullptr);
  const float cameraX = camera->transform().position().x;
  std::vector<std::pair<std::string, XSpan>> borders;  // offsets from the camera's centre
  camera->ForEachInSubtree([&](eng::GameObject& o) {
    if (!o.CompareTag(ObjectTags::kDestroy)) return;
    for (eng::Collider2D* c : o.GetComponents<eng::Collider2D>()) {
      const XSpan s = WorldXOf(*c);
      borders.push_back({o.name(), {s.lo - cameraX, s.hi - cameraX}});
    }
  });
  EXPECT_FALSE(borders.empty()) << "the camera carries no \"destroy\" border";
  const float halfWidth = CameraExtents::ForScreen(4, 3, CameraExtents::kSizeTarget).x;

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
    const float low = centre - halfBlock + halfWidth;
    const float high = std::max(low, centre + halfBlock - halfWidth);  // a narrow block holds it at low
    const XSpan arena = ArenaOf(o);
    for (const auto& [name, offset] : borders) {
      const XSpan sweep{low + offset.lo, high + offset.hi};
      EXPECT_FALSE(arena.Overlaps(sweep)) << o.name() << " covers x " << arena << " in " << block->name()
                                          << ", where \"" << name << "\" sweeps " << sweep;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContentTest, ::testing::ValuesIn(LevelScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
