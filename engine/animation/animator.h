#pragma once
// Animator: plays an AnimatorController on its object. The AnimationSystem
// advances every animator that is active and enabled once per frame, after
// the delayed calls and before LateUpdate, so parameters set in Update take
// effect in the same frame and LateUpdate sees this frame's pose.
//
// Scene fields:
//   "controller"  the controller's name (content/animators/NAME.json)
//   "updateMode"  "scaled" (default: game time, stops at time scale 0) or
//                 "unscaled" (real time: menus and pause screens)
//   "speed"       playback rate of every state (default 1; below 0 counts as 0)
//   "enabled"     the component switch, as for every component
//
// One evaluation, in this order:
//   1 a pending Play enters its state at time 0, firing its events at time 0;
//   2 else a state not entered yet (after load, reset or a controller swap)
//     enters the default state the same way;
//   3 else the current state's time advances by delta * speed * state speed,
//     firing every event the playhead passes, once per passing;
//   4 the first transition whose conditions hold fires (at most one per
//     evaluation): the target state is entered at time 0;
//   5 the current state's curves are written at its clip time.
// A state entered in an evaluation shows its time-0 pose in it and starts
// advancing with the next one.
//
// Clip events call the named method on every component of the animator's
// own object that registered it (see reflect.h); a registered routine is
// started instead. Disabled components receive them too, as with
// SendMessage. An exception in a handler is logged and the remaining events
// still fire. A method nobody registered logs one warning per animator and
// method name. A handler may deactivate or destroy the object, swap the
// controller or Rebind: the events left in that evaluation are then dropped,
// never delivered for a state that is gone. A Play from a handler acts at the
// next evaluation.
//
// Reset: every OnDisable (the object deactivated or the component switched
// off) returns the animator to its controller's default state and default
// parameter values. Parameters set and Play called while inactive, or right
// after activation, are kept and act at the first evaluation. A controller
// swapped in at run time is kept across deactivation.
//
// Curves write only the channels they animate, and only when the value
// differs, so a facing or tint that code sets on a channel the clip does not
// animate survives.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace eng {

class VisualTarget;

enum class AnimatorUpdateMode { Scaled, Unscaled };

template <>
struct EnumNames<AnimatorUpdateMode> {
  static constexpr std::pair<AnimatorUpdateMode, const char*> values[] = {
      {AnimatorUpdateMode::Scaled, "scaled"},
      {AnimatorUpdateMode::Unscaled, "unscaled"},
      {AnimatorUpdateMode::Scaled, "Normal"},  // the names some tools write
      {AnimatorUpdateMode::Unscaled, "UnscaledTime"},
  };
};

class Animator : public Component {
  ENG_COMPONENT(Animator)

 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("controller", &T::controller_);
    t.field("updateMode", &T::updateMode);
    t.field("speed", &T::speed);
  }

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Scaled;
  float speed = 1;

  // --- Controller ---------------------------------------------------------
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // Swaps the controller: the animator starts over in the new controller's
  // default state with its default parameters at the next evaluation. Null
  // stops animating (nothing is written any more).
  void setController(std::shared_ptr<AnimatorController> controller);
  // The clip events of the controller's states, to this animator's object.
  void ForEachNamedCall(const NamedCallVisitor& visit) const override;
  // True when there is a controller and the animator is active and enabled,
  // i.e. the next frame evaluates it.
  bool isInitialized() const;

  // --- Parameters ---------------------------------------------------------
  // An unknown name or a parameter of another type is a warning (once per
  // animator and name) and the call does nothing. The getters return false / 0
  // then. GetBool also reads whether a trigger is set.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // --- Playback -----------------------------------------------------------
  // Enters the named state at time 0 at the next evaluation, even when it is
  // the current state; of several calls before that evaluation the last wins.
  // An unknown state is a warning.
  void Play(const std::string& state);
  // Back to the default state and default parameters at once (the default
  // state is entered at the next evaluation). Drops a pending Play.
  void Rebind();
  // The state being played; before the first evaluation, the state that will
  // be entered. "" without a controller.
  const std::string& currentStateName() const;
  bool IsInState(const std::string& state) const { return currentStateName() == state; }
  // Time in the current state in clip lengths: 0.5 is halfway through the
  // first pass, 2.5 halfway through the third. Keeps growing after a clip that
  // does not loop has ended.
  float normalizedTime() const;
  // Seconds of state time since the current state was entered.
  double stateTime() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  // Runs one evaluation with `delta` seconds of the animator's clock.
  void Evaluate(float delta);

  void EnsureBound();
  void ResetPlayback();
  // The value of a parameter of the wanted type (a trigger counts as a bool
  // for reading), or null after a warning.
  const AnimatorValue* FindValue(const std::string& name, AnimatorParameterType wanted, const char* caller,
                                 bool triggerReadsAsBool = false) const;
  AnimatorValue* MutableValue(const std::string& name, AnimatorParameterType wanted, const char* caller);
  // Enter / advance fire events; they return false when a handler stopped
  // or reset this animator, which ends the evaluation.
  bool EnterState(int state);
  bool AdvanceTime(double delta);
  bool FireEvents(const AnimationClip& clip, const std::vector<int>& eventIndices);
  void FireEvent(const ClipEvent& event);
  bool StillPlaying(unsigned epoch) const;
  bool TryTransition();
  bool ConditionHolds(const AnimatorCondition& c) const;
  void ApplyCurves();
  void ApplyCurve(const ClipCurve& curve, size_t curveIndex, float clipTime);
  GameObject* CurveTarget(const std::string& path);
  std::string ObjectLabel() const;  // the object's name for messages
  float EffectiveSpeed();

  std::shared_ptr<AnimatorController> controller_;  // as set by the scene or setController
  std::shared_ptr<AnimatorController> bound_;       // what parameters_ and current_ belong to
  std::vector<AnimatorValue> parameters_;
  int current_ = -1;      // -1: the default state is entered at the next evaluation
  int pendingPlay_ = -1;
  double time_ = 0;
  // Bumped whenever playback starts over (state entry, reset, swap), so event
  // loops can tell that the state they were firing for is gone.
  unsigned epoch_ = 0;
  // Sprite last written by each curve of the current clip: a sprite is only
  // set when its key changes, not every frame.
  std::vector<std::optional<std::string>> writtenSprites_;
  mutable WarnOnce warned_;
};

}  // namespace eng
