#pragma once
// The boss arena of the boss tests with what an encounter reaches besides the
// boss: a recording level on "obj_common" (the hero's stop and the music, as
// "what" lines next to the enemy calls, and the cut scenes' calls) and a
// recording dialog stack on "queue_controller" that keeps the speaker dialog
// it was asked for, so a test closes it by running its after-hide action, and
// logs the cut-scene covers.
#include <functional>
#include <string>
#include <vector>

#include "gameplay/bosses/boss_fixture.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/encounters/cat_scene_level_link.h"
#include "gameplay/encounters/encounter_level_link.h"
#include "gameplay/core/dialog_stack_link.h"

namespace encounter_test {

class RecordingMusicLevel : public eng::Component, public EncounterLevelLink, public CatSceneLevelLink {
  ENG_COMPONENT(RecordingMusicLevel)
 public:
  // The hero forms by index; ChangeActivePlayer makes the one at index the
  // hero, hides the old one and puts the new one where it stood, as the level
  // does.
  void PlayerHeadSurtrise() override { calls.push_back("surprise"); }
  void LoadMap() override {
    calls.push_back("load_map");
    if (onLoadMap) onLoadMap();
  }
  eng::GameObject* GetActivePlayer() const override { return hero; }
  void ChangeActivePlayer(int index) override;
  void AllowShowAbility(bool allow) override { calls.push_back(allow ? "ability:on" : "ability:off"); }
  void PlayerStateRestore() override { calls.push_back("restore"); }
  void PlayerStateRestoreVert() override { calls.push_back("restore_vert"); }

  eng::GameObject* hero = nullptr;
  std::vector<eng::GameObject*> forms;
  std::function<void()> onLoadMap;  // runs inside LoadMap

  void CurrentPlayerResetState() override { calls.push_back("stop"); }
  void CurrentPlayerDirReset() override { calls.push_back("dir_reset"); }
  void ThemePlay() override { calls.push_back("theme:level"); }
  void ThemeBossPlay() override { calls.push_back("theme:boss"); }
  void ThemeStop() override { calls.push_back("theme:stop"); }
  void SubThemePlay(const std::string& id, bool loop) override {
    calls.push_back("sub:" + id + (loop ? ":loop" : ":once"));
  }

  std::vector<std::string> calls;
};

class RecordingDialogs : public eng::Component, public DialogStackLink {
  ENG_COMPONENT(RecordingDialogs)
 public:
  void ShowDlgPause() override {}
  void ShowDlgAbility() override {}
  void ShowDlgFail(float, std::function<void()>, bool) override {}
  void ShowDlgCatscene(std::function<void()>) override {
    covers.push_back("cover");
    ++open;
  }
  void HideDlgCatscene(bool needRestore) override {
    covers.push_back(needRestore ? "hide:restore" : "hide");
    --open;
  }
  void ShowDlgCharacter(std::vector<std::string> iconIds, std::string id, std::function<void()> afterHide) override {
    ++shown;
    icons = std::move(iconIds);
    textId = std::move(id);
    close = std::move(afterHide);
  }
  int GetCatsceneCount() const override { return 0; }
  void DlgAbilityUpdateLifeCount(int, int) override {}
  void DlgAbilityUpdateEnergyCount(int, int, int) override {}
  void DlgAbilitySetAvaliable(int) override {}

  // The speaker dialog closes after its last phrase.
  void Close() {
    auto action = std::move(close);
    close = nullptr;
    if (action) action();
  }

  int shown = 0;
  int open = 0;  // covers shown and not yet hidden
  std::vector<std::string> covers;
  std::vector<std::string> icons;
  std::string textId;
  std::function<void()> close;
};

// A boss of the story's last levels as far as the encounters see it: its
// start step fills one action that counts its runs.
class FixtureBoss : public BossCommon {
  ENG_COMPONENT(FixtureBoss)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
  }
  void Start() override {
    BossCommon::Start();
    AddAction(0, [this] { ++runs; });
  }
  int runs = 0;
};

class EncounterTest : public boss_test::BossTest {
 protected:
  void SetUp() override;

  // A boss object under the arena from a template text whose root's
  // components get extraComponents (JSON objects, comma-separated) first.
  eng::GameObject* MakeBoss(const std::string& bossText, const std::string& extraComponents);
  // The fixture boss's template text (one action, time 0, count 1).
  static std::string FixtureBossText();
  // The music and stop lines the level recorded, in order.
  const std::vector<std::string>& Calls() const { return music->calls; }

  RecordingMusicLevel* music = nullptr;
  RecordingDialogs* dialogs = nullptr;
};

}  // namespace encounter_test
