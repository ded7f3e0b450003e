#pragma once
// LevelRelays: the level's calls passed on to the audio service and the
// boss bar, so that scene objects and level components reach them through
// the level controller alone.
//
// Each relay does nothing when its service or panel is missing (the start
// step has warned about it already).
//
// A part of the level controller; the parts share its LevelContext.
#include <string>

#include "gameplay/level/level_refs.h"

struct LevelContext;

class LevelRelays {
 public:
  explicit LevelRelays(LevelContext& level) : level_(level) {}

  void SoundPlay(const std::string& id);
  void SoundLoopPlay(const std::string& id);
  void SoundLoopStop();
  // The running level's own theme (the scene manager's next scene).
  void ThemePlay();
  void ThemeBossPlay();
  void ThemeMenuPlay();
  void ThemeStop();
  void SubThemePlay(const std::string& id, bool loop);
  void SubThemeStop();
  void SetBossLifeCount(int count);
  void SetBossIcon(const std::string& iconId);
  void BossPanelLifeActive(bool active);

 private:
  LevelContext& level_;
};
