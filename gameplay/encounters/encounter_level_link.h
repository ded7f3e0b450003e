#pragma once
// EncounterLevelLink: what the boss encounters and the in-level cut scenes
// ask of the level they play in.
//
// The level controller on "obj_common" implements it next to being a
// component, as it does EnemyLevelLink, so the encounters do not depend on
// the level controller's header and can be tested over a stand-in level.
// FindEncounterLevelLink looks it up; callers keep the component as a weak
// handle and cast it back each time (EncounterLevelLinkOf), so a level that is
// gone is never called.
//
// Contract: game thread only.
#include <string>

#include "engine/core/component.h"

class EncounterLevelLink {
 public:
  virtual ~EncounterLevelLink() = default;

  // The current hero stops and ignores a key release until the next press.
  virtual void CurrentPlayerResetState() = 0;
  // The current hero's direction is reset.
  virtual void CurrentPlayerDirReset() = 0;
  // The running level's own theme; the boss theme; silence.
  virtual void ThemePlay() = 0;
  virtual void ThemeBossPlay() = 0;
  virtual void ThemeStop() = 0;
  // A sub-theme over the theme, looped or played once.
  virtual void SubThemePlay(const std::string& id, bool loop) = 0;
};

// The component on "obj_common" that is an EncounterLevelLink, or null after
// one warning "<caller>: ..." naming what was missing.
eng::Component* FindEncounterLevelLink(const std::string& caller);
// The link behind a component found by FindEncounterLevelLink (null stays
// null).
EncounterLevelLink* EncounterLevelLinkOf(eng::Component* component);
