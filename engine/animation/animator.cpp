/*
 * Plays a controller's clips on a game object and works out, frame by frame, which state it is in.
 * Evaluate drives it: bind the controller, enter a state or advance its time, fire the clip events
 * passed, try the transitions, then write the curves. Game code steers this from outside through
 * parameters and Play, which leave values for the next evaluation to read. Event handlers and
 * activation hooks can re-enter the animator at several of these steps, so epoch_ is raised
 * whenever playback starts over, and a step that returns false ends the evaluation.
 */
#include "engine/animation/animator.h"

#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/visual.h"
#include "engine/core/world.h"

namespace eng {

ENG_REGISTER_COMPONENT(Animator);

namespace {

// A frame long enough to pass more events than this is a broken clip or a
// broken clock; the rest are dropped with a warning rather than stalling.
constexpr size_t kMaxEventsPerEvaluation = 1000;
// Float frame times summed up land a hair short of round exit times.
constexpr double kExitTimeSlack = 1e-6;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Trigger: return "trigger";
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
  }
  // Reached only by a value outside the enum, as the switch names each type it knows.
  return "?";
}

// The comparison is exact, so even a tiny difference is written. Callers pass a copy of the
// channel and use the result to decide whether the setter on the object needs calling at all.
bool WriteIfChanged(float& channel, float value) {
  if (channel == value) return false;
  channel = value;
  return true;
}

}  // namespace

// --- Controller ------------------------------------------------------------

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Binding at once makes parameters set right after the swap land in the new controller's values.
  // Passing the controller that is already bound resets nothing, because EnsureBound compares
  // pointers.
  EnsureBound();
}

bool Animator::isInitialized() const { return controller_ && isActiveAndEnabled(); }

// Scene loading and template copies write controller_ directly, so the
// runtime state follows it lazily instead of through setController.
void Animator::EnsureBound() {
  // Identity is what counts here: a second controller parsed from the same text is a different
  // object and does restart playback.
  if (bound_ == controller_) return;
  bound_ = controller_;
  ResetPlayback();
}

// Rebuilds parameters_ so that entry i belongs to parameter i of bound_; FindValue and
// ConditionHolds index it on that basis. Without a controller the list stays empty.
void Animator::ResetPlayback() {
  parameters_.clear();
  if (bound_)
    for (const auto& p : bound_->parameters()) parameters_.push_back(p.defaultValue);
  current_ = -1;
  pendingPlay_ = -1;
  time_ = 0;
  writtenSprites_.clear();
  // Tells a FireEvents or ApplyCurves loop further up the call stack that the state it was working
  // for has been reset.
  ++epoch_;
}

// --- Parameters --------------------------------------------------------------

std::string Animator::ObjectLabel() const { return gameObject() ? gameObject()->name() : "(detached)"; }

const AnimatorValue* Animator::FindValue(const std::string& name, AnimatorParameterType wanted, const char* caller,
                                         bool triggerReadsAsBool) const {
  // Built only on the failure paths: setters run every frame in game code.
  auto where = [&] { return "Animator on '" + ObjectLabel() + "': " + caller + "('" + name + "')"; };
  // Looks in controller_ rather than bound_, so a const getter gives the right answer before the
  // lazy binding has happened.
  if (!controller_) {
    warned_("no-controller", where() + " without a controller");
    return nullptr;
  }
  int index = controller_->FindParameter(name);
  // The warning keys carry a prefix and the name, so an unknown parameter and a wrongly typed one
  // are tracked apart, and one bad name does not silence another.
  if (index < 0) {
    warned_("unknown:" + name, where() + ": controller '" + controller_->name() + "' has no such parameter");
    return nullptr;
  }
  AnimatorParameterType actual = controller_->parameters()[index].type;
  // Only a read as bool may accept a trigger. There is no conversion between int and float:
  // GetFloat on an int parameter warns and yields 0.
  bool matches = actual == wanted ||
                 (triggerReadsAsBool && wanted == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger);
  if (!matches) {
    warned_("type:" + name, where() + ": the parameter is a " + TypeName(actual));
    return nullptr;
  }
  // Not bound yet (just loaded or swapped): the values are still the defaults.
  if (bound_ != controller_) return &controller_->parameters()[index].defaultValue;
  return &parameters_[index];
}

