#pragma once
// EnemyLevelLink: what enemies and bosses ask of the level they fight in.
//
// The level controller on "obj_common" implements it next to being a
// component, so the enemies do not depend on the level controller's header.
// FindEnemyLevelLink looks it up once at a start step; callers keep the
// component as a weak handle and cast it back each time (EnemyLevelLinkOf),
// so a level that is gone is never called.
//
// Contract: every call comes from the game thread (contacts, fixed steps,
// clip events).
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class EnemyLevelLink {
 public:
  virtual ~EnemyLevelLink() = default;

  // A sound by id through the audio service; a missing one is its warning.
  virtual void SoundPlay(const std::string& id) = 0;
  // The HUD boss bar: the life shown, its icon id, shown or hidden.
  virtual void SetBossLifeCount(int count) = 0;
  virtual void SetBossIcon(const std::string& iconId) = 0;
  virtual void BossPanelLifeActive(bool active) = 0;
  // A drop drawn from the level's bonus table: a template, or null for none.
  virtual eng::GameObject* GetBonusObj() = 0;
  // A killed enemy's boss id ("" for plain enemies) to the achievement rules.
  virtual void SetBossAchievements(const std::string& idBoss) = 0;
  // The object of the hero the player steers now, or null.
  virtual eng::GameObject* GetActivePlayer() const = 0;
  // The current hero lets go of its hook and cannot hang again at once.
  virtual void PlayerJumpDown() = 0;
};

// The component on "obj_common" that is an EnemyLevelLink, or null after one
// warning "<caller>: ..." naming what was missing.
eng::Component* FindEnemyLevelLink(const std::string& caller);
// The link behind a component found by FindEnemyLevelLink (null stays null).
EnemyLevelLink* EnemyLevelLinkOf(eng::Component* component);
