#pragma once
// BossLevelScenarioTest: a boss level played headless like small_island,
// with the steps its scenarios share: walking the hero to a place, whether
// an enemy is dead, the speaker dialog and the theme that plays, and the
// checks every fight shares as it opens and ends.
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "services/audio/model_audio.h"
#include "services/common/object_names.h"
#include "runs/fight_pilot.h"
#include "runs/level_player.h"
#include "small_island_fixture.h"
#include "ui/dialogs/dlg_character.h"

namespace scenario_test {

class BossLevelScenarioTest : public SmallIslandScenarioTest {
 protected:
  // Loads the level and restarts it at the named checkpoint, where a player
  // who has come that far starts again.
  void StartLevelAt(const char* scene, const char* checkpoint) {
    StartLevel(scene);
    Manager()->SetCheckpoint(checkpoint);
    level->RestartLevel();
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(level && camera);
    ASSERT_EQ(Manager()->GetCheckpoint(), checkpoint);
  }
  // Restarts the loaded level at the named checkpoint, as a death or the
  // pause dialog would after it was reached, and lets it settle.
  void RestartAt(const std::string& checkpoint) {
    Manager()->SetCheckpoint(checkpoint);
    level->RestartLevel();
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(level && camera);
    for (int i = 0; i < 30; ++i) Frame();
  }
  // Holds Fire where the hero stands until the hero or the boss falls;
  // false when neither did within maxFrames.
  bool FireUntilOneFalls(const EnemyActionCommon& boss, int maxFrames) {
    return FireUntil([&] { return level->isPlayerDead || boss.isDead; }, maxFrames);
  }
  // The enemy under the object of that name is dead, or gone.
  static bool Dead(const char* name) { return level_runs::LevelPlayer::Dead(name); }
  // The pilot plays the boss's fight: see level_runs::LevelPlayer::PlayPilot.
  bool PlayPilot(level_runs::FightPilot& pilot, const EnemyActionCommon& boss, int maxFrames,
                 const std::function<void()>& afterFrame = {}) {
    level_runs::LevelPlayer player(*this);
    return player.PlayPilot(pilot, boss, maxFrames, afterFrame);
  }
  // Walks toward x (to within a step), or on until the hero stops against a
  // camera border, then turns to face faceX; false when the hero fell on the
  // way.
  bool StandAt(float x, float faceX) {
    const bool right = HeroAt().x < x;
    const char* button = right ? "Right" : "Left";
    float last = HeroAt().x;
    int still = 0;
    Press(button);
    FramesUntil(
        [&] {
          const float now = HeroAt().x;
          still = std::fabs(now - last) < 1e-4f ? still + 1 : 0;
          last = now;
          return level->isPlayerDead || still >= 10 || (right ? now >= x - 0.01f : now <= x + 0.01f);
        },
        600);
    Release(button);
    if (level->isPlayerDead) return false;
    Hold(HeroAt().x < faceX ? "Right" : "Left", 1);
    return !level->isPlayerDead;
  }
  void WalkRightTo(float x) { route.WalkRightTo(x); }
  void WalkLeftTo(float x) { route.WalkLeftTo(x); }
  static DlgCharacter* Speaker() { return level_runs::LevelPlayer::Speaker(); }
  // The HUD's boss bar, shown during a fight (found hidden too).
  static eng::GameObject* BossBar() {
    eng::GameObject* panel = eng::Find(ObjectNames::kBossLifebar);
    return panel ? panel->transform().Find("obj_boss_active") : nullptr;
  }
  // A fight as it opens: the boss's lines (dialog) on the speaker dialog
  // over the boss theme, the way back shut, the boss bar up and the gate on
  // ("gate_b_c") hidden until the death.
  void ExpectTheFightOpened(const char* dialog, const eng::GameObject& gateBack) {
    DlgCharacter* speaker = Speaker();
    ASSERT_NE(speaker, nullptr);
    EXPECT_TRUE(speaker->IsShown());
    EXPECT_EQ(speaker->textID, dialog);
    EXPECT_EQ(ThemeClip(), "theme_boss");
    EXPECT_FALSE(gateBack.activeSelf()) << "the way back shuts when the fight begins";
    ASSERT_NE(BossBar(), nullptr);
    EXPECT_TRUE(BossBar()->activeInHierarchy()) << "its bar shows while it talks";
    EXPECT_EQ(eng::Find("gate_b_c"), nullptr) << "the gate on is hidden until the death";
  }
  // Holds Fire until the boss is dead: its bar goes, its scheduler stops and
  // the gate on shows.
  void ExpectShotDown(const EnemyActionCommon& enemy, const BossCommon& boss, int maxFrames) {
    ASSERT_TRUE(FireUntil([&] { return enemy.isDead; }, maxFrames)) << "life left " << enemy.currentLifeCount;
    EXPECT_FALSE(boss.IsActive());
    ASSERT_NE(BossBar(), nullptr);
    EXPECT_FALSE(BossBar()->activeInHierarchy());
    eng::GameObject* gateOn = eng::Find("gate_b_c");
    ASSERT_NE(gateOn, nullptr);
    EXPECT_TRUE(gateOn->activeInHierarchy());
  }
  // The hero walks through the gate on to x: the camera scrolls into the
  // next block, beyond cameraBeyond, and the level logged no warning.
  void ExpectThroughTheGateOn(float x, float cameraBeyond) {
    WalkRightTo(x);
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    EXPECT_GT(camera->gameObject()->transform().position().x, cameraBeyond);
    EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
  }
  // The clip of the theme that plays, or "<none>".
  static std::string ThemeClip() {
    eng::GameObject* services = eng::Find(ObjectNames::kServices);
    auto* audio = services ? services->GetComponent<ModelAudio>() : nullptr;
    if (!audio || !audio->audTheme || !audio->audTheme->clip || !audio->audTheme->isPlaying()) return "<none>";
    return audio->audTheme->clip->name();
  }
};

}  // namespace scenario_test
