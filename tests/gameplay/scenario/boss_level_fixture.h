#pragma once
// BossLevelScenarioTest: a boss level played headless like small_island,
// with the steps its scenarios share: walking the hero to a place, holding
// Fire until something has happened, whether an enemy is dead, the speaker
// dialog and the theme that plays.
#include <functional>
#include <string>

#include "engine/core/world.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "services/audio/model_audio.h"
#include "services/common/object_names.h"
#include "small_island_fixture.h"
#include "ui/dialogs/dlg_character.h"

namespace scenario_test {

class BossLevelScenarioTest : public SmallIslandScenarioTest {
 protected:
  // Loads the level, takes its controller and camera and lets it settle.
  void StartLevel(const char* scene) {
    ASSERT_NE(eng::LoadScene(scene), nullptr);
    Frame();
    level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
    camera = eng::Find(ObjectNames::kCamera)->GetComponent<CameraController2>();
    ASSERT_TRUE(level && camera);
    ASSERT_TRUE(level->hasStarted());
    for (int i = 0; i < 30; ++i) Frame();
  }
  // Holds Fire (the hero repeats its shots) until done() holds; false when
  // it did not within maxFrames.
  bool FireUntil(const std::function<bool()>& done, int maxFrames) {
    Press("Fire");
    const bool ok = FramesUntil(done, maxFrames);
    Release("Fire");
    Frame();
    return ok;
  }
  // The enemy under the object of that name is dead, or gone.
  static bool Dead(const char* name) {
    eng::GameObject* o = eng::Find(name);
    if (!o) return true;
    auto* enemy = o->GetComponentInChildren<EnemyActionCommon>();
    return !enemy || enemy->isDead;
  }
  void WalkRightTo(float x) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
    Release("Right");
    Frame();
  }
  void WalkLeftTo(float x) {
    Press("Left");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x <= x; }, 900)) << HeroAt().x;
    Release("Left");
    Frame();
  }
  static DlgCharacter* Speaker() {
    eng::GameObject* o = eng::Find(ObjectNames::kDlgCharacter);
    return o ? o->GetComponent<DlgCharacter>() : nullptr;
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
