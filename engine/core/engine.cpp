#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

#include "engine/core/engine_internals.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"

namespace eng {

namespace {
Engine* g_current = nullptr;
constexpr double kMaxFrameDelta = 1.0 / 3.0;  // a hitch slows the game instead of spiralling
constexpr double kTimeEpsilon = 1e-9;
// Frame lengths arrive as floats: 0.02f is a hair under the double 0.02 step,
// so the accumulator tolerates that much error before it drops a step.
constexpr double kStepEpsilon = 1e-5;

}  // namespace

std::string Engine::DefaultContentDir() {
  if (const char* env = std::getenv("CAT_ISLANDS_CONTENT"); env && *env) return env;
#ifdef CAT_CONTENT_DIR
  return CAT_CONTENT_DIR;
#else
  return "content";
#endif
}

namespace {

// The enabled components on active objects of the kept set and the loaded
// scenes, in hierarchy pre-order (then by execution order when asked), taken
// before the first call of a pass so that the pass may change the world.
std::vector<Ref<Component>> SnapshotComponents(Engine::Internals& in, bool sortByOrder) {
  std::vector<Ref<Component>> out;
  // Roots sit in a scene, so below an active root an object's own flag is
  // all that decides: no walk up the ancestors for every object.
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return;
    for (auto& c : o.components())
      if (c->enabled() && !c->destroyed()) out.emplace_back(c.get());
    for (auto& ch : o.children()) walk(*ch);
  };
  for (Scene* s : in.AllScenes())
    for (auto& r : s->rootObjects()) walk(*r);
  if (sortByOrder)
    std::stable_sort(out.begin(), out.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
      return a.raw()->typeInfo().executionOrder < b.raw()->typeInfo().executionOrder;
    });
  return out;
}
}  // namespace

Engine::Internals* CurrentInternals() { return g_current ? &g_current->internals() : nullptr; }

// ---------------------------------------------------------------------------
// Construction and the frame

