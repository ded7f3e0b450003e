#pragma once
// HazardLevelLink: what the level's trigger zones, falling objects, trolleys,
// breakable walls and contact switches ask of the level they are part of.
//
// The level controller on "obj_common" implements it next to being a
// component, as it does the other level links, so the pieces do not depend on
// the level controller's header and can be tested over a stand-in level.
// FindHazardLevelLink looks it up once; callers keep the component as a weak
// handle and cast it back each time (HazardLevelLinkOf), so a level that is
// gone is never called.
//
// Contract: every call comes from the game thread (start steps, contacts,
// delayed calls).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class HazardLevelLink {
 public:
  virtual ~HazardLevelLink() = default;

  // A sound by id through the audio service; a missing one is its warning.
  virtual void SoundPlay(const std::string& id) = 0;
  // The level's one looping sound: started (replacing any other) and stopped.
  virtual void SoundLoopPlay(const std::string& id) = 0;
  virtual void SoundLoopStop() = 0;
  // The level's four hero forms, in Abilitys order; a form the level has not
  // made is a null entry.
  virtual const std::vector<eng::Ref<eng::GameObject>>& GetAllPlayers() const = 0;
};

// The component on "obj_common" that is a HazardLevelLink, or null after one
// warning "<caller>: ..." naming what was missing.
eng::Component* FindHazardLevelLink(const std::string& caller);
// The link behind a component found by FindHazardLevelLink (null stays null).
HazardLevelLink* HazardLevelLinkOf(eng::Component* component);
