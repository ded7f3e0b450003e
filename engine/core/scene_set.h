#pragma once
// Engine::SceneSet: the world's objects. It owns the kept set
// (DontDestroyOnLoad), the loaded scenes in load order, the active scene, the
// queued async scene operations and the template prototypes, and defines the
// find order every lookup and every per-frame pass uses: the kept set first,
// then the scenes in load order, each root's subtree in pre-order.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

class Engine::SceneSet {
 public:
  // Starts with an empty kept set and no loaded scene.
  explicit SceneSet(Scheduler& scheduler);

  // --- Scenes ---------------------------------------------------------------
  // The kept set: never unloaded by scene loads, not among the loaded scenes.
  Scene& kept() { return *kept_; }
  // The active scene: where new objects go. Null when no scene is loaded.
  Scene* active() const { return active_; }
  // Makes the loaded scene of that name active; false when there is none.
  bool SetActive(const std::string& name);
  // The first loaded scene of that name, or null.
  Scene* Find(const std::string& name) const;
  // The loaded scenes in load order, the kept set not included.
  std::vector<Scene*> Loaded() const;
  // The kept set, then the loaded scenes in load order.
  std::vector<Scene*> InFindOrder() const;

  // Adds a scene of the given detached roots. Single first unloads every
  // loaded scene and makes the new one active; Additive makes it active only
  // when none is. Then Awake and OnEnable run over the new roots; the Starts
  // wait for the next flush.
  Scene* Add(const std::string& name, std::vector<std::shared_ptr<GameObject>> roots, LoadSceneMode mode);
  // Unloads scene now: finishes what was destroyed earlier, then destroys and
  // finishes its objects. The kept set only empties; a loaded scene goes and
  // the first loaded scene left becomes active if it was.
  void UnloadNow(Scene& scene);
  // Unloads the loaded scenes last first, then empties the kept set.
  void UnloadAll();

  // --- Async operations -------------------------------------------------
  // Queues a load or unload; one operation advances one step per frame, in
  // queue order (see AsyncOperation for the progress values).
  std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode);
  std::shared_ptr<AsyncOperation> QueueUnload(const std::string& name);
  // The end-of-frame step of the operation at the front of the queue.
  void AdvanceOperations();

  // --- Objects --------------------------------------------------------------
  // Attaches a detached object under parent, or at the root of the active
  // scene (the kept set when none is), then wakes its subtree.
  void Attach(const std::shared_ptr<GameObject>& object, GameObject* parent);
  // Moves a root object of a loaded scene into the kept set.
  void Keep(GameObject& root);
  // The template prototype of that name, built and cached on first use; null
  // with an error logged when it cannot be built.
  GameObject* Template(const std::string& name);

  // Visits every object in find order; fn(GameObject&) returns SubtreeWalk.
  template <class Fn>
  void VisitObjects(Fn&& fn) const;
  // The same without skipping; fn(GameObject&) returns nothing.
  template <class Fn>
  void ForEachObject(Fn&& fn) const;

  // Teardown: drops the scenes, the kept set and the templates without calls.
  void Drop();

 private:
  struct SceneOp {
    std::shared_ptr<AsyncOperation> op;
    bool isLoad = true;
    LoadSceneMode mode = LoadSceneMode::Single;
    int stage = 0;
    std::vector<std::shared_ptr<GameObject>> built;
  };
  static std::shared_ptr<AsyncOperation> NewOperation(const std::string& sceneName);
  // Completes the operation at the front and drops it from the queue.
  void FinishFront(bool failed);
  void AdvanceUnload(SceneOp& op);
  void AdvanceLoad(SceneOp& op);

  Scheduler& scheduler_;
  std::unique_ptr<Scene> kept_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  int nextLoadOrder_ = 0;
  std::deque<SceneOp> sceneOps_;
  std::map<std::string, std::shared_ptr<GameObject>> templates_;
};

template <class Fn>
void Engine::SceneSet::VisitObjects(Fn&& fn) const {
  for (Scene* s : InFindOrder())
    for (auto& r : s->rootObjects()) r->VisitSubtree(fn);
}

template <class Fn>
void Engine::SceneSet::ForEachObject(Fn&& fn) const {
  for (Scene* s : InFindOrder())
    for (auto& r : s->rootObjects()) r->ForEachInSubtree(fn);
}

}  // namespace eng
