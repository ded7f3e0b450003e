#pragma once
// Engine state shared by the core's .cpp files. Not for game code.
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace eng {

struct Engine::Internals {
  // Scenes: the kept set, then loaded scenes in load order.
  std::unique_ptr<Scene> kept;
  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active = nullptr;
  int nextLoadOrder = 0;

  // Time. Doubles inside so long runs do not drift.
  double timeScale = 1;
  double deltaTime = 0, unscaledDeltaTime = 0;
  double time = 0, unscaledTime = 0;
  double fixedDeltaTime = 0.02;
  double accumulator = 0;
  bool inFixedStep = false;
  long long frameCount = 0;
  int targetFrameRate = -1;

  // Components whose Start is due.
  std::vector<Ref<Component>> pendingStarts;

  struct Invocation {
    Ref<Component> target;
    std::string method;
    CallArg arg;
    double dueAt;  // scaled time
  };
  std::list<Invocation> invocations;

  struct DelayedDestroy {
    Ref<Object> target;
    double dueAt;
  };
  std::vector<DelayedDestroy> delayedDestroys;

  // Destroyed this frame, finalised (OnDisable, OnDestroy, detach) at its end.
  std::vector<std::shared_ptr<Object>> destroyQueue;

  struct RunningRoutine {
    Ref<Component> owner;
    std::string name;
    Routine routine;
    double resumeAt = 0;        // for Seconds waits
    long long waitFrame = 0;    // for NextFrame waits
    bool finished = false;
  };
  std::list<RunningRoutine> routines;

  struct SceneOp {
    std::shared_ptr<AsyncOperation> op;
    bool isLoad = true;
    LoadSceneMode mode = LoadSceneMode::Single;
    int stage = 0;
    std::vector<std::shared_ptr<GameObject>> built;
  };
  std::deque<SceneOp> sceneOps;

  std::map<std::string, std::shared_ptr<GameObject>> templates;

  // Helpers implemented in engine.cpp.
  std::vector<Scene*> AllScenes();  // kept set first
  void ActivateSubtree(GameObject& root);
  void SyncComponent(Component& c);
  void QueueStart(Component& c);
  void MarkDestroyed(GameObject& o);
  void FinalizeDestroyed(Object& o);
  void UnloadSceneNow(Scene& scene);
  Scene* AddScene(const std::string& name, std::vector<std::shared_ptr<GameObject>> roots, LoadSceneMode mode);
  void RemoveRoot(GameObject& o);
  void AdvanceSceneOps();
  void RunDueInvocations();
  void RunDueRoutines();
  void RunDelayedDestroys();
  void FlushDestroyQueue();
  bool Resume(RunningRoutine& r);
  void MarkDestroyed(Component& c);
  std::shared_ptr<GameObject> CopyTree(GameObject& src, class CloneContext& ctx,
                                       std::vector<std::pair<Component*, Component*>>& comps);
  std::shared_ptr<GameObject> CloneDetached(GameObject& original);
  void AttachAndWake(const std::shared_ptr<GameObject>& obj, GameObject* parent);
  void ClearPrototypeFlag(GameObject& o);
  void PlaceDetached(GameObject& copy, GameObject* parent, Vec3 position, float rotation);
  void Keep(GameObject& root);
  std::shared_ptr<AsyncOperation> NewOperation(const std::string& sceneName);
};

Engine::Internals* CurrentInternals();  // null when no engine exists

}  // namespace eng
