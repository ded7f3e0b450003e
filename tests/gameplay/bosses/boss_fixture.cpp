/*
 * Builds the bosses' test stage and the JSON texts they are made from. The text functions pass a
 * class, its fields and extra children to one shared builder, which joins strings into an object
 * with id "root" and a child "flip" that carries the animator and the relay back to the boss.
 * References such as "#flip" are matched by id, so both sides must agree. SetUp registers the
 * controllers those texts name, MakeInArena turns a text into a live boss under the arena, and
 * TearDown drops the controllers again.
 */
#include "boss_fixture.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"

namespace boss_test {

namespace {

// One state, these parameters.
std::string ControllerText(const std::string& triggers, const std::string& flags) {
  std::string params;
  // Appends one parameter per name in a comma-separated list; an empty list adds nothing. The
  // separator depends on params, not on the list, so both calls can share it: "" and then
  // "jump_state" give a single entry without a leading comma.
  auto add = [&params](const std::string& list, const std::string& type) {
    size_t start = 0;
    while (start < list.size()) {
      size_t end = list.find(',', start);
      if (end == std::string::npos) end = list.size();
      if (!params.empty()) params += ",";
      params += R"({"name": ")" + list.substr(start, end - start) + R"(", "type": ")" + type + R"("})";
      start = end + 1;
    }
  };
  add(triggers, "trigger");
  add(flags, "bool");
  return R"({"parameters": [)" + params + R"(], "states": [{"name": "Idle"}]})";
}

std::string Actions(int entries) {
  std::string list;
  for (int i = 0; i < entries; ++i) list += std::string(i ? "," : "") + R"({"time": 0, "count": 1})";
  return "[" + list + "]";
}

std::string Child(const std::string& id, const std::string& controller, const std::string& extra = "") {
  return R"({"name": ")" + id + R"(", "id": ")" + id + R"(", "components": [{"type": "Animator", "controller": ")" +
         controller + R"("})" + extra + "]}";
}

// fields goes between two commas, so it must hold at least one field and have no comma at either
// end. children follows the flip object directly, so it is either empty or starts with its own
// comma.
std::string Boss(const std::string& name, const std::string& type, const std::string& fields, float flipScale,
                 const std::string& relay, const std::string& children) {
  return R"({"name": ")" + name + R"(", "id": "root", "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic"},
      {"type": "EnemyActionCommon", "isBoss": true, "bossIcon": ")" + name + R"(", "currentLifeCount": 5},
      {"type": ")" + type + R"(", )" + fields + R"(, "trFlip": {"ref": "#flip"}, "animatorFlip": {"ref": "#flip"}}],
    "children": [{"name": "flip", "id": "flip", "scale": [)" + std::to_string(flipScale) + R"(, 1],
      "components": [{"type": "Animator", "controller": "test_boss_flip"},
                     {"type": ")" + relay + R"(", "controller": {"ref": "#root"}}]})" + children + "]}";
}

}  // namespace

void BossTest::SetUp() {
  EnemyTest::SetUp();
  eng::AnimatorController::RegisterText(
      "test_boss_flip", ControllerText("hit,kick,car,jump,shot,move,gun_shot,tros_up,tank_go,shot_saw,hand,fly,jaw,head_fall,skip,start,"
                      "fire,ice,electro,cut,press,bomb,move_up,move_down", ""));
  eng::AnimatorController::RegisterText("test_boss_hands", ControllerText("hit,throw_hat", "jump"));
  eng::AnimatorController::RegisterText("test_boss_legs", ControllerText("", "jump_state"));
  eng::AnimatorController::RegisterText("test_boss_tank_hand", ControllerText("shot", ""));
  eng::AnimatorController::RegisterText("test_boss_tank_legs", ControllerText("", "walk,walk_back"));
  arena = eng::CreateObject("arena", plane);
  arena->transform().setPosition({10, 0, 0});
  // Arena-local x 228 becomes world x 10 + 228 * 0.01 = 12.28.
  arena->transform().setLocalScale({0.01f, 0.01f, 1});
}

void BossTest::TearDown() {
  EnemyTest::TearDown();
  // A test may register its own text under a shared name, as the toad's kick test does with
  // test_boss_flip. Texts and cached controllers both go, so that the next test does not play that
  // one.
  eng::AnimatorController::ClearRegisteredTexts();
  eng::AnimatorController::ClearCache();
}

