#pragma once
// AnimatorController: the shared, read-only state machine an Animator plays.
// Loaded by name from content/animators/NAME.json, so a scene field of type
// std::shared_ptr<AnimatorController> is written as the controller's name:
//   {"type": "Animator", "controller": "cat", "updateMode": "unscaled", "speed": 1}
//
// ---------------------------------------------------------------------------
// File format (every key not marked required may be left out; an unknown key
// is an error, so a misspelling never goes unnoticed):
//
// {
//   "parameters": [                                   // the values game code sets
//     {"name": "jump",     "type": "trigger"},        // set until a transition uses it
//     {"name": "grounded", "type": "bool",  "default": true},
//     {"name": "lives",    "type": "int",   "default": 3},
//     {"name": "speed",    "type": "float", "default": 0}
//   ],
//   "clips": {                                        // clips shared by several states
//     "walk": CLIP
//   },
//   "states": [                                       // required, at least one
//     {"name": "Idle", "clip": "idle"},               // a clip of "clips" by name
//     {"name": "Walk", "clip": "walk", "speed": 1.5}, // playback rate (>= 0, default 1)
//     {"name": "Hurt", "clip": CLIP},                 // or a clip written in place
//     {"name": "Hidden"}                              // no clip: a silent looping second
//   ],
//   "defaultState": "Idle",                           // default: the first state
//   "transitions": [                                  // tried in this order
//     {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "greater": 0.1}]},
//     {"from": "*", "to": "Hurt", "conditions": [{"parameter": "hurt"}]},
//     {"from": "Hurt", "to": "Idle", "exitTime": 1}
//   ]
// }
//
// CLIP:
// {
//   "length": 0.5,          // seconds, > 0; default: the time of the last key or event
//   "loop": true,           // default false: the clip holds its last pose
//   "events": [             // methods called on the animator's object
//     {"time": 0.25, "method": "Footstep"},
//     {"time": 0.5, "method": "Say", "string": "meow"}   // at most one of:
//        // "int": 3 | "float": 0.5 | "string": "text"
//        // | "object": "child/path" (from the animator's object, "." = itself)
//        // | "object": {"template": "name"}
//   ],
//   "curves": [
//     {"property": "position.y", "keys": [[0, 0], [0.25, 0.1], [0.5, 0]]},
//     {"property": "scale", "keys": [[0, [1, 1]], [0.5, [1.2, 0.8]]]},
//     {"property": "color.a", "interpolation": "step", "keys": [[0, 1], [0.1, 0]]},
//     {"property": "sprite", "keys": [[0, "cat_walk_0"], [0.25, "cat_walk_1"]]},
//     {"property": "active", "path": "Dust", "keys": [[0, false], [0.25, true]]}
//   ]
// }
//
// Curve keys are [time, value] in time order. Properties:
//   position.x|y|z, scale.x|y|z   local, one number per key
//   position, scale               [x, y] or [x, y, z] per key (only the given axes are written)
//   rotation                      local z rotation in degrees
//   color.r|g|b|a, alpha          one channel of the object's image or sprite colour
//   color                         [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa"
//                                 per key (alpha written only when the keys give it)
//   sprite                        a sprite id per key
//   active                        true/false per key; needs "path" (a child)
// "path" (optional) names a child of the animator's object ("a/b"); the curve
// then drives that child. Numbers interpolate linearly unless
// "interpolation" is "step"; sprite and active always step. Colours and
// sprites go to the first component of the target that is an
// eng::VisualTarget; a target without one is skipped silently.
//
// Transitions: "from" is a state name or "*" for any state; a "*" transition
// does not restart the state it would enter unless "toSelf": true.
// Conditions all have to hold:
//   {"parameter": "jump"}                        trigger set, or bool true
//   {"parameter": "grounded", "equals": false}   bool, int or float
//   {"parameter": "lives", "notEquals": 0}       bool, int or float
//   {"parameter": "speed", "greater": 0.1}       int or float
//   {"parameter": "speed", "less": 0.1}          int or float
// "exitTime" (normalized: 1 = one pass of the clip) makes the transition wait
// until the state's normalized time has reached it; from then on it fires as
// soon as its conditions hold. A transition needs conditions, an exit time,
// or both. Firing consumes the triggers its conditions name.
// ---------------------------------------------------------------------------
//
// Load caches per file: every animator that names the same controller shares
// one instance. A missing or malformed file is a logged error and a null
// result (in a scene field that makes the scene load fail, naming the asset).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace eng {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

// One parameter's value. Triggers and bools use `flag`.
struct AnimatorValue {
  bool flag = false;
  int integer = 0;
  float number = 0;
};

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  AnimatorValue defaultValue;
};

struct AnimatorCondition {
  enum class Mode { IsSet, Equals, NotEquals, Greater, Less };
  int parameter = 0;  // index into the controller's parameters
  Mode mode = Mode::IsSet;
  AnimatorValue threshold;
};

struct AnimatorTransition {
  int from = -1;  // a state index, or kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;
  bool toSelf = false;  // any-state transitions only: may restart the current state
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // never null (see AnimationClip::Empty)
  float speed = 1;
};

class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  // The controller in content/animators/NAME.json (or registered under NAME),
  // cached per file. Null with a logged error when it is missing or broken.
  static std::shared_ptr<AnimatorController> Load(const std::string& name);
  // Builds a controller from JSON text, uncached. Null with a logged error
  // (also written to *error when given) when the text is not a valid
  // controller.
  static std::shared_ptr<AnimatorController> FromJsonText(const std::string& name, const std::string& jsonText,
                                                          std::string* error = nullptr);
  // In-memory controller texts that Load prefers over files (tests, tools).
  static void RegisterText(const std::string& name, const std::string& jsonText);
  static void ClearRegisteredTexts();
  // Forgets every cached controller; animators keep the ones they hold.
  static void ClearCache();

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  // Index by name, or -1.
  int FindParameter(const std::string& name) const;
  int FindState(const std::string& name) const;

 private:
  static std::shared_ptr<AnimatorController> Parse(const std::string& name, const std::string& jsonText);
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = 0;
};

}  // namespace eng
