#pragma once
// A small level built in code for the platform tests: "50_plane", an
// "obj_common" whose level is a recording stand-in (every call the pieces
// make is kept in order, and it lets the hero go from a piece as the level
// does), and helpers for level rectangles, riders and shots. The physics
// steps once per frame.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/engine.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/core/platform_level_link.h"
#include "gameplay/scenery/hero_release_link.h"
#include "support/engine_fixture.h"

namespace platform_test {

// The level as the platform pieces see it. Calls are kept as "what:value"
// lines.
class RecordingLevel : public eng::Component, public PlatformLevelLink, public HeroReleaseLink {
  ENG_COMPONENT(RecordingLevel)
 public:
  void SoundPlay(const std::string& id) override { calls.push_back("sound:" + id); }
  CameraController2* GetCamera() const override { return camera.get(); }
  void ChangeActivePlayer(int index) override { calls.push_back("player:" + std::to_string(index)); }
  void AllowShowAbility(bool allow) override { calls.push_back(allow ? "ability:on" : "ability:off"); }
  void CurrentPlayerResetState() override { calls.push_back("reset_state"); }
  void CurrentPlayerDirReset() override { calls.push_back("dir_reset"); }
  eng::GameObject* GetActivePlayer() const override { return player.get(); }
  void ThemePlay() override { calls.push_back("theme"); }
  eng::Event<>& PlayerDeadEvent() override { return playerDead; }
  // Records "release:<name>" and moves a hero beneath obj under "50_plane".
  void ReleasePlayerFrom(eng::GameObject* obj) override;

  int Count(const std::string& line) const;

  std::vector<std::string> calls;
  eng::Ref<eng::GameObject> player;
  eng::Ref<CameraController2> camera;
  eng::Event<> playerDead;
};

class PlatformTest : public eng::test::EngineTest {
 protected:
  static constexpr float kStep = 0.02001f;  // one physics step per frame

  void SetUp() override;

  void Steps(int n);

  // A level rectangle under parent (default "50_plane") at world (x, y):
  // world scale 0.01 and a RectTransform of that size in rectangle units.
  eng::GameObject* Rect(const std::string& name, float w, float h, float x, float y,
                        eng::GameObject* parent = nullptr);
  // An object tagged tag at (x, y) with a still dynamic body without
  // gravity and a small solid box collider.
  eng::GameObject* Body(const std::string& name, const std::string& tag, float x, float y);
  // Warnings whose text contains fragment.
  int Warnings(const std::string& fragment) const;

  eng::GameObject* plane = nullptr;
  RecordingLevel* level = nullptr;
  eng::GameObject* hero = nullptr;  // tagged "player", under "50_plane", far away
};

}  // namespace platform_test
