#pragma once
// The game-facing calls on the running engine: scenes, lookup, templates,
// destruction and kept objects. All of them act on Engine::current().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/scene.h"

namespace eng {

// --- Scenes -------------------------------------------------------------
// Loads at once (used by start-up and tests). Single replaces every loaded
// scene but the kept set; the new scene becomes active. Returns null and logs
// an error when the scene cannot be loaded.
Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
Scene* GetActiveScene();
Scene* GetSceneByName(const std::string& name);
bool SetActiveScene(const std::string& name);
std::vector<Scene*> LoadedScenes();  // load order; the kept set not included
bool SceneFileExists(const std::string& name);

// --- Lookup -------------------------------------------------------------
// The first ACTIVE object of that name: kept set first, then scenes in load
// order, each in hierarchy pre-order.
GameObject* Find(const std::string& name);
// Components of a type across the kept set and all loaded scenes, in the same
// order. The list is kept while the hierarchy revision stands still
// (hierarchy_revision.h).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);
// Live (not destroyed) components of type T anywhere, templates excluded.
template <class T>
int CountLive();

// --- Objects ------------------------------------------------------------
// A new empty object at the root of the active scene (or under parent).
GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
// A template by name (content/templates/NAME.json), or null with an error.
GameObject* GetTemplate(const std::string& name);
// Deep copy of original (a template or any object) with every component and
// field value; references inside the copy point into the copy. Placed under
// parent keeping the original's local values (or at the root of the active
// scene). The copy keeps the original's own active flag and is named
// original's name + "(Clone)".
GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);
// The same, placed at a world position and rotation.
GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, GameObject* parent = nullptr);
// From the call on the target gets no calls and is not found; OnDisable and
// OnDestroy run and memory is released at the end of the frame. With a delay,
// waits that many scaled seconds first. Null or twice is harmless.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);
// Moves a root object (or the root of object) into the kept set.
void DontDestroyOnLoad(GameObject* object);

// --- Details --------------------------------------------------------------
std::vector<GameObject*> AllObjectsInOrder(bool includeInactive);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  struct Found {
    std::uint64_t revision = 0;
    std::vector<T*> list;
  };
  thread_local Found found[2];  // without, with the inactive ones
  Found& f = found[includeInactive ? 1 : 0];
  std::uint64_t now = HierarchyRevision::Current();
  if (f.revision != now) {
    f.list.clear();
    for (GameObject* o : AllObjectsInOrder(includeInactive))
      for (T* c : o->GetComponents<T>()) f.list.push_back(c);
    f.revision = now;
  }
  return f.list;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* o : AllObjectsInOrder(includeInactive))
    if (T* c = o->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
int CountLive() {
  return static_cast<int>(FindObjectsOfType<T>(true).size());
}

}  // namespace eng
