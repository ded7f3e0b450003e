#pragma once
// A small level built in code for the hazard tests: "50_plane", an
// "obj_common" whose level is a recording stand-in (every sound call is kept
// in order; it lets the hero go from a piece and from a dying hook as the
// level does), a hero tagged "player" with a polygon collider, and helpers
// for level rectangles, bodies and shots. The physics steps once per frame.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/engine.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/projectiles/projectile_level_link.h"
#include "gameplay/scenery/hero_release_link.h"
#include "support/engine_fixture.h"

namespace hazard_test {

// The level as the hazard pieces see it. Calls are kept as "what:value"
// lines.
class RecordingLevel : public eng::Component,
                       public HazardLevelLink,
                       public ProjectileLevelLink,
                       public HeroReleaseLink {
  ENG_COMPONENT(RecordingLevel)
 public:
  void SoundPlay(const std::string& id) override { calls.push_back("sound:" + id); }
  void SoundLoopPlay(const std::string& id) override { calls.push_back("loop:" + id); }
  void SoundLoopStop() override { calls.push_back("loop_stop"); }
  const std::vector<eng::Ref<eng::GameObject>>& GetAllPlayers() const override { return players; }
  CameraController2* GetCamera() const override { return nullptr; }
  // Records "hook:<name>", then lets the hero go from it.
  void HookDestroyed(eng::GameObject* hook) override;
  // Records "release:<name>" and moves a hero beneath obj under "50_plane".
  void ReleasePlayerFrom(eng::GameObject* obj) override;

  int Count(const std::string& line) const;
  // The calls starting with prefix, in order.
  std::vector<std::string> Calls(const std::string& prefix) const;

  std::vector<std::string> calls;
  std::vector<eng::Ref<eng::GameObject>> players;
  eng::Ref<eng::GameObject> hero;
};

class HazardTest : public eng::test::EngineTest {
 protected:
  static constexpr float kStep = 0.02001f;  // one physics step per frame

  void SetUp() override;

  void Steps(int n);
  // Frames of kStep until at least `seconds` of scaled time have passed.
  void Seconds(float seconds);

  // A level rectangle under parent (default "50_plane") at world (x, y):
  // world scale 0.01 and a RectTransform of that size in rectangle units.
  eng::GameObject* Rect(const std::string& name, float w, float h, float x, float y,
                        eng::GameObject* parent = nullptr);
  // An object tagged tag at (x, y) under "50_plane" with a dynamic body
  // without gravity and a small solid box collider.
  eng::GameObject* Body(const std::string& name, const std::string& tag, float x, float y);
  // A flying hero's shot ("player_damage") of strength count at (x, y): a
  // kinematic body, a small trigger, an ElementValue.
  eng::GameObject* Shot(float x, float y, int count);
  // A plain object template (an effect) to copy.
  eng::GameObject* Sample(const std::string& name);
  // The first live object of that name, active or not (copies of the
  // inactive samples are inactive), or null.
  static eng::GameObject* FindAny(const std::string& name);
  // Live objects whose name starts with prefix.
  static int CountNamed(const std::string& prefix);
  // Warnings whose text contains fragment.
  int Warnings(const std::string& fragment) const;

  eng::GameObject* plane = nullptr;
  RecordingLevel* level = nullptr;
  eng::GameObject* hero = nullptr;  // tagged "player", under "50_plane", far away
};

}  // namespace hazard_test