Engine::Engine(EngineConfig config) : config_(std::move(config)), in_(std::make_unique<Internals>()) {
  if (g_current) Log::Warning("a second engine replaces the current one");
  g_current = this;
  contentDir_ = config_.contentDir.empty() ? DefaultContentDir() : config_.contentDir;
  in_->kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
  if (config_.headless) {
    // A headless frame stands for 1/60 s however long it takes to compute, so
    // the wall clock follows the frames and a scripted run plays the same on
    // every machine.
    wallClock_ = [in = in_.get()] { return static_cast<double>(in->frameCount) * (1000.0 / 60.0); };
    return;
  }
  auto start = std::chrono::steady_clock::now();
  wallClock_ = [start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
}

Engine::~Engine() {
  Quit();
  // Scenes go first so that components can still reach the systems while
  // they are torn down; then the systems.
  in_->routines.clear();
  in_->invocations.clear();
  in_->scenes.clear();
  in_->kept.reset();
  in_->templates.clear();
  in_->destroyQueue.clear();
  orderedSystems_.clear();
  systems_.clear();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
  if (!g_current) {
    Log::Error("no engine is running");
    std::abort();
  }
  return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

void Engine::AddSystem(std::type_index key, std::unique_ptr<EngineSystem> sys) {
  EngineSystem* raw = sys.get();
  systems_.emplace(key, std::move(sys));
  orderedSystems_.push_back(raw);
  std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                   [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::RunFrame(float realDelta) {
  Internals& in = *in_;
  if (realDelta < 0) realDelta = 0;
  in.frameCount++;
  in.unscaledDeltaTime = realDelta;
  in.deltaTime = std::min<double>(realDelta, kMaxFrameDelta) * in.timeScale;
  in.unscaledTime += realDelta;
  in.time += in.deltaTime;

  // Systems may be added while a step runs: iterate copies.
  auto systems = orderedSystems_;
  for (auto* s : systems) s->BeginFrame();

  // Fixed steps.
  in.accumulator += in.deltaTime;
  while (in.timeScale > 0 && in.accumulator + kStepEpsilon >= in.fixedDeltaTime) {
    in.accumulator -= in.fixedDeltaTime;
    if (std::fabs(in.accumulator) < kStepEpsilon) in.accumulator = 0;  // no drift from float frames
    in.inFixedStep = true;
    FlushStarts();
    for (auto& ref : SnapshotComponents(in, true))
      if (Component* c = ref.get(); c && c->isActiveAndEnabled() && c->hasStarted())
        SafeCall(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    systems = orderedSystems_;
    for (auto* s : systems) s->FixedStep();
    in.inFixedStep = false;
  }
  if (in.timeScale <= 0) in.accumulator = 0;

  FlushStarts();
  for (auto& ref : SnapshotComponents(in, true))
    if (Component* c = ref.get(); c && c->isActiveAndEnabled() && c->hasStarted())
      SafeCall(*c, "Update", [c] { c->Update(); });

  in.RunDueInvocations();
  in.RunDueRoutines();
  in.RunDelayedDestroys();

  systems = orderedSystems_;
  for (auto* s : systems) s->Animate(static_cast<float>(in.deltaTime), realDelta);

  for (auto& ref : SnapshotComponents(in, true))
    if (Component* c = ref.get(); c && c->isActiveAndEnabled() && c->hasStarted())
      SafeCall(*c, "LateUpdate", [c] { c->LateUpdate(); });

  std::vector<GuiEvent> gui;
  for (auto* s : orderedSystems_) s->CollectGuiEvents(gui);
  gui.push_back({GuiEventType::Repaint, 0});
  // One snapshot for the whole pass; each call still re-checks its receiver.
  auto guiReceivers = SnapshotComponents(in, true);
  for (const GuiEvent& e : gui)
    for (auto& ref : guiReceivers)
      if (Component* c = ref.get(); c && c->isActiveAndEnabled() && c->hasStarted())
        SafeCall(*c, "OnGUI", [c, &e] { c->OnGUI(e); });

  systems = orderedSystems_;
  for (auto* s : systems) s->Render();

  in.FlushDestroyQueue();
  in.AdvanceSceneOps();
  in.FlushDestroyQueue();
  systems = orderedSystems_;
  for (auto* s : systems) s->EndFrame();
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n && !quitRequested_; ++i) RunFrame(1.0f / 60.0f);
}

void Engine::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  for (auto& ref : SnapshotComponents(*in_, false))
    if (Component* c = ref.get()) SafeCall(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  for (auto* s : orderedSystems_) s->Shutdown();
  // Unload everything so OnDisable/OnDestroy run while systems still exist.
  while (!in_->scenes.empty()) in_->UnloadSceneNow(*in_->scenes.back());
  in_->UnloadSceneNow(*in_->kept);
  in_->FlushDestroyQueue();
}

void Engine::SafeCall(Component& c, const char* hook, const std::function<void()>& fn) {
  if (c.destroyed()) return;
  try {
    fn();
  } catch (const std::exception& e) {
    std::string obj = c.gameObject() ? c.gameObject()->name() : "?";
    Log::Error("exception in " + c.typeInfo().name + "." + hook + " on '" + obj + "': " + e.what());
  } catch (...) {
    std::string obj = c.gameObject() ? c.gameObject()->name() : "?";
    Log::Error("unknown exception in " + c.typeInfo().name + "." + hook + " on '" + obj + "'");
  }
}

// ---------------------------------------------------------------------------
// Starts

void Engine::FlushStarts() {
  Internals& in = *in_;
  // Starts may activate or create more components: repeat until none is due.
  for (int guard = 0; !in.pendingStarts.empty() && guard < 1000; ++guard) {
    std::unordered_map<const Component*, size_t> position;
    size_t index = 0;
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
      for (auto& c : o.components()) position[c.get()] = index++;
      for (auto& ch : o.children()) walk(*ch);
    };
    for (Scene* s : in.AllScenes())
      for (auto& r : s->rootObjects()) walk(*r);

    std::vector<Ref<Component>> batch;
    batch.swap(in.pendingStarts);
    auto key = [&](const Ref<Component>& r) {
      auto it = position.find(r.raw());
      return std::make_pair(r.raw()->typeInfo().executionOrder, it == position.end() ? SIZE_MAX : it->second);
    };
    std::erase_if(batch, [](const Ref<Component>& r) { return !r.get(); });
    std::stable_sort(batch.begin(), batch.end(),
                     [&](const Ref<Component>& a, const Ref<Component>& b) { return key(a) < key(b); });
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_) continue;
      if (!c->isActiveAndEnabled()) continue;  // queued again on its next OnEnable
      c->started_ = true;
      SafeCall(*c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::Internals::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts.emplace_back(&c);
}

// ---------------------------------------------------------------------------
// Activation

// Brings one component's Awake/OnEnable/OnDisable in line with its object's
// state.
void Engine::Internals::SyncComponent(Component& c) {
  if (c.destroyed()) return;
  GameObject* o = c.gameObject();
  if (!o || !o->activeInHierarchy()) {
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      Engine::current().SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    Engine::current().SafeCall(c, "Awake", [&c] { c.Awake(); });
    if (c.destroyed() || !o->activeInHierarchy()) return;
  }
  bool shouldEnable = c.enabled_;
  if (shouldEnable && !c.enableCalled_) {
    c.enableCalled_ = true;
    QueueStart(c);
    Engine::current().SafeCall(c, "OnEnable", [&c] { c.OnEnable(); });
  } else if (!shouldEnable && c.enableCalled_) {
    c.enableCalled_ = false;
    Engine::current().SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
  }
}

void Engine::Internals::ActivateSubtree(GameObject& root) {
  // Snapshot the subtree: callbacks may change it while we walk.
  std::vector<Ref<Component>> comps;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    for (auto& c : o.components()) comps.emplace_back(c.get());
    for (auto& ch : o.children()) walk(*ch);
  };
  walk(root);
  for (auto& ref : comps)
    if (Component* c = ref.get()) SyncComponent(*c);
}

// ---------------------------------------------------------------------------
// Destruction

void Engine::Internals::MarkDestroyed(GameObject& o) {
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    g.destroyed_ = true;
    for (auto& c : g.components()) c->destroyed_ = true;
    for (auto& ch : g.children()) walk(*ch);
  };
  walk(o);
}

void Engine::Internals::MarkDestroyed(Component& c) { c.destroyed_ = true; }

// OnDisable then OnDestroy over an object tree (or one component), then
// detaches it so its memory goes once the queue lets go.
void Engine::Internals::FinalizeDestroyed(Object& target) {
  auto finishComponent = [](Component& c) {
    if (c.destroyCalled_) return;
    c.destroyCalled_ = true;
    auto call = [&c](const char* hook, const std::function<void()>& fn) {
      try {
        fn();
      } catch (const std::exception& e) {
        Log::Error("exception in " + c.typeInfo().name + "." + hook + ": " + e.what());
      }
    };
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      call("OnDisable", [&c] { c.OnDisable(); });
    }
    if (c.awoken_) call("OnDestroy", [&c] { c.OnDestroy(); });
  };

  if (auto* comp = dynamic_cast<Component*>(&target)) {
    finishComponent(*comp);
    if (GameObject* o = comp->gameObject()) {
      auto& v = o->components_;
      v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == comp; }), v.end());
    }
    return;
  }
  auto* obj = dynamic_cast<GameObject*>(&target);
  if (!obj) return;
  std::vector<std::shared_ptr<Component>> comps;
  std::function<void(GameObject&)> walk = [&](GameObject& g) {
    for (auto& c : g.components()) comps.push_back(c);
    for (auto& ch : g.children()) walk(*ch);
  };
  walk(*obj);
  for (auto& c : comps) {
    if (!c->enableCalled_) continue;
    c->enableCalled_ = false;
    try {
      c->OnDisable();
    } catch (const std::exception& e) {
      Log::Error("exception in " + c->typeInfo().name + ".OnDisable: " + e.what());
    }
  }
  for (auto& c : comps) finishComponent(*c);
  RemoveRoot(*obj);
}

