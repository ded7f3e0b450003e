#pragma once
// ProjectileLevelLink: what the projectiles ask of the level they fly in.
//
// The level controller on "obj_common" implements it next to being a
// component, as it does the other level links, so the projectiles do not
// depend on the level controller's header. A projectile finds it at its start
// step as the first component of "obj_common" that is a ProjectileLevelLink
// and keeps it as a ViewRef, so a level that is gone is never called.
//
// Contract: every call comes from the game thread (start steps, contacts,
// fixed steps, clip events).
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

class CameraController2;

class ProjectileLevelLink {
 public:
  virtual ~ProjectileLevelLink() = default;

  // A sound by id through the audio service; a missing one is its warning.
  virtual void SoundPlay(const std::string& id) = 0;
  // The level's four hero forms, in Abilitys order.
  virtual const std::vector<eng::Ref<eng::GameObject>>& GetAllPlayers() const = 0;
  // The level camera, or null when the scene has none.
  virtual CameraController2* GetCamera() const = 0;
  // A hook object going away: the hero hanging on it lets go, and one still
  // beneath it moves under "50_plane".
  virtual void HookDestroyed(eng::GameObject* hook) = 0;
};
