#pragma once
// Engine::ObjectCopy: deep copies of object trees for Instantiate and for
// template instances in scene files. Copies are detached and asleep; the
// caller places and attaches them.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace eng {

class CloneContext;
class GameObject;

struct Engine::ObjectCopy {
  // A detached copy of original's tree (destroyed parts left out): names,
  // tags, active flags, local transforms, components with their enabled flags
  // and every field value. References inside the tree point into the copy;
  // references outside it are kept. Nothing wakes.
  static std::shared_ptr<GameObject> CloneDetached(GameObject& original);
  // Makes a copy of a template an ordinary object over its whole tree.
  static void ClearPrototypeFlag(GameObject& root);
  // Sets a detached copy's world position and rotation as if it sat under
  // parent (null: the world), so Awake already sees its final placement.
  static void PlaceDetached(GameObject& copy, GameObject* parent, Vec3 position, float rotation);

 private:
  using ComponentPairs = std::vector<std::pair<Component*, Component*>>;
  static std::shared_ptr<GameObject> CopyTree(GameObject& src, CloneContext& ctx, ComponentPairs& comps);
};

}  // namespace eng