void Engine::Internals::RemoveRoot(GameObject& o) {
  if (GameObject* p = o.parent_) {
    auto& v = p->children_;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& c) { return c.get() == &o; }), v.end());
    o.parent_ = nullptr;
  } else if (Scene* s = o.scene_) {
    auto& v = s->roots_;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& c) { return c.get() == &o; }), v.end());
    o.scene_ = nullptr;
  }
}

void Engine::Internals::FlushDestroyQueue() {
  for (int guard = 0; !destroyQueue.empty() && guard < 100; ++guard) {
    std::vector<std::shared_ptr<Object>> batch;
    batch.swap(destroyQueue);
    for (auto& o : batch) FinalizeDestroyed(*o);
  }
}

void Engine::Internals::RunDelayedDestroys() {
  std::vector<DelayedDestroy> due;
  std::erase_if(delayedDestroys, [&](const DelayedDestroy& d) {
    if (!d.target) return true;
    if (time + kTimeEpsilon >= d.dueAt) {
      due.push_back(d);
      return true;
    }
    return false;
  });
  for (auto& d : due) {
    Object* o = d.target.get();
    if (auto* g = dynamic_cast<GameObject*>(o)) Destroy(g);
    else if (auto* c = dynamic_cast<Component*>(o)) Destroy(c);
  }
}

