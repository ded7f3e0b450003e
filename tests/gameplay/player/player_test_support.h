#pragma once
// Test helpers for the hero: a stand-in level controller that carries the
// hero to hooks and back, and a fixture with a small level built in code:
// "50_plane", "obj_common", a floor and a one-way platform tagged
// "ground_platform", and hooks tagged "hook" on demand. Every frame is one
// physics step long, so steps and frames line up.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/platform_effector2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/player/check_ground.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_hook.h"
#include "gameplay/player/player_level_link.h"
#include "support/engine_fixture.h"

namespace player_test {

// Does what the level controller does for hooks: the hero becomes the hook's
// child, or goes back under "50_plane", keeping its world position.
class PlayerTestLevel : public eng::Component, public PlayerLevelLink {
  ENG_COMPONENT(PlayerTestLevel)
 public:
  void SetObjHook(eng::GameObject* hook) override;

  // The counters answer from the fields below and record each call by name
  // ("TryChangeLifeCount -1", "LoadMap", ...) in levelCalls.
  int TryChangeLifeCount(int delta) override;
  // gameOver: the final boss is dead and the ending runs.
  bool IsGameOver() const override { return gameOver; }
  bool gameOver = false;
  int TryChangeMaxLifeCount(int delta, bool isLifeUpItem) override;
  bool TryChangeCoinsCount(int delta, bool isHiden) override;
  bool TryChangeEnergyCurrentAbility(int delta) override;
  bool AllowChangeEnergyCurrent(int delta) const override;
  void AddAbility(MainConsts::Abilitys form, const std::string& nameBossSpawn,
                  MainConsts::LevelNames levelName) override;
  void GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                  const std::string& idIconItem) override;
  void ChangeActivePlayer(int index) override;
  void AllowShowAbility(bool allow) override;
  void ThemeMenuPlay() override;
  void LoadMap() override;
  void SetInputActive(bool active) override;
  void CurrentPlayerResetState() override;
  void CurrentPlayerDirReset() override;
  void PlayerStateRestore() override;

  int life = 12;
  int lifeMax = 12;
  int energy = -1;  // -1: unlimited
  std::vector<std::string> levelCalls;

  eng::Ref<eng::GameObject> hero;
  eng::Ref<eng::GameObject> plane;
  eng::Ref<eng::GameObject> objCurHook;
  std::vector<std::string> calls;  // hook names, "null" for a release
};

// What a hero built in code gets: by default the tuning of the shipped
// walking forms.
struct HeroSpec {
  std::string name = "obj_player_test";
  float maxSpeed = 2.2f;
  float jumpForce = 270;
  float verMaxSpeed = PlayerController::kNoVerticalControl;
  float gravity = 1.5f;
  bool withFlip = true;
  bool withHook = true;
  bool withAnimators = true;
  bool withHands = true;
};

class PlayerTest : public eng::test::EngineTest {
 protected:
  static constexpr float kFloorTop = 0;
  static constexpr float kHeroHalfHeight = 0.165f;  // the hero's body box is 0.21 x 0.33
  static constexpr float kHookSensorY = 0.255f;     // the hook sensor's place above the hero's centre
  static constexpr float kHookSensorHalf = 0.05f;   // its box is 18 x 10 level units
  static constexpr float kStep = 0.02001f;         // one physics step per frame (see the physics tests)

  void SetUp() override;

  // One frame per physics step, n of them.
  void Steps(int n);
  // Frames of one physics step until at least that many scaled seconds passed.
  void Seconds(float s);

  // A hero at (x, y) under "50_plane", as the hero templates build it.
  PlayerController* MakeHero(eng::Vec2 at, const HeroSpec& spec = {});
  // A hero standing on the floor at x, settled.
  PlayerController* StandingHero(float x = 0, const HeroSpec& spec = {});
  // A solid box (static) with that tag and size, centred at `at`.
  eng::GameObject* Box(const std::string& name, const std::string& tag, eng::Vec2 at, eng::Vec2 size,
                       eng::GameObject* parent = nullptr);
  // A hook: a small trigger tagged "hook" centred at `at`.
  eng::GameObject* Hook(const std::string& name, eng::Vec2 at, eng::Vec2 size = {0.1f, 0.1f});
  // A one-way platform tagged "ground_platform" whose top is at topY.
  eng::GameObject* OneWayPlatform(const std::string& name, eng::Vec2 centre, float width, float thickness = 0.1f);
  // Places the hero so that its hook sensor box sits just above the hook.
  void PlaceSensorAboveHook(PlayerController& hero, eng::GameObject& hook, float gap = 0.02f);
  // The legs flag of the hero, or false without a legs animator.
  static bool LegsFlag(PlayerController& hero, const char* flag);
  // A services object with a bare ModelAudio: every effect it is asked for
  // is reported as a warning "Audio Sound "ID" not found".
  void AddServicesWithAudio();
  int SoundRequests(const std::string& id) const;
  // A hero from a shipped template, under "50_plane" at `at`, as the test
  // level's hero; null when the template does not exist.
  PlayerController* Spawn(const std::string& templateName, eng::Vec2 at);

  eng::GameObject* plane = nullptr;
  eng::GameObject* common = nullptr;
  eng::GameObject* floor = nullptr;
  PlayerTestLevel* level = nullptr;
};

}  // namespace player_test
