/*
 * Builds the small level the player tests run in and the recording level that answers the hero's
 * calls. SetUp makes the plane, the level component and the floor; a test then adds a hero, either
 * from a template with Spawn or part by part with MakeHero. Both store the hero in the level,
 * which SetObjHook needs to move it between hook and plane. Frames run only through Steps and
 * Seconds, so start steps, physics and animation wait for them. Tests read the outcome from the
 * hero, from the level's recorded calls and values, or from the log.
 */
#include "player_test_support.h"

#include <algorithm>

#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/audio/model_audio.h"
#include "services/common/object_names.h"

namespace player_test {

ENG_REGISTER_COMPONENT(PlayerTestLevel);

using eng::GameObject;
using eng::Vec2;

// Null is a valid hook: it is recorded as "null" and returns the hero to the plane. With no hero
// set the call is still recorded and the hook stored, but nothing is moved.
void PlayerTestLevel::SetObjHook(GameObject* hook) {
  calls.push_back(hook ? hook->name() : "null");
  objCurHook = hook;
  if (!hero) return;
  GameObject* parent = hook ? hook : plane.get();
  hero->transform().SetParent(parent, true);
}

int PlayerTestLevel::TryChangeLifeCount(int delta) {
  levelCalls.push_back("TryChangeLifeCount " + std::to_string(delta));
  // The result stays between 0 and lifeMax: life 2 of 3 with a delta of 5 gives 3.
  life = std::clamp(life + delta, 0, lifeMax);
  return life;
}

int PlayerTestLevel::TryChangeMaxLifeCount(int delta, bool isLifeUpItem) {
  levelCalls.push_back("TryChangeMaxLifeCount " + std::to_string(delta));
  // The maximum stays between 1 and 24. Lowering it leaves life as it is until the next life
  // change clamps it.
  lifeMax = std::clamp(lifeMax + delta, 1, 24);
  return lifeMax;
}

// Keeps no coin total and accepts every change; tests see the amount and the hidden mark in the
// recorded text.
bool PlayerTestLevel::TryChangeCoinsCount(int delta, bool isHiden) {
  levelCalls.push_back("TryChangeCoinsCount " + std::to_string(delta) + (isHiden ? " hidden" : ""));
  return true;
}

// The request is recorded before it is judged, so refused payments show up in levelCalls too.
// Energy 3 with a delta of -1 becomes 2; energy 0 refuses and stays 0; energy -1 accepts and stays
// -1.
bool PlayerTestLevel::TryChangeEnergyCurrentAbility(int delta) {
  levelCalls.push_back("TryChangeEnergyCurrentAbility " + std::to_string(delta));
  if (!AllowChangeEnergyCurrent(delta)) return false;
  if (energy >= 0) energy += delta;
  return true;
}

// A negative energy stands for an unlimited supply, so it must be tested before the sum.
bool PlayerTestLevel::AllowChangeEnergyCurrent(int delta) const { return energy < 0 || energy + delta >= 0; }

void PlayerTestLevel::AddAbility(MainConsts::Abilitys form, const std::string& nameBossSpawn,
                                 MainConsts::LevelNames levelName) {
  levelCalls.push_back("AddAbility " + MainConsts::ToString(form) + " " + nameBossSpawn);
}

// Only the icon id goes into the record; the item type and the level name are dropped.
void PlayerTestLevel::GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                                 const std::string& idIconItem) {
  levelCalls.push_back("GetPlotBox " + idIconItem);
}

void PlayerTestLevel::ChangeActivePlayer(int index) { levelCalls.push_back("ChangeActivePlayer " + std::to_string(index)); }
void PlayerTestLevel::AllowShowAbility(bool allow) { levelCalls.push_back(allow ? "AllowShowAbility true" : "AllowShowAbility false"); }
void PlayerTestLevel::ThemeMenuPlay() { levelCalls.push_back("ThemeMenuPlay"); }
void PlayerTestLevel::LoadMap() { levelCalls.push_back("LoadMap"); }
void PlayerTestLevel::SetInputActive(bool active) { levelCalls.push_back(active ? "SetInputActive true" : "SetInputActive false"); }
void PlayerTestLevel::CurrentPlayerResetState() { levelCalls.push_back("CurrentPlayerResetState"); }
void PlayerTestLevel::CurrentPlayerDirReset() { levelCalls.push_back("CurrentPlayerDirReset"); }
void PlayerTestLevel::PlayerStateRestore() { levelCalls.push_back("PlayerStateRestore"); }