// ---------------------------------------------------------------------------
// Delayed calls and routines

void Engine::Internals::RunDueInvocations() {
  std::vector<Invocation> due;
  for (auto it = invocations.begin(); it != invocations.end();) {
    if (!it->target) {
      it = invocations.erase(it);
    } else if (time + kTimeEpsilon >= it->dueAt) {
      due.push_back(std::move(*it));
      it = invocations.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& inv : due) {
    Component* c = inv.target.get();
    if (!c) continue;
    const MethodInfo* m = c->typeInfo().FindMethod(inv.method);
    if (!m || !m->call) {
      Log::Warning("Invoke: " + c->typeInfo().name + " has no method '" + inv.method + "'");
      continue;
    }
    Engine::current().SafeCall(*c, inv.method.c_str(), [&] { m->call(*c, inv.arg); });
  }
}

bool Engine::Internals::Resume(RunningRoutine& r) {
  Component* owner = r.owner.get();
  if (!owner || !r.routine.valid() || r.routine.done()) return false;
  auto& promise = r.routine.handle.promise();
  promise.wait = {};
  Engine::current().SafeCall(*owner, r.name.empty() ? "routine" : r.name.c_str(), [&] { r.routine.handle.resume(); });
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::Error("exception in routine '" + r.name + "' of " + owner->typeInfo().name + ": " + e.what());
    }
    return false;
  }
  if (r.routine.done()) return false;
  if (promise.wait.kind == RoutineWait::Kind::Seconds) r.resumeAt = time + promise.wait.seconds;
  r.waitFrame = frameCount;
  return true;
}

void Engine::Internals::RunDueRoutines() {
  // Routines started during this pass run from the next frame on.
  size_t count = routines.size();
  auto it = routines.begin();
  for (size_t i = 0; i < count && it != routines.end(); ++i) {
    RunningRoutine& r = *it;
    bool due = false;
    if (!r.finished && r.owner) {
      const RoutineWait& w = r.routine.handle.promise().wait;
      switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame: due = frameCount > r.waitFrame; break;
        case RoutineWait::Kind::Seconds: due = time + kTimeEpsilon >= r.resumeAt; break;
        case RoutineWait::Kind::Operation: due = !w.operation || w.operation->isDone(); break;
        case RoutineWait::Kind::Predicate: due = !w.predicate || w.predicate(); break;
      }
    }
    if (due && !Resume(r)) r.finished = true;
    ++it;
  }
  routines.remove_if([](const RunningRoutine& r) { return r.finished || !r.owner; });
}

