#pragma once
// PlatformLevelLink: what the level's moving and special ground pieces (the
// timed platform, the ground and wall piece, the scrolling ride) ask of the
// level they are part of.
//
// The level controller on "obj_common" implements it next to being a
// component, as it does the other level links, so the pieces do not depend on
// the level controller's header and can be tested over a stand-in level.
// FindPlatformLevelLink looks it up once at a start step; callers keep the
// component as a weak handle and cast it back each time (PlatformLevelLinkOf),
// so a level that is gone is never called.
//
// Contract: every call comes from the game thread (start steps, contacts,
// fixed steps).
#include <string>

#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"

class CameraController2;

class PlatformLevelLink {
 public:
  virtual ~PlatformLevelLink() = default;

  // A sound by id through the audio service; a missing one is its warning.
  virtual void SoundPlay(const std::string& id) = 0;
  // The level camera, or null when the scene has none.
  virtual CameraController2* GetCamera() const = 0;
  // Switches the controlled hero to a variant (0..3 the forms, 4 the ride).
  virtual void ChangeActivePlayer(int index) = 0;
  // Whether the form picker may open.
  virtual void AllowShowAbility(bool allow) = 0;
  // The current hero stops and ignores a key release until the next press.
  virtual void CurrentPlayerResetState() = 0;
  // The current hero's direction is reset.
  virtual void CurrentPlayerDirReset() = 0;
  // The object of the hero the player steers now, or null.
  virtual eng::GameObject* GetActivePlayer() const = 0;
  // The running level's own theme.
  virtual void ThemePlay() = 0;
  // Raised once, when the hero dies.
  virtual eng::Event<>& PlayerDeadEvent() = 0;
};

// The component on "obj_common" that is a PlatformLevelLink, or null after
// one warning "<caller>: ..." naming what was missing.
eng::Component* FindPlatformLevelLink(const std::string& caller);
// The link behind a component found by FindPlatformLevelLink (null stays
// null).
PlatformLevelLink* PlatformLevelLinkOf(eng::Component* component);
