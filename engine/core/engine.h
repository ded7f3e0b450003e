#pragma once
// Engine: owns its three parts, the scene set (scene_set.h: scenes, the kept
// set, scene operations, templates), the scheduler (scheduler.h: deferred
// Starts, delayed calls, routines, the destroy queue) and the frame clock
// (frame_clock.h: time), and the subsystems (physics, animation, input,
// rendering, audio); it runs the frame.
//
// One frame, in this order:
//   1 BeginFrame of every system (input: pump devices, compute edges)
//   2 the fixed steps due from the scaled-time accumulator, each: flush
//     Starts, FixedUpdate in execution order, then FixedStep of every system
//     (physics and its contact calls)
//   3 flush Starts, then Update in execution order
//   4 delayed calls and routines that are due
//   5 Animate of every system (animators and their clip events)
//   6 LateUpdate
//   7 the GUI pass: OnGUI per key-down event, then once with Repaint
//   8 Render of every system (what moves in fixed steps is drawn between
//     its last two steps: step_motion.h)
//   9 end of frame: the destroy queue, scene operations advance
//
// There is one current engine at a time (tests make one per case).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/gui_event.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace eng {

class Component;
class FramePassLists;
class GameObject;
enum class FrameHook : unsigned;

struct EngineConfig {
  bool headless = true;
  // Folder of scenes/, templates/ and the tables. Empty: CAT_ISLANDS_CONTENT,
  // else the source tree's content folder.
  std::string contentDir;
};

// A subsystem driven by the frame. Systems are made on first use through
// Engine::GetSystem<S>() and live as long as the engine. Lower order runs
// first within a step.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual int order() const { return 0; }
  virtual void BeginFrame() {}
  virtual void FixedStep() {}
  virtual void Animate(float scaledDelta, float unscaledDelta) {}
  virtual void CollectGuiEvents(std::vector<GuiEvent>& events) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  // After the last frame, before the scenes are torn down.
  virtual void Shutdown() {}
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The current engine; logs and aborts when none exists.
  static Engine& current();
  static bool exists();
  // The current engine, or null when none exists.
  static Engine* currentOrNull();
  // The content folder a new engine uses when its config names none:
  // CAT_ISLANDS_CONTENT, else the source tree's content folder.
  static std::string DefaultContentDir();

  const EngineConfig& config() const { return config_; }
  const std::string& contentDir() const { return contentDir_; }

  // Runs one frame whose real (unscaled) length is realDelta seconds.
  void RunFrame(float realDelta);
  // Headless helper: n frames of exactly 1/60 s.
  void RunFrames(int n);
  // Calls OnApplicationQuit everywhere, shuts the systems down and unloads
  // every scene. Also run by the destructor.
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  template <class S>
  S& GetSystem() {
    auto key = std::type_index(typeid(S));
    auto it = systems_.find(key);
    if (it == systems_.end()) {
      auto sys = std::make_unique<S>();
      S& ref = *sys;
      AddSystem(key, std::move(sys));
      return ref;
    }
    return static_cast<S&>(*it->second);
  }
  template <class S>
  S* FindSystem() const {
    auto it = systems_.find(std::type_index(typeid(S)));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Runs pending Starts now (in start order). The physics layer calls it
  // before contact calls so that no contact reaches an unstarted component.
  void FlushStarts();
  // Runs fn as component hook `hook`, catching and logging exceptions with
  // the object and hook names. Skips destroyed components.
  void SafeCall(Component& c, const char* hook, const std::function<void()>& fn);

  // The wall clock behind Time::wallClockMilliseconds: real time in a
  // window, frame time headless; tests may set their own.
  void SetWallClock(std::function<double()> millis) { wallClock_ = std::move(millis); }

  // --- the engine's parts, used inside engine/core only ------------------
  class SceneSet;     // scene_set.h: scenes, kept set, scene operations, templates
  class Scheduler;    // scheduler.h: Starts, delayed calls, routines, destroy queue
  class FrameClock;   // frame_clock.h: time, time scale, fixed steps
  struct Lifecycle;   // lifecycle.h: Awake/OnEnable/OnDisable, finishing destroyed objects
  struct ObjectCopy;  // object_copy.h: deep copies for Instantiate and template instances
  SceneSet& scenes() { return *scenes_; }
  Scheduler& scheduler() { return *scheduler_; }
  FrameClock& clock() { return *clock_; }

 private:
  // The one place that runs a component hook under a catch: logs an escaping
  // exception with the type, hook and object names and returns. Unlike
  // SafeCall it also runs on destroyed components (OnDisable and OnDestroy at
  // the end of the frame).
  static void GuardedCall(Component& c, const char* hook, const std::function<void()>& fn);
  // One per-frame pass: call on every started, active and enabled component
  // whose class overrides the hook, by execution order then find order, on
  // the list as it stood when the pass began (frame_pass_lists.h).
  void RunComponentPass(FrameHook hook, const char* name, void (*call)(Component&));
  // OnGUI once per collected GUI event, then once with Repaint.
  void RunGuiPass();
  void AddSystem(std::type_index key, std::unique_ptr<EngineSystem> sys);
  EngineConfig config_;
  std::string contentDir_;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  std::function<double()> wallClock_;
  std::map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<EngineSystem*> orderedSystems_;
  // Declared in dependency order: the scheduler reads the clock, the scene
  // set uses the scheduler.
  std::unique_ptr<FrameClock> clock_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<SceneSet> scenes_;
  std::unique_ptr<FramePassLists> passLists_;
  friend class Time;
};

}  // namespace eng