// ---------------------------------------------------------------------------
// Scenes

std::vector<Scene*> Engine::Internals::AllScenes() {
  std::vector<Scene*> out;
  out.push_back(kept.get());
  for (auto& s : scenes) out.push_back(s.get());
  return out;
}

Scene* Engine::Internals::AddScene(const std::string& name, std::vector<std::shared_ptr<GameObject>> roots,
                                   LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single)
    while (!scenes.empty()) UnloadSceneNow(*scenes.front());
  scenes.push_back(std::make_unique<Scene>(name, nextLoadOrder++));
  Scene* scene = scenes.back().get();
  for (auto& r : roots) {
    r->scene_ = scene;
    r->parent_ = nullptr;
  }
  scene->roots_ = std::move(roots);
  if (mode == LoadSceneMode::Single || !active) active = scene;
  // Awake and OnEnable for the whole batch; Starts wait for the next flush.
  auto rootsCopy = scene->roots_;
  for (auto& r : rootsCopy) ActivateSubtree(*r);
  return scene;
}

void Engine::Internals::UnloadSceneNow(Scene& scene) {
  // Objects destroyed earlier this frame are finished first: once the scene
  // is gone their parents are gone too.
  FlushDestroyQueue();
  scene.loaded_ = false;
  auto roots = scene.roots_;
  for (auto& r : roots) MarkDestroyed(*r);
  for (auto& r : roots) FinalizeDestroyed(*r);
  scene.roots_.clear();
  if (&scene == kept.get()) return;
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
  if (it == scenes.end()) return;
  std::unique_ptr<Scene> keepAlive = std::move(*it);
  scenes.erase(it);
  if (active == &scene) active = scenes.empty() ? nullptr : scenes.front().get();
}

std::shared_ptr<AsyncOperation> Engine::Internals::NewOperation(const std::string& sceneName) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = sceneName;
  return op;
}

void Engine::Internals::AdvanceSceneOps() {
  // One step per frame for the operation at the front; later ones wait, as a
  // held activation holds everything queued behind it.
  if (sceneOps.empty()) return;
  SceneOp& op = sceneOps.front();
  AsyncOperation& a = *op.op;
  auto finish = [&](bool failed) {
    a.progress_ = 1;
    a.done_ = true;
    a.failed_ = failed;
    auto callbacks = std::move(a.completed_);
    auto keep = op.op;
    sceneOps.pop_front();
    for (auto& cb : callbacks) cb();
  };
  if (!op.isLoad) {
    if (op.stage == 0) {
      op.stage = 1;
      a.progress_ = 0.5f;
      return;
    }
    Scene* s = nullptr;
    for (auto& sc : scenes)
      if (sc->name() == a.sceneName_ && sc->isLoaded()) s = sc.get();
    if (!s) {
      Log::Error("cannot unload scene '" + a.sceneName_ + "': it is not loaded");
      finish(true);
      return;
    }
    UnloadSceneNow(*s);
    finish(false);
    return;
  }
  switch (op.stage) {
    case 0:
      op.stage = 1;
      a.progress_ = 0.5f;
      return;
    case 1:
      try {
        op.built = SceneLoader::BuildScene(a.sceneName_);
      } catch (const std::exception& e) {
        Log::Error(e.what());
        finish(true);
        return;
      }
      op.stage = 2;
      a.progress_ = 0.9f;
      return;
    default:
      if (!a.allowActivation_) return;  // held at exactly 0.9
      AddScene(a.sceneName_, std::move(op.built), op.mode);
      finish(false);
      return;
  }
}

}  // namespace eng
