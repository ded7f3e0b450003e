/*
 * Owns the live object trees and is where they enter, move and leave. A tree comes in detached,
 * gets its scene or parent link first and is woken last, so its hooks run inside a linked
 * hierarchy; on the way out its roots are marked first and finished second. The async operations
 * drive the same Add and UnloadNow in small steps: each entry's stage remembers how far it is, and
 * FinishFront retires it. Changes to the roots or the scene list bump HierarchyRevision.
 */
#include "engine/core/scene_set.h"

#include <algorithm>
#include <exception>

#include "engine/core/hierarchy_revision.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scheduler.h"

namespace eng {

// The kept set's load order of -1 puts it below the first added scene, which gets 0.
Engine::SceneSet::SceneSet(Scheduler& scheduler)
    : scheduler_(scheduler), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

// ---------------------------------------------------------------------------
// Scenes

bool Engine::SceneSet::SetActive(const std::string& name) {
  Scene* s = Find(name);
  if (!s) return false;
  active_ = s;
  return true;
}

Scene* Engine::SceneSet::Find(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> Engine::SceneSet::Loaded() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<Scene*> Engine::SceneSet::InFindOrder() const {
  std::vector<Scene*> out;
  out.push_back(kept_.get());
  for (auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene* Engine::SceneSet::Add(const std::string& name, std::vector<std::shared_ptr<GameObject>> roots,
                             LoadSceneMode mode) {
  // UnloadNow takes the front scene off the list, which is what ends this loop.
  if (mode == LoadSceneMode::Single)
    while (!scenes_.empty()) UnloadNow(*scenes_.front());
  // Load order numbers are not reused: with 0 and 1 loaded and 0 unloaded, the next scene gets 2.
  scenes_.push_back(std::make_unique<Scene>(name, nextLoadOrder_++));
  Scene* scene = scenes_.back().get();
  for (auto& r : roots) {
    r->scene_ = scene;
    r->parent_ = nullptr;
  }
  scene->roots_ = std::move(roots);
  HierarchyRevision::Bump();
  if (mode == LoadSceneMode::Single || !active_) active_ = scene;
  // Awake and OnEnable for the whole batch; Starts wait for the next flush.
  auto rootsCopy = scene->roots_;
  // Walks a copy because an Awake that creates a root object makes Attach push onto scene->roots_,
  // which may reallocate that vector.
  for (auto& r : rootsCopy) Lifecycle::ActivateSubtree(*r, scheduler_);
  return scene;
}

void Engine::SceneSet::UnloadNow(Scene& scene) {
  // Objects destroyed earlier this frame are finished first: once the scene
  // is gone their parents are gone too.
  scheduler_.FlushDestroyQueue();
  scene.loaded_ = false;
  // The copied pointers keep the roots alive through both passes, whatever happens to scene.roots_
  // meanwhile.
  auto roots = scene.roots_;
  // Every root is marked before the first is finished, so finishing one already finds its siblings
  // marked.
  for (auto& r : roots) Lifecycle::MarkDestroyed(*r);
  for (auto& r : roots) Lifecycle::FinishDestroyed(*r);
  scene.roots_.clear();
  HierarchyRevision::Bump();
  if (&scene == kept_.get()) return;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Holds the scene until the function returns, since the caller's reference still names it after
  // the erase.
  std::unique_ptr<Scene> keepAlive = std::move(*it);
  scenes_.erase(it);
  HierarchyRevision::Bump();
  if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void Engine::SceneSet::UnloadAll() {
  while (!scenes_.empty()) UnloadNow(*scenes_.back());
  UnloadNow(*kept_);
}

// ---------------------------------------------------------------------------
// Async operations

std::shared_ptr<AsyncOperation> Engine::SceneSet::NewOperation(const std::string& sceneName) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = sceneName;
  return op;
}

std::shared_ptr<AsyncOperation> Engine::SceneSet::QueueLoad(const std::string& name, LoadSceneMode mode) {
  SceneOp s;
  s.op = NewOperation(name);
  s.isLoad = true;
  s.mode = mode;
  sceneOps_.push_back(std::move(s));
  return sceneOps_.back().op;
}

std::shared_ptr<AsyncOperation> Engine::SceneSet::QueueUnload(const std::string& name) {
  SceneOp s;
  s.op = NewOperation(name);
  s.isLoad = false;
  sceneOps_.push_back(std::move(s));
  return sceneOps_.back().op;
}

// Sets the final state and pops the entry before the callbacks run, so a callback sees a finished
// operation and may queue another. The pop destroys the SceneOp, so callers holding a reference to
// it must return straight away.
void Engine::SceneSet::FinishFront(bool failed) {
  AsyncOperation& a = *sceneOps_.front().op;
  a.progress_ = 1;
  a.done_ = true;
  a.failed_ = failed;
  auto callbacks = std::move(a.completed_);
  // Keeps the operation alive during its callbacks even if nobody else holds the handle.
  auto keep = sceneOps_.front().op;
  sceneOps_.pop_front();
  for (auto& cb : callbacks) cb();
}

void Engine::SceneSet::AdvanceOperations() {
  // One step per frame for the operation at the front; later ones wait, as a
  // held activation holds everything queued behind it.
  if (sceneOps_.empty()) return;
  // Hooks may queue more operations meanwhile: push_back on a deque leaves this reference valid.
  SceneOp& op = sceneOps_.front();
  if (op.isLoad) AdvanceLoad(op);
  else AdvanceUnload(op);
}

void Engine::SceneSet::AdvanceUnload(SceneOp& op) {
  AsyncOperation& a = *op.op;
  if (op.stage == 0) {
    op.stage = 1;
    a.progress_ = 0.5f;
    return;
  }
  // The name is looked up now, not when queued, so a load queued ahead of this unload counts.
  Scene* s = nullptr;
  for (auto& sc : scenes_)
    if (sc->name() == a.sceneName_ && sc->isLoaded()) s = sc.get();
  if (!s) {
    Log::Error("cannot unload scene '" + a.sceneName_ + "': it is not loaded");
    FinishFront(true);
    return;
  }
  UnloadNow(*s);
  FinishFront(false);
}

// Takes three frames at least: the first reports 0.5, the second builds the objects and reports
// 0.9, the third adds the scene and completes. A failed build completes the operation in the
// second frame, marked as failed.
void Engine::SceneSet::AdvanceLoad(SceneOp& op) {
  AsyncOperation& a = *op.op;
  switch (op.stage) {
    case 0:
      op.stage = 1;
      a.progress_ = 0.5f;
      return;
    case 1:
      try {
        // The built roots stay detached in the queue entry; no Awake runs until Add.
        op.built = SceneLoader::BuildScene(a.sceneName_);
      } catch (const std::exception& e) {
        Log::Error(e.what());
        FinishFront(true);
        return;
      }
      op.stage = 2;
      a.progress_ = 0.9f;
      return;
    default:
      if (!a.allowActivation_) return;  // held at exactly 0.9
      Add(a.sceneName_, std::move(op.built), op.mode);
      FinishFront(false);
      return;
  }
}

// ---------------------------------------------------------------------------
// Objects

void Engine::SceneSet::Attach(const std::shared_ptr<GameObject>& object, GameObject* parent) {
  if (parent) {
    object->parent_ = parent;
    parent->children_.push_back(object);
  } else {
    Scene* target = active_ ? active_ : kept_.get();
    object->scene_ = target;
    target->roots_.push_back(object);
  }
  HierarchyRevision::Bump();
  Lifecycle::ActivateSubtree(*object, scheduler_);
}

void Engine::SceneSet::Keep(GameObject& root) {
  Scene* from = root.scene_;
  if (!from || from == kept_.get()) return;
  // Erasing from the old roots may drop the last other owner, so this pointer carries the object
  // across.
  auto keep = std::static_pointer_cast<GameObject>(root.shared_from_this());
  auto& v = from->roots_;
  v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  root.scene_ = kept_.get();
  kept_->roots_.push_back(keep);
  HierarchyRevision::Bump();
}

GameObject* Engine::SceneSet::Template(const std::string& name) {
  auto it = templates_.find(name);
  if (it != templates_.end()) return it->second.get();
  // Only a successful build is cached; after a failure the next request builds, and may log,
  // again.
  try {
    auto proto = SceneLoader::BuildTemplate(name);
    GameObject* raw = proto.get();
    templates_[name] = std::move(proto);
    return raw;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

// kept_ is null afterwards, so no lookup or Attach may follow.
void Engine::SceneSet::Drop() {
  scenes_.clear();
  kept_.reset();
  templates_.clear();
  HierarchyRevision::Bump();
}

}  // namespace eng
