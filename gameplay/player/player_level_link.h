#pragma once
// PlayerLevelLink: what a hero asks of the level it plays in.
//
// The level controller (on "obj_common") implements it next to being a
// component:
//   class LevelController : public eng::Component, public PlayerLevelLink {...};
// and a hero finds it as the first component of "obj_common" that is a
// PlayerLevelLink. Keeping the hero's needs in this small interface lets the
// hero be built and tested without a whole level behind it.
namespace eng {
class GameObject;
}

class PlayerLevelLink {
 public:
  virtual ~PlayerLevelLink() = default;

  // The current hero grabs (hook set) or leaves (null) a hook. The level
  // records hook as the current hook and makes the current hero a child of
  // it, keeping the hero's world position; with null the hero goes back under
  // the level root "50_plane", again keeping its world position.
  virtual void SetObjHook(eng::GameObject* hook) = 0;
};