// Gives null for an unknown template, which is why callers assert on the result. The newest hero
// replaces the earlier one as the level's hero, and the level must exist.
PlayerController* PlayerTest::Spawn(const std::string& templateName, eng::Vec2 at) {
  GameObject* proto = eng::GetTemplate(templateName);
  if (!proto) return nullptr;
  GameObject* hero = eng::Instantiate(proto, plane);
  hero->transform().setPosition(at);
  level->hero = hero;
  return hero->GetComponent<PlayerController>();
}

void PlayerTest::SetUp() {
  EngineTest::SetUp();
  plane = eng::CreateObject("50_plane");
  common = eng::CreateObject("obj_common");
  level = common->AddComponent<PlayerTestLevel>();
  level->plane = plane;
  // One unit high and centred half a unit below kFloorTop, so its upper face lies exactly at
  // kFloorTop. It reaches 20 units to each side of x = 0.
  floor = Box("floor", "ground_platform", {0, kFloorTop - 0.5f}, {40, 1});
}

void PlayerTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine().RunFrame(kStep);
}

void PlayerTest::Seconds(float s) {
  const float until = eng::Time::time() + s;
  while (eng::Time::time() < until) engine().RunFrame(kStep);
}

namespace {

// A trigger box whose size is given in hundredths of a unit, because the object is scaled by 0.01:
// {15, 6} covers 0.15 x 0.06 units. The position is relative to the parent.
GameObject* Sensor(const std::string& name, GameObject* parent, Vec2 at, Vec2 levelSize) {
  GameObject* o = eng::CreateObject(name, parent);
  o->transform().setLocalPosition({at.x, at.y, 0});
  o->transform().setLocalScale({0.01f, 0.01f, 1});
  auto* box = o->AddComponent<eng::BoxCollider2D>();
  box->setIsTrigger(true);
  box->setSize(levelSize);
  return o;
}

eng::Animator* AnimatorOn(GameObject* o, const std::string& controller) {
  auto* a = o->AddComponent<eng::Animator>();
  a->setController(eng::AnimatorController::Load(controller));
  return a;
}

}  // namespace

PlayerController* PlayerTest::MakeHero(Vec2 at, const HeroSpec& spec) {
  GameObject* hero = eng::CreateObject(spec.name, plane);
  hero->setTag("player");
  hero->transform().setPosition(at);
  auto* rb = hero->AddComponent<eng::Rigidbody2D>();
  rb->setGravityScale(spec.gravity);
  // Keeps the body box upright, so the feet and both sensors stay where the constants place them.
  rb->setFreezeRotation(true);
  auto* body = hero->AddComponent<eng::BoxCollider2D>();
  body->setSize({0.21f, 0.33f});
  body->setFriction(0);

  auto* pc = hero->AddComponent<PlayerController>();
  pc->ownRB = rb;
  pc->playerMaxSpeed = spec.maxSpeed;
  pc->jumpForceCurrent = spec.jumpForce;
  pc->playerVerMaxSpeed = spec.verMaxSpeed;
  // The same value as on the body, so that both agree as they do in the shipped templates.
  pc->defaultGravity = spec.gravity;

  GameObject* flip = eng::CreateObject(ObjectNames::kPlayerFlip, hero);
  // The flip object exists in either case, since the sprites below need a parent; withFlip only
  // decides whether the hero knows it.
  if (spec.withFlip) pc->trFlip = flip;
  eng::CreateObject("spr_legs", flip);
  GameObject* trunk = eng::CreateObject("spr_trunk", flip);
  GameObject* head = eng::CreateObject("spr_head", flip);
  if (spec.withAnimators) {
    // The legs animator sits on the hero object itself, while head and trunk have theirs on their
    // own sprites.
    pc->animatorPlayerLegs = AnimatorOn(hero, "player_legs");
    pc->animatorPlayerHead = AnimatorOn(head, "player_head");
    pc->animatorPlayerTrunk = AnimatorOn(trunk, "player_trunk");
  }
  if (spec.withHands) {
    pc->objHand2 = eng::CreateObject("spr_hand2", flip);
    pc->objHand2Hung = eng::CreateObject("spr_hand2_hung", flip);
    // The hero starts off the hook, so the hanging hand starts hidden.
    pc->objHand2Hung->SetActive(false);
  }
  // At 0.15 units the sensor is narrower than the 0.21 wide body, so a wall touching the hero's
  // side does not count as ground.
  GameObject* ground = Sensor("obj_check_ground", hero, {0, -kHeroHalfHeight}, {15, 6});
  pc->checkGround = ground->AddComponent<CheckGround>();
  if (spec.withHook) {
    GameObject* hook = Sensor("obj_player_hook", hero, {0, kHookSensorY}, {18, 10});
    pc->objHook = hook->AddComponent<PlayerHook>();
  }
  // A test may have removed the level on purpose, so the hero must also be buildable without one.
  if (level) level->hero = hero;
  return pc;
}

