#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>

#include "engine/core/frame_clock.h"
#include "engine/core/frame_pass_lists.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene_set.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_info.h"

namespace eng {

namespace {
Engine* g_current = nullptr;

// The enabled components on active objects of the kept set and the loaded
// scenes, in hierarchy pre-order, taken before the first call so that the
// calls may change the world.
std::vector<Ref<Component>> SnapshotComponents(Engine::SceneSet& scenes) {
  std::vector<Ref<Component>> out;
  // Roots sit in a scene, so below an active root an object's own flag is
  // all that decides: no walk up the ancestors for every object.
  scenes.VisitObjects([&](GameObject& o) {
    if (!o.activeSelf() || o.destroyed()) return SubtreeWalk::SkipChildren;
    for (auto& c : o.components())
      if (c->enabled() && !c->destroyed()) out.emplace_back(c.get());
    return SubtreeWalk::Continue;
  });
  return out;
}

// A window's wall clock: milliseconds of real time since the engine began.
std::function<double()> SteadyWallClock() {
  auto start = std::chrono::steady_clock::now();
  return [start] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
}

// A headless run's wall clock is its frame time (the unscaled time: 1/60 s
// per frame), so what reads it (gate scrolls, credits, clip lengths) takes
// the same frames on a fast machine and a slow one.
std::function<double()> FrameTimeClock(const Engine::FrameClock& clock) {
  return [&clock] { return clock.unscaledTime() * 1000.0; };
}

// The per-frame passes reach only started components that are still active
// and enabled when their turn comes.
bool Runnable(Component* c) { return c && c->isActiveAndEnabled() && c->hasStarted(); }
}  // namespace

std::string Engine::DefaultContentDir() {
  if (const char* env = std::getenv("CAT_ISLANDS_CONTENT"); env && *env) return env;
#ifdef CAT_CONTENT_DIR
  return CAT_CONTENT_DIR;
#else
  return "content";
#endif
}

// ---------------------------------------------------------------------------
// Construction

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      clock_(std::make_unique<FrameClock>()),
      scheduler_(std::make_unique<Scheduler>(*clock_)),
      scenes_(std::make_unique<SceneSet>(*scheduler_)),
      passLists_(std::make_unique<FramePassLists>()) {
  if (g_current) Log::Warning("a second engine replaces the current one");
  g_current = this;
  HierarchyRevision::Bump();  // a new world: nothing worked out for another engine holds
  contentDir_ = config_.contentDir.empty() ? DefaultContentDir() : config_.contentDir;
  wallClock_ = config_.headless ? FrameTimeClock(*clock_) : SteadyWallClock();
}

Engine::~Engine() {
  Quit();
  // Scenes go first so that components can still reach the systems while
  // they are torn down; then the systems.
  scheduler_->DropCallsAndRoutines();
  scenes_->Drop();
  scheduler_->DropDestroyQueue();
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

Engine* Engine::currentOrNull() { return g_current; }

void Engine::AddSystem(std::type_index key, std::unique_ptr<EngineSystem> sys) {
  EngineSystem* raw = sys.get();
  systems_.emplace(key, std::move(sys));
  orderedSystems_.push_back(raw);
  std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                   [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
}

// ---------------------------------------------------------------------------
// The frame

void Engine::RunComponentPass(FrameHook hook, const char* name, void (*call)(Component&)) {
  auto receivers = passLists_->For(hook, *scenes_);
  for (auto& ref : *receivers)
    if (Component* c = ref.get(); Runnable(c)) SafeCall(*c, name, [c, call] { call(*c); });
}

void Engine::RunGuiPass() {
  std::vector<GuiEvent> gui;
  for (auto* s : orderedSystems_) s->CollectGuiEvents(gui);
  gui.push_back({GuiEventType::Repaint, 0});
  // One snapshot for the whole pass; each call still re-checks its receiver.
  auto receivers = passLists_->For(FrameHook::OnGUI, *scenes_);
  for (const GuiEvent& e : gui)
    for (auto& ref : *receivers)
      if (Component* c = ref.get(); Runnable(c)) SafeCall(*c, "OnGUI", [c, &e] { c->OnGUI(e); });
}

void Engine::RunFrame(float realDelta) {
  FrameClock& clock = *clock_;
  clock.BeginFrame(realDelta);

  // Systems may be added while a step runs: iterate copies.
  auto systems = orderedSystems_;
  for (auto* s : systems) s->BeginFrame();

  while (clock.TakeFixedStep()) {
    clock.SetInFixedStep(true);
    FlushStarts();
    RunComponentPass(FrameHook::FixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
    systems = orderedSystems_;
    for (auto* s : systems) s->FixedStep();
    clock.SetInFixedStep(false);
  }
  clock.EndFixedSteps();

  FlushStarts();
  RunComponentPass(FrameHook::Update, "Update", [](Component& c) { c.Update(); });

  scheduler_->RunDue();

  systems = orderedSystems_;
  for (auto* s : systems)
    s->Animate(static_cast<float>(clock.deltaTime()), static_cast<float>(clock.unscaledDeltaTime()));

  RunComponentPass(FrameHook::LateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
  RunGuiPass();

  systems = orderedSystems_;
  for (auto* s : systems) s->Render();

  scheduler_->FlushDestroyQueue();
  scenes_->AdvanceOperations();
  scheduler_->FlushDestroyQueue();
  systems = orderedSystems_;
  for (auto* s : systems) s->EndFrame();
}

void Engine::RunFrames(int n) {
  for (int i = 0; i < n && !quitRequested_; ++i) RunFrame(1.0f / 60.0f);
}

void Engine::Quit() {
  if (quitDone_) return;
  quitDone_ = true;
  for (auto& ref : SnapshotComponents(*scenes_))
    if (Component* c = ref.get()) SafeCall(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  for (auto* s : orderedSystems_) s->Shutdown();
  // Unload everything so OnDisable/OnDestroy run while systems still exist.
  scenes_->UnloadAll();
  scheduler_->FlushDestroyQueue();
}

void Engine::FlushStarts() { scheduler_->FlushStarts(*scenes_); }

// ---------------------------------------------------------------------------
// Component calls

void Engine::SafeCall(Component& c, const char* hook, const std::function<void()>& fn) {
  if (c.destroyed()) return;
  GuardedCall(c, hook, fn);
}

void Engine::GuardedCall(Component& c, const char* hook, const std::function<void()>& fn) {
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

}  // namespace eng