eng::GameObject* BossTest::MakeInArena(const std::string& name, const std::string& object, float x, float y) {
  eng::SceneLoader::RegisterTemplateText(name, R"({"object": )" + object + "}");
  eng::GameObject* made = eng::Instantiate(eng::GetTemplate(name), arena);
  // Name and position are set before the next frame runs, so the boss's start step already sees
  // them.
  made->setName(name);  // as a scene names it
  made->transform().setLocalPosition({x, y, 0});
  return made;
}

eng::Animator* BossTest::AnimatorAt(eng::GameObject& object, const std::string& path) {
  eng::GameObject* child = object.transform().Find(path);
  return child ? child->GetComponent<eng::Animator>() : nullptr;
}

void BossTest::HeroAtArenaX(float x) {
  hero->transform().SetParent(arena, false);
  hero->transform().setLocalPosition({x, 0, 0});
}

// enemyAction points back at the boss's own object, where the EnemyActionCommon sits beside the
// boss class.
std::string ToadText(int entries) {
  return Boss("toad", "BossToadAction", R"("actionList": )" + Actions(entries) + R"(, "enemyAction": {"ref": "#root"})",
              -1, "BossToadFlipMove", "");
}

std::string CowduckText(int entries) {
  return Boss("cowduck", "CowduckAction", R"("actionList": )" + Actions(entries), 1, "CowduckFlipMove", "");
}

std::string OldDuckText(int entries) {
  return Boss("oldduck", "OldDuckAction",
              R"("actionList": )" + Actions(entries) +
                  R"(, "animatorHands": {"ref": "#hands"}, "animatorLegs": {"ref": "#legs"})",
              1, "OldDuckFlipMove", "," + Child("hands", "test_boss_hands") + "," + Child("legs", "test_boss_legs"));
}

std::string WhiteCatText(int entries) {
  return Boss("whitecat", "WhiteCatAction",
              R"("actionList": )" + Actions(entries) +
                  R"(, "enemyAction": {"ref": "#root"}, "animatorTankHand": {"ref": "#tank_hand"},)"
                  R"( "animatorTankLegs": {"ref": "#tank_legs"})",
              -1, "WhiteCatFlipMove",
              "," + Child("tank_hand", "test_boss_tank_hand") + "," + Child("tank_legs", "test_boss_tank_legs"));
}

std::string FatDogText(int entries, int firstCount, bool random) {
  std::string actions = Actions(entries);
  // Only the first match is replaced, so later entries keep a count of 1. The 10 is the length of
  // the searched text, quotes included. entries must be at least 1: with none the search fails and
  // replace throws std::out_of_range.
  actions.replace(actions.find(R"("count": 1)"), 10, R"("count": )" + std::to_string(firstCount));
  // Its hurting part "hurt" stands where its bombs land.
  return Boss("fatdog", "FatDogAction",
              R"("actionList": )" + actions + R"(, "isRandomAction": )" + (random ? "true" : "false") +
                  R"(, "ownEnemyAction": {"ref": "#root"})",
              1, "FatDogFlip",
              R"(, {"name": "hurt", "tag": "enemy_damage", "position": [0, 168, 0],
                   "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [20, 20]}]})");
}

std::string LegomanText(int entries) {
  std::string bricks;
  std::string refs;
  for (int i = 0; i < 3; ++i) {
    const std::string id = "brick" + std::to_string(i);
    bricks += std::string(i ? "," : "") + R"({"name": ")" + id + R"(", "id": ")" + id +
              R"(", "components": [{"type": "LegomanBrick"}]})";
    refs += std::string(i ? "," : "") + R"({"ref": "#)" + id + R"("})";
  }
  std::string text = Boss("legoman", "LegomanAction", R"("actionList": )" + Actions(entries), 1, "LegomanFlip",
                          R"(, {"name": "bricks", "children": [)" + bricks + "]}");
  // The relay's brick list next to its controller.
  const std::string relay = R"("type": "LegomanFlip", )";
  // Boss takes no extra fields for the relay, so they are spliced into the finished text right
  // after the relay's type. The searched string must match Boss's output to the space, or replace
  // throws std::out_of_range.
  text.replace(text.find(relay), relay.size(), relay + R"("allBrick": [)" + refs + "], ");
  return text;
}

// The legs carry a SpriteRenderer instead of an animator, so Child does not fit and the object is
// written out.
std::string MegadogText(int entries) {
  return Boss("megadog", "MegadogAction",
              R"("actionList": )" + Actions(entries) +
                  R"(, "legsImg": {"ref": "#legs"}, "legsStaticSpr": "megadog_legs_static",)"
                  R"( "legsJumpSpr": "megadog_legs_jump")",
              1, "MegadogFlip", R"(, {"name": "legs", "id": "legs", "components": [{"type": "SpriteRenderer"}]})");
}

}  // namespace boss_test
