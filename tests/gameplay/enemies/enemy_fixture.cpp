/*
 * Builds the world each enemy test starts from and the objects a test adds to it. SetUp creates
 * the plane, the recording level and the hero and registers the hit effect; MakeEnemy and MakeShot
 * rely on it, since they parent to the plane and MakeEnemy hands out the effect. Time passes only
 * when Steps or Seconds runs frames. Afterwards a test reads the level's recorded calls, the
 * objects through Live and the log through Warnings.
 */
#include "enemy_fixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/core/element_value.h"
#include "services/common/object_names.h"

namespace enemy_test {

ENG_DEFINE_TYPE_INFO(RecordingLevel)

int RecordingLevel::Count(const std::string& line) const {
  return static_cast<int>(std::count(calls.begin(), calls.end(), line));
}

void EnemyTest::SetUp() {
  EngineTest::SetUp();
  plane = eng::CreateObject(ObjectNames::kLevelRoot);
  level = eng::CreateObject(ObjectNames::kLevelCommon)->AddComponent<RecordingLevel>();
  hero = eng::CreateObject("hero", plane);
  heroFlip = eng::CreateObject(ObjectNames::kPlayerFlip, hero);
  // The hero stands to the left of where enemies are made by default, x = 0.
  hero->transform().setPosition({-5, 0, 0});
  level->player = hero;
  hitEffect = PlainTemplate("test_hit");
}

void EnemyTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine().RunFrame(kStep);
}

void EnemyTest::Seconds(float s) {
  // The end is read from the engine's clock rather than from a frame count, so the clock has to
  // advance for the loop to finish. The last frame may overshoot the end by up to one step.
  const float until = eng::Time::time() + s;
  while (eng::Time::time() < until) engine().RunFrame(kStep);
}

EnemyActionCommon* EnemyTest::MakeEnemy(const std::string& name, int life, float x) {
  eng::GameObject* enemy = eng::CreateObject(name, plane);
  enemy->transform().setPosition({x, 0, 0});
  enemy->AddComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Kinematic);
  auto* box = enemy->AddComponent<eng::BoxCollider2D>();
  box->setSize({1, 1});
  box->setIsTrigger(true);
  auto* action = enemy->AddComponent<EnemyActionCommon>();
  action->currentLifeCount = life;
  action->hitEffectSample = hitEffect;
  return action;
}

eng::GameObject* EnemyTest::MakeShot(const std::string& tag, int count, float x, float y) {
  eng::GameObject* shot = eng::CreateObject("shot_" + tag, plane);
  shot->setTag(tag);
  shot->transform().setPosition({x, y, 0});
  auto* body = shot->AddComponent<eng::Rigidbody2D>();
  body->setGravityScale(0);
  auto* circle = shot->AddComponent<eng::CircleCollider2D>();
  circle->setRadius(0.05f);
  circle->setIsTrigger(true);
  // A negative count leaves the ElementValue out, while 0 still adds one.
  if (count >= 0) shot->AddComponent<ElementValue>()->Count = count;
  return shot;
}

eng::GameObject* EnemyTest::PlainTemplate(const std::string& name) {
  // The name goes into the JSON text unescaped, so it must hold no quotes or backslashes.
  eng::SceneLoader::RegisterTemplateText(name, R"({"object": {"name": ")" + name + R"("}})");
  return eng::GetTemplate(name);
}

eng::Animator* EnemyTest::TestAnimator(eng::GameObject& object, const std::vector<std::string>& triggers,
                                       const std::vector<std::string>& flags) {
  eng::Json parameters = eng::Json::array();
  for (const std::string& t : triggers) parameters.push_back({{"name", t}, {"type", "trigger"}});
  for (const std::string& f : flags) parameters.push_back({{"name", f}, {"type", "bool"}});
  // Triggers {"hop"} with no flags give one parameter of type "trigger" and the single state
  // "Idle".
  const eng::Json text = {{"parameters", parameters}, {"states", eng::Json::array({{{"name", "Idle"}}})}};
  auto* animator = object.AddComponent<eng::Animator>();
  animator->setController(eng::AnimatorController::FromJsonText(object.name(), text.dump()));
  return animator;
}

int EnemyTest::Live(const std::string& name) {
  int n = 0;
  // The whole name has to match, so copies are counted with their "(Clone)" suffix.
  for (eng::GameObject* o : eng::AllObjectsInOrder(true))
    if (o->name() == name) ++n;
  return n;
}

int EnemyTest::Warnings(const std::string& fragment) const {
  int n = 0;
  for (const eng::LogLine& line : log.lines())
    if (line.level == eng::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace enemy_test
