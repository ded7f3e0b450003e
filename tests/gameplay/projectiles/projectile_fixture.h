#pragma once
// A small level built in code for the projectile tests: "50_plane" and
// helpers that step the physics one step per frame and count what the guns
// made. No level controller: the components that look for one log a warning
// and go on without it.
#include <string>

#include "engine/core/world.h"
#include "engine/engine.h"
#include "gameplay/projectiles/bullet_action.h"
#include "support/engine_fixture.h"

namespace projectile_test {

class ProjectileTest : public eng::test::EngineTest {
 protected:
  static constexpr float kStep = 0.02001f;  // one physics step per frame

  void SetUp() override;

  void Steps(int n);
  // Frames of one physics step until at least that many scaled seconds passed.
  void Seconds(float s);

  // A projectile template by that name: a BulletAction, a dynamic body
  // without gravity and a small trigger.
  eng::GameObject* BulletTemplate(const std::string& name = "test_bullet");
  // The live projectiles, in creation order.
  static std::vector<BulletAction*> Bullets();
  // Warnings whose text contains fragment.
  int Warnings(const std::string& fragment) const;

  eng::GameObject* plane = nullptr;
};

}  // namespace projectile_test
