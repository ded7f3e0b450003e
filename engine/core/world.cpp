/*
 * Carries the game-facing calls to the current engine's scene set and scheduler, adding the
 * argument checks and the order of steps. New objects and copies are made detached, held by a
 * shared_ptr, and enter the hierarchy only through Attach, after which callers work with raw
 * pointers. Lookups walk the hierarchy afresh, and destruction is handed to the scheduler rather
 * than done on the spot.
 */
#include "engine/core/world.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/object_copy.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_set.h"
#include "engine/core/scheduler.h"

namespace eng {

namespace {
Engine::SceneSet& Scenes() { return Engine::current().scenes(); }
Engine::Scheduler& Later() { return Engine::current().scheduler(); }

// Climbs to the topmost ancestor; a root returns itself and null returns null.
GameObject* RootOf(GameObject* o) {
  while (o && o->parent()) o = o->parent();
  return o;
}
}  // namespace

// --- Scenes -------------------------------------------------------------

Scene* LoadScene(const std::string& name, LoadSceneMode mode) {
  std::vector<std::shared_ptr<GameObject>> roots;
  // Add is reached only once the whole scene has been built, so a failed load in Single mode does
  // not replace the scenes already loaded.
  try {
    roots = SceneLoader::BuildScene(name);
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
  return Scenes().Add(name, std::move(roots), mode);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Scenes().QueueLoad(name, mode);
}

std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name) { return Scenes().QueueUnload(name); }

Scene* GetActiveScene() { return Scenes().active(); }

Scene* GetSceneByName(const std::string& name) { return Scenes().Find(name); }

bool SetActiveScene(const std::string& name) { return Scenes().SetActive(name); }

std::vector<Scene*> LoadedScenes() { return Scenes().Loaded(); }

bool SceneFileExists(const std::string& name) { return SceneLoader::SceneExists(name); }

// --- Lookup -------------------------------------------------------------

std::vector<GameObject*> AllObjectsInOrder(bool includeInactive) {
  std::vector<GameObject*> out;
  // Skipping a destroyed object drops its whole subtree too, even when inactive objects are asked
  // for.
  Scenes().VisitObjects([&](GameObject& o) {
    if (o.destroyed()) return SubtreeWalk::SkipChildren;
    // Below an active root only the object's own flag decides: the walk
    // skips the children of an inactive object.
    if (!includeInactive && !o.activeSelf()) return SubtreeWalk::SkipChildren;
    out.push_back(&o);
    return SubtreeWalk::Continue;
  });
  return out;
}

GameObject* Find(const std::string& name) {
  // The full list of active objects is gathered before the first name is compared, so the cost
  // grows with the loaded scenes and not with how early the match comes.
  for (GameObject* o : AllObjectsInOrder(false))
    if (o->name() == name) return o;
  return nullptr;
}

// --- Objects ------------------------------------------------------------

GameObject* CreateObject(const std::string& name, GameObject* parent) {
  auto obj = std::make_shared<GameObject>(name);
  // The local shared_ptr ends with this function, so the returned pointer relies on Attach having
  // taken ownership.
  Scenes().Attach(obj, parent);
  return obj.get();
}

GameObject* GetTemplate(const std::string& name) { return Scenes().Template(name); }

namespace {
// A detached, still sleeping copy named as instances are; null for a bad original.
std::shared_ptr<GameObject> MakeInstanceCopy(GameObject* original) {
  if (!original || original->destroyed()) {
    Log::Error("Instantiate: the original is null or destroyed");
    return nullptr;
  }
  auto copy = Engine::ObjectCopy::CloneDetached(*original);
  // An original named "Coin" gives "Coin(Clone)", and a copy of that copy gives
  // "Coin(Clone)(Clone)".
  copy->setName(original->name() + "(Clone)");
  // Destroy ignores prototypes, so an instance that kept the flag could not be destroyed.
  Engine::ObjectCopy::ClearPrototypeFlag(*copy);
  return copy;
}
}  // namespace

GameObject* Instantiate(GameObject* original, GameObject* parent) {
  auto copy = MakeInstanceCopy(original);
  if (!copy) return nullptr;
  Scenes().Attach(copy, parent);
  return copy.get();
}

GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, GameObject* parent) {
  auto copy = MakeInstanceCopy(original);
  if (!copy) return nullptr;
  // Placing comes before Attach so that the copy enters the scene already at its final position.
  // The parent is passed because the wanted position and rotation are in world space.
  Engine::ObjectCopy::PlaceDetached(*copy, parent, position, rotation);
  Scenes().Attach(copy, parent);
  return copy.get();
}

void Destroy(GameObject* object, float delaySeconds) {
  // Templates are refused silently here, so a stray call cannot remove the original that later
  // Instantiate calls copy.
  if (!object || object->destroyed() || object->isPrototype()) return;
  Later().Destroy(*object, delaySeconds);
}

void Destroy(Component* component, float delaySeconds) {
  if (!component || component->destroyed()) return;
  Later().Destroy(*component, delaySeconds);
}

void DontDestroyOnLoad(GameObject* object) {
  // Passing a child keeps its entire tree, since the root is what moves.
  GameObject* root = RootOf(object);
  if (!root || root->destroyed()) return;
  Scenes().Keep(*root);
}

}  // namespace eng