AnimatorValue* Animator::MutableValue(const std::string& name, AnimatorParameterType wanted, const char* caller) {
  // Must come before the lookup. Once bound_ equals controller_, FindValue can only return an
  // element of this animator's own parameters_, so the const_cast never opens the defaults in the
  // controller, which other animators may share, to writing.
  EnsureBound();
  return const_cast<AnimatorValue*>(FindValue(name, wanted, caller));
}

void Animator::SetTrigger(const std::string& name) {
  // The flag stays set until a transition that names the trigger fires, ResetTrigger is called or
  // playback is reset, so a trigger set early waits for its transition.
  if (auto* v = MutableValue(name, AnimatorParameterType::Trigger, "SetTrigger")) v->flag = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (auto* v = MutableValue(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->flag = false;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (auto* v = MutableValue(name, AnimatorParameterType::Bool, "SetBool")) v->flag = value;
}

bool Animator::GetBool(const std::string& name) const {
  const auto* v = FindValue(name, AnimatorParameterType::Bool, "GetBool", true);
  return v && v->flag;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (auto* v = MutableValue(name, AnimatorParameterType::Int, "SetInteger")) v->integer = value;
}

int Animator::GetInteger(const std::string& name) const {
  const auto* v = FindValue(name, AnimatorParameterType::Int, "GetInteger");
  return v ? v->integer : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  // A NaN would fail equals, greater and less yet satisfy notEquals, whatever the threshold, so
  // the previous value is kept instead.
  if (!std::isfinite(value)) {
    warned_("nan:" + name, "Animator on '" + ObjectLabel() + "': SetFloat('" + name +
                               "') with a value that is not finite is ignored");
    return;
  }
  if (auto* v = MutableValue(name, AnimatorParameterType::Float, "SetFloat")) v->number = value;
}

float Animator::GetFloat(const std::string& name) const {
  const auto* v = FindValue(name, AnimatorParameterType::Float, "GetFloat");
  return v ? v->number : 0.0f;
}

bool Animator::HasParameter(const std::string& name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// --- Playback queries and requests --------------------------------------------

void Animator::Play(const std::string& state) {
  // Binding first matters: a reset done later by EnsureBound would wipe pendingPlay_, and the
  // index below is valid only for the controller it was looked up in.
  EnsureBound();
  if (!bound_) {
    warned_("no-controller", "Animator on '" + ObjectLabel() + "': Play('" + state + "') without a controller");
    return;
  }
  int index = bound_->FindState(state);
  if (index < 0) {
    warned_("state:" + state, "Animator on '" + ObjectLabel() + "': Play('" + state + "'): controller '" +
                                  bound_->name() + "' has no such state");
    return;
  }
  pendingPlay_ = index;
}

void Animator::Rebind() {
  EnsureBound();
  // Runs even when EnsureBound has just reset, since with an unchanged controller EnsureBound does
  // nothing.
  ResetPlayback();
}

const std::string& Animator::currentStateName() const {
  // Static because the method returns a reference, which has to outlive the call.
  static const std::string none;
  if (!controller_) return none;
  // current_ is an index into bound_, so it is used only while bound_ is still the controller in
  // place; otherwise the default state stands in.
  int state = (bound_ == controller_ && current_ >= 0) ? current_ : controller_->defaultState();
  return controller_->states()[state].name;
}

float Animator::normalizedTime() const {
  if (!bound_ || bound_ != controller_ || current_ < 0) return 0;
  // The time is not wrapped at the end of a loop: 3 seconds into a 2 second clip gives 1.5.
  return static_cast<float>(time_ / bound_->states()[current_].clip->length());
}

void Animator::OnEnable() {
  if (Engine::exists()) Engine::current().GetSystem<AnimationSystem>().Add(this);
}

void Animator::OnDisable() {
  // Both the engine and the system may be gone by the time an object is disabled during shutdown,
  // so each is checked before use.
  if (Engine::exists())
    if (auto* system = Engine::current().FindSystem<AnimationSystem>()) system->Remove(this);
  EnsureBound();
  ResetPlayback();
}

// --- Evaluation -----------------------------------------------------------------

float Animator::EffectiveSpeed() {
  // At a speed of 0 the state's time stands still, but transitions are still tested and curves
  // still written.
  if (std::isfinite(speed) && speed >= 0) return speed;
  warned_("speed", "Animator on '" + ObjectLabel() + "': speed " + std::to_string(speed) +
                       " is not a usable rate; playing at 0");
  return 0;
}

void Animator::Evaluate(float delta) {
  EnsureBound();
  // A handler may swap the controller mid-evaluation; the clips being played
  // must outlive that.
  std::shared_ptr<AnimatorController> keep = bound_;
  if (!keep) return;
  if (!std::isfinite(delta) || delta < 0) {
    warned_("delta", "Animator on '" + ObjectLabel() + "': frame time " + std::to_string(delta) +
                         " ignored");
    // A bad frame time counts as no time at all; the evaluation goes on, so a pending Play is
    // still carried out.
    delta = 0;
  }
  // A pending Play wins over entering the default state, so a state played
  // right after activation is not preceded by the default's entry events.
  int enter = pendingPlay_ >= 0 ? pendingPlay_ : current_ < 0 ? keep->defaultState() : -1;
  // Cleared before any event fires, so that a Play called by an entry handler is stored for the
  // next evaluation and not erased here.
  pendingPlay_ = -1;
  if (enter >= 0) {
    if (!EnterState(enter)) return;
  } else {
    double stateSpeed = keep->states()[current_].speed;
    // The rates multiply: a delta of 0.02 at animator speed 2 and state speed 0.5 moves the state
    // by 0.02 seconds.
    if (!AdvanceTime(static_cast<double>(delta) * EffectiveSpeed() * stateSpeed)) return;
  }
  // Also tested right after a state was entered above, so a state can be left in the evaluation
  // that entered it. After a transition current_ is the new state, and ApplyCurves writes that
  // one's pose.
  if (!TryTransition()) return;
  ApplyCurves();
}

// The epoch catches what the other two tests miss: a handler that disables and re-enables the
// object leaves it active, yet playback was reset in between.
bool Animator::StillPlaying(unsigned epoch) const { return !destroyed() && isActiveAndEnabled() && epoch_ == epoch; }

// State, time and epoch are set before the events fire, so handlers that query the animator see
// the new state. FireEvents reads the epoch after the increment and is not stopped by it.
bool Animator::EnterState(int state) {
  current_ = state;
  time_ = 0;
  ++epoch_;
  // Copying the pointer keeps the clip alive if a handler swaps the controller.
  std::shared_ptr<const AnimationClip> clip = bound_->states()[state].clip;
  // One empty slot per curve makes each sprite curve write once after entry, even when the
  // previous state had set the same sprite.
  writtenSprites_.assign(clip->curves().size(), std::nullopt);
  return FireEvents(*clip, clip->EventsAtEntry());
}

bool Animator::AdvanceTime(double delta) {
  // Written as a negation so that NaN is turned away along with zero.
  if (!(delta > 0)) return true;
  std::shared_ptr<const AnimationClip> clip = bound_->states()[current_].clip;
  double from = time_;
  // Moved before the events fire, so a handler reading stateTime sees the time at the end of this
  // step and not the time of its event.
  time_ += delta;
  // The full list of hits is fixed before the first handler runs; handlers cannot change which
  // events this step has passed.
  std::vector<ClipEventHit> hits;
  if (!clip->CollectEvents(from, time_, hits, kMaxEventsPerEvaluation))
    warned_("too-many-events", "Animator on '" + ObjectLabel() + "': more than " +
                                   std::to_string(kMaxEventsPerEvaluation) + " clip events in one frame of clip '" +
                                   clip->name() + "'; the rest were dropped");
  std::vector<int> indices;
  indices.reserve(hits.size());
  for (const auto& h : hits) indices.push_back(h.eventIndex);
  return FireEvents(*clip, indices);
}

bool Animator::FireEvents(const AnimationClip& clip, const std::vector<int>& eventIndices) {
  // Remembered once for the batch. A plain Play in a handler does not raise the epoch, so the
  // remaining events still fire; a Rebind or swap does, and they are dropped.
  const unsigned epoch = epoch_;
  for (int index : eventIndices) {
    FireEvent(clip.events()[index]);
    if (!StillPlaying(epoch)) return false;
  }
  return true;
}

// Goes through controller_, so it works on an animator that was never bound or enabled. A clip
// used by two states has its events visited twice.
void Animator::ForEachNamedCall(const NamedCallVisitor& visit) const {
  if (!controller_) return;
  for (const AnimatorState& state : controller_->states())
    for (const ClipEvent& event : state.clip->events()) visit(gameObject(), event.method);
}

void Animator::FireEvent(const ClipEvent& event) {
  GameObject* object = gameObject();
  CallArg arg;
  switch (event.arg.kind) {
    case ClipEventArg::Kind::None: break;
    case ClipEventArg::Kind::Int: arg = event.arg.intValue; break;
    case ClipEventArg::Kind::Float: arg = event.arg.floatValue; break;
    case ClipEventArg::Kind::String: arg = event.arg.text; break;
    case ClipEventArg::Kind::Object: {
      GameObject* target = nullptr;
      // The text names a template, or "." for the animator's own object, or a path searched from
      // its transform.
      if (event.arg.objectIsTemplate) target = GetTemplate(event.arg.text);
      else if (event.arg.text == ".") target = object;
      else target = object->transform().Find(event.arg.text);
      if (!target)
        warned_("arg:" + event.arg.text, "Animator on '" + object->name() + "': clip event '" + event.method +
                                             "' argument '" + event.arg.text + "' finds no object; passing null");
      // A target that was not found still reaches the handler, as a null reference, so handlers
      // taking an object have to allow for null.
      arg = Ref<GameObject>(target);
      break;
    }
  }
  // Receivers are gathered first: a handler may add or remove components.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object->components())
    if (!c->destroyed() && c->typeInfo().FindMethod(event.method)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    warned_("receiver:" + event.method,
            "clip event '" + event.method + "' on object '" + object->name() + "' has no receiver");
    return;
  }
  for (const auto& r : receivers) {
    // An earlier handler in this loop may have removed this component, so the reference is
    // resolved again for each call.
    Component* c = r.get();
    if (!c) continue;
    const MethodInfo* m = c->typeInfo().FindMethod(event.method);
    // A plain call takes precedence when a method has both forms.
    if (m && m->call) {
      c->CallMethod(event.method, arg);  // runs through Engine::SafeCall
    } else if (m && m->routine) {
      // A routine event starts the routine; routines take no argument.
      Engine::current().SafeCall(*c, event.method.c_str(), [&] { c->StartCoroutine(event.method); });
    }
  }
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const AnimatorValue& v = parameters_[c.parameter];
  AnimatorParameterType type = bound_->parameters()[c.parameter].type;
  using M = AnimatorCondition::Mode;
  switch (type) {
    // The mode is ignored for a trigger: it can only be set or not.
    case AnimatorParameterType::Trigger: return v.flag;
    case AnimatorParameterType::Bool:
      if (c.mode == M::IsSet) return v.flag;
      return c.mode == M::Equals ? v.flag == c.threshold.flag : v.flag != c.threshold.flag;
    case AnimatorParameterType::Int:
      switch (c.mode) {
        case M::Equals: return v.integer == c.threshold.integer;
        case M::NotEquals: return v.integer != c.threshold.integer;
        case M::Greater: return v.integer > c.threshold.integer;
        case M::Less: return v.integer < c.threshold.integer;
        // An int or float has no set state, so such a condition never holds; ReadCondition rejects
        // one without a comparison.
        case M::IsSet: return false;
      }
      break;
    case AnimatorParameterType::Float:
      switch (c.mode) {
        case M::Equals: return v.number == c.threshold.number;
        case M::NotEquals: return v.number != c.threshold.number;
        case M::Greater: return v.number > c.threshold.number;
        case M::Less: return v.number < c.threshold.number;
        case M::IsSet: return false;
      }
      break;
  }
  return false;
}

// The order of the list is the priority, as the first match ends the search. Returns true when
// nothing fired, otherwise the result of entering the target.
bool Animator::TryTransition() {
  for (const AnimatorTransition& t : bound_->transitions()) {
    if (t.from == AnimatorController::kAnyState) {
      // Without this, a "*" transition on a bool that stays true would re-enter its target at
      // every evaluation and hold it at time 0.
      if (t.to == current_ && !t.toSelf) continue;
    } else if (t.from != current_) {
      continue;
    }
    // With an exitTime of 1, a normalized time of 0.9999995 passes and 0.99 does not. As the time
    // keeps growing over loops, an exitTime of 0.5 is also met at 2.5.
    if (t.hasExitTime && normalizedTime() + kExitTimeSlack < t.exitTime) continue;
    // With an empty condition list this stays true, leaving the exit time to decide alone.
    bool holds = true;
    for (const auto& c : t.conditions) holds = holds && ConditionHolds(c);
    if (!holds) continue;
    // Done only once all conditions hold, so a transition that fails on another condition does not
    // use up the trigger. Clearing before EnterState keeps a trigger that an entry handler sets
    // again.
    for (const auto& c : t.conditions)
      if (bound_->parameters()[c.parameter].type == AnimatorParameterType::Trigger) parameters_[c.parameter].flag = false;
    return EnterState(t.to);
  }
  return true;
}

GameObject* Animator::CurveTarget(const std::string& path) {
  if (path.empty() || path == ".") return gameObject();
  GameObject* target = transform().Find(path);
  if (!target)
    warned_("path:" + path, "Animator on '" + ObjectLabel() + "': clip curve path '" + path +
                                "' finds no child; the curve is skipped");
  return target;
}

void Animator::ApplyCurves() {
  std::shared_ptr<const AnimationClip> clip = bound_->states()[current_].clip;
  // time_ runs on without limit; SampleTime turns it into a time within the clip, and all curves
  // of this pass share it.
  float clipTime = clip->SampleTime(time_);
  const unsigned epoch = epoch_;
  for (size_t i = 0; i < clip->curves().size(); ++i) {
    ApplyCurve(clip->curves()[i], i, clipTime);
    // Switching a child on or off runs its hooks, which may stop this animator.
    if (!StillPlaying(epoch)) return;
  }
}

void Animator::ApplyCurve(const ClipCurve& curve, size_t curveIndex, float clipTime) {
  // Looked up anew for each curve and frame, so children that are renamed, moved or added are
  // picked up.
  GameObject* target = CurveTarget(curve.path);
  if (!target || target->destroyed()) return;
  Transform& tr = target->transform();
  using P = ClipProperty;
  switch (curve.property) {
    case P::PositionX:
    case P::PositionY:
    case P::PositionZ: {
      // The whole vector is read and one component changed, so the axes without a curve keep what
      // code or another curve gave them.
      Vec3 p = tr.localPosition();
      float& channel = curve.property == P::PositionX ? p.x : curve.property == P::PositionY ? p.y : p.z;
      if (WriteIfChanged(channel, curve.SampleValue(clipTime))) tr.setLocalPosition(p);
      return;
    }
    case P::ScaleX:
    case P::ScaleY:
    case P::ScaleZ: {
      Vec3 s = tr.localScale();
      float& channel = curve.property == P::ScaleX ? s.x : curve.property == P::ScaleY ? s.y : s.z;
      if (WriteIfChanged(channel, curve.SampleValue(clipTime))) tr.setLocalScale(s);
      return;
    }
    case P::Rotation: {
      float r = tr.localRotation();
      if (WriteIfChanged(r, curve.SampleValue(clipTime))) tr.setLocalRotation(r);
      return;
    }
    case P::ColorR:
    case P::ColorG:
    case P::ColorB:
    case P::ColorA: {
      auto* visual = target->GetComponent<VisualTarget>();
      // An object without a visual skips its colour curves without a warning.
      if (!visual) return;
      Color c = visual->visualColor();
      float& channel = curve.property == P::ColorR   ? c.r
                       : curve.property == P::ColorG ? c.g
                       : curve.property == P::ColorB ? c.b
                                                     : c.a;
      if (WriteIfChanged(channel, curve.SampleValue(clipTime))) visual->setVisualColor(c);
      return;
    }
    case P::Active: {
      // The curve is a number read as a switch: 0.5 and above is on, 0.49 is off. Comparing with
      // activeSelf keeps SetActive from being called each frame.
      bool on = curve.SampleValue(clipTime) >= 0.5f;
      if (target->activeSelf() != on) target->SetActive(on);
      return;
    }
    case P::Sprite: {
      auto* visual = target->GetComponent<VisualTarget>();
      // The size check covers a reset, which empties writtenSprites_.
      if (!visual || curveIndex >= writtenSprites_.size()) return;
      const std::string& id = curve.SampleSprite(clipTime);
      auto& written = writtenSprites_[curveIndex];
      // Compared with what this curve wrote last, not with what the visual shows, so a sprite set
      // by code stays until the curve reaches a different key.
      if (written && *written == id) return;
      visual->setVisualSprite(id);
      written = id;
      return;
    }
  }
}

}  // namespace eng
