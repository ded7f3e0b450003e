#pragma once
// CatSceneLevelLink: what the in-level cut scenes ask of the level besides
// the encounters' EncounterLevelLink: the hero's surprised head, the way back
// to the map, and the hero swap that ends the cell scene.
//
// The level controller on "obj_common" implements it; the scenes reach it by
// casting the component their GetReference found (CatSceneLevelLinkOf), so a
// stand-in level in the tests implements just these calls.
//
// Contract: game thread only.
#include "engine/core/component.h"
#include "engine/core/game_object.h"

class CatSceneLevelLink {
 public:
  virtual ~CatSceneLevelLink() = default;

  // The current hero's head shows surprise.
  virtual void PlayerHeadSurtrise() = 0;
  // Leaves the level for the island map.
  virtual void LoadMap() = 0;
  // The current hero (null when there is none).
  virtual eng::GameObject* GetActivePlayer() const = 0;
  // The hero form at index takes the current hero's parent and place.
  virtual void ChangeActivePlayer(int index) = 0;
  // Whether "Select" opens the form picker.
  virtual void AllowShowAbility(bool allow) = 0;
  // The held Left/Right/Fire, then the held Up/Down, apply to the hero.
  virtual void PlayerStateRestore() = 0;
  virtual void PlayerStateRestoreVert() = 0;
};

inline CatSceneLevelLink* CatSceneLevelLinkOf(eng::Component* component) {
  return dynamic_cast<CatSceneLevelLink*>(component);
}
