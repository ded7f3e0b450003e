/*
 * Gives projectile tests a level root to build on and steps the engine at a fixed frame length, so
 * their timing does not depend on the machine.
 */
#include "projectile_fixture.h"

#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "services/common/object_names.h"

namespace projectile_test {

void ProjectileTest::SetUp() {
  EngineTest::SetUp();
  plane = eng::CreateObject(ObjectNames::kLevelRoot);
}

void ProjectileTest::Steps(int n) {
  for (int i = 0; i < n; ++i) engine().RunFrame(kStep);
}

void ProjectileTest::Seconds(float s) {
  // The clock is checked before each frame, so the wait overshoots by less than a step: 0.2 s
  // takes about ten frames at normal time scale.
  const float until = eng::Time::time() + s;
  while (eng::Time::time() < until) engine().RunFrame(kStep);
}

eng::GameObject* ProjectileTest::BulletTemplate(const std::string& name) {
  // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
  eng::SceneLoader::RegisterTemplateText(name, R"({"object": {"name": ")" + name + R"(", "tag": "enemy_bullet",
    "components": [
      {"type": "Rigidbody2D", "gravityScale": 0},
      {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.03},
      {"type": "BulletAction", "lifeSeconds": 5}]}})");
  return eng::GetTemplate(name);
}

std::vector<BulletAction*> ProjectileTest::Bullets() { return eng::FindObjectsOfType<BulletAction>(); }

int ProjectileTest::Warnings(const std::string& fragment) const {
  int n = 0;
  for (const eng::LogLine& line : log.lines())
    if (line.level == eng::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace projectile_test