PlayerController* PlayerTest::StandingHero(float x, const HeroSpec& spec) {
  // Placed exactly at resting height; the five frames run the start step and let the ground sensor
  // notice the floor.
  PlayerController* pc = MakeHero({x, kFloorTop + kHeroHalfHeight}, spec);
  Steps(5);
  return pc;
}

GameObject* PlayerTest::Box(const std::string& name, const std::string& tag, Vec2 at, Vec2 size,
                            GameObject* parent) {
  GameObject* o = eng::CreateObject(name, parent);
  o->setTag(tag);
  o->transform().setPosition(at);
  o->AddComponent<eng::BoxCollider2D>()->setSize(size);
  return o;
}

GameObject* PlayerTest::Hook(const std::string& name, Vec2 at, Vec2 size) {
  GameObject* o = Box(name, ObjectTags::kHook, at, size);
  // A trigger, so the hero passes through the hook and only its sensor reacts.
  o->GetComponent<eng::BoxCollider2D>()->setIsTrigger(true);
  return o;
}

GameObject* PlayerTest::OneWayPlatform(const std::string& name, Vec2 centre, float width, float thickness) {
  GameObject* o = Box(name, "ground_platform", centre, {width, thickness});
  // The platform effector acts only on colliders marked for it; without this the platform would be
  // solid from below as well.
  o->GetComponent<eng::BoxCollider2D>()->setUsedByEffector(true);
  o->AddComponent<eng::PlatformEffector2D>();
  return o;
}

void PlayerTest::PlaceSensorAboveHook(PlayerController& hero, GameObject& hook, float gap) {
  const Vec2 hookCentre = hook.transform().position().xy();
  const float hookHalf = hook.GetComponent<eng::BoxCollider2D>()->size().y / 2;
  // Solves for the hero's height so that the sensor's lower edge ends gap above the hook's top.
  // For a hook centred at 4 with a half height of 0.1 and a gap of 0.02, that edge lies at 4.12.
  // The collider size is used unscaled, so the hook object must have a scale of 1.
  const float heroY = hookCentre.y + hookHalf + kHookSensorHalf + gap - kHookSensorY;
  hero.gameObject()->transform().setPosition({hookCentre.x, heroY});
}

// A hero without a legs animator gives false, just like a flag that is not set.
bool PlayerTest::LegsFlag(PlayerController& hero, const char* flag) {
  return hero.animatorPlayerLegs && hero.animatorPlayerLegs->GetBool(flag);
}

// The hero looks for the audio on an object of this name in its start step, so call this before
// the hero's first frame.
void PlayerTest::AddServicesWithAudio() {
  GameObject* services = eng::CreateObject("global_manager");
  services->AddComponent<ModelAudio>();
}

// Counts requests through the log: a sound that cannot be found leaves one such line for each
// request. The whole line must match, and clearing the log restarts the count.
int PlayerTest::SoundRequests(const std::string& id) const {
  int n = 0;
  const std::string line = "Audio Sound \"" + id + "\" not found";
  for (const auto& l : log.lines())
    if (l.text == line) ++n;
  return n;
}

}  // namespace player_test
