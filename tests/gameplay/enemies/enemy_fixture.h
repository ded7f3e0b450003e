#pragma once
// A small level built in code for the enemy and boss tests: "50_plane", an
// "obj_common" whose level is a recording stand-in (every call the enemies
// make is kept in order), and a hero with its "obj_player_flip" child. The
// physics steps once per frame.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "gameplay/bosses/final_boss_level_link.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/enemies/enemy_level_link.h"
#include "support/engine_fixture.h"

namespace enemy_test {

// The level as the enemies see it. Calls are kept as "what:value" lines.
class RecordingLevel : public eng::Component, public EnemyLevelLink, public FinalBossLevelLink {
  ENG_COMPONENT(RecordingLevel)
 public:
  void SoundPlay(const std::string& id) override { calls.push_back("sound:" + id); }
  void SetBossLifeCount(int count) override { calls.push_back("life:" + std::to_string(count)); }
  void SetBossIcon(const std::string& iconId) override { calls.push_back("icon:" + iconId); }
  void BossPanelLifeActive(bool active) override { calls.push_back(active ? "panel:on" : "panel:off"); }
  eng::GameObject* GetBonusObj() override { return bonus.get(); }
  void SetBossAchievements(const std::string& idBoss) override { calls.push_back("achievement:" + idBoss); }
  eng::GameObject* GetActivePlayer() const override { return player.get(); }
  void PlayerJumpDown() override { calls.push_back("jump_down"); }
  void GameOver() override { calls.push_back("game_over"); }

  // How many calls equal line.
  int Count(const std::string& line) const;

  std::vector<std::string> calls;
  eng::Ref<eng::GameObject> bonus;
  eng::Ref<eng::GameObject> player;
};

class EnemyTest : public eng::test::EngineTest {
 protected:
  static constexpr float kStep = 0.02001f;  // one physics step per frame

  void SetUp() override;

  void Steps(int n);
  // Frames of one physics step until at least that many scaled seconds passed.
  void Seconds(float s);

  // An enemy under "50_plane" at (x, 0): a kinematic body, a 1 x 1 trigger
  // and an EnemyActionCommon with that life and the hit effect template.
  EnemyActionCommon* MakeEnemy(const std::string& name, int life, float x = 0);
  // A shot at (x, y) tagged tag: a still body without gravity, a small
  // trigger and, when count >= 0, an ElementValue of that count.
  eng::GameObject* MakeShot(const std::string& tag, int count, float x = 0, float y = 0);
  // A template: an empty object of that name.
  eng::GameObject* PlainTemplate(const std::string& name);
  // An animator on object whose controller has these triggers and flags (one
  // state, no transitions, so a set trigger stays readable with GetBool).
  eng::Animator* TestAnimator(eng::GameObject& object, const std::vector<std::string>& triggers,
                              const std::vector<std::string>& flags = {});
  // Live objects named exactly name.
  static int Live(const std::string& name);
  // Warnings whose text contains fragment.
  int Warnings(const std::string& fragment) const;

  eng::GameObject* plane = nullptr;
  RecordingLevel* level = nullptr;
  eng::GameObject* hero = nullptr;
  eng::GameObject* heroFlip = nullptr;
  eng::GameObject* hitEffect = nullptr;  // template "test_hit"
};

}  // namespace enemy_test
