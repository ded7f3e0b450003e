/*
 * Turns the JSON description of an animator into a checked controller and hands out shared copies
 * by name. Load finds the text, which may be registered in memory or come from a content file, and
 * passes it through FromJsonText to Parse, keeping the result in a cache for later calls. Parse
 * resolves names to indices as it goes, so it reads parameters and states before the transitions
 * that refer to them. Errors inside Parse travel as exceptions; FromJsonText turns them into a
 * logged message and a null result.
 */
#include "engine/animation/animator_controller.h"

#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/animation/json_node.h"
#include "engine/core/engine.h"
#include "engine/core/content_files.h"
#include "engine/core/log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

constexpr const char* kFolder = "animators";

// Keyed by where the text came from, so two engines with different content
// folders never share a controller by accident.
std::map<std::string, std::shared_ptr<AnimatorController>>& Cache() {
  // Built on the first call, so it is ready even when a controller is requested during static
  // initialisation.
  static std::map<std::string, std::shared_ptr<AnimatorController>> cache;
  return cache;
}

AnimatorParameterType ReadParameterType(const JsonNode& node) {
  std::string t = node.String();
  if (t == "trigger") return AnimatorParameterType::Trigger;
  if (t == "bool") return AnimatorParameterType::Bool;
  if (t == "int") return AnimatorParameterType::Int;
  if (t == "float") return AnimatorParameterType::Float;
  // No return follows, so this relies on Fail never coming back; it leaves by an exception.
  node.Fail("unknown parameter type '" + t + "' (trigger, bool, int or float)");
}

// A parameter value written in a file, checked against the parameter's type.
AnimatorValue ReadValue(const JsonNode& node, AnimatorParameterType type) {
  // Only the member that matches the type is filled in; readers must choose the member by the
  // parameter's type, as ConditionHolds does.
  AnimatorValue v;
  switch (type) {
    case AnimatorParameterType::Trigger:
    case AnimatorParameterType::Bool: v.flag = node.Boolean(); break;
    case AnimatorParameterType::Int: v.integer = node.Integer(); break;
    case AnimatorParameterType::Float: v.number = node.Number(); break;
  }
  return v;
}

// The controller's parameters must be complete by now: the condition stores an index into them,
// and their type decides which comparisons are allowed.
AnimatorCondition ReadCondition(const JsonNode& node, const AnimatorController& ctrl) {
  node.RejectUnknownKeys({"parameter", "equals", "notEquals", "greater", "less"});
  AnimatorCondition c;
  std::string paramName = node.At("parameter").String();
  c.parameter = ctrl.FindParameter(paramName);
  if (c.parameter < 0) node.At("parameter").Fail("unknown parameter '" + paramName + "'");
  AnimatorParameterType type = ctrl.parameters()[c.parameter].type;

  static const std::pair<const char*, AnimatorCondition::Mode> modes[] = {
      {"equals", AnimatorCondition::Mode::Equals},
      {"notEquals", AnimatorCondition::Mode::NotEquals},
      {"greater", AnimatorCondition::Mode::Greater},
      {"less", AnimatorCondition::Mode::Less},
  };
  // The loop counts instead of stopping at the first key, so that {"greater": 1, "less": 5} ends
  // with 2 and is refused. A range is written as two conditions, which must both hold.
  int found = 0;
  for (auto& [key, mode] : modes) {
    if (!node.Has(key)) continue;
    ++found;
    c.mode = mode;
    JsonNode value = node.At(key);
    if (type == AnimatorParameterType::Trigger) value.Fail("a trigger condition only names the trigger");
    bool ordered = mode == AnimatorCondition::Mode::Greater || mode == AnimatorCondition::Mode::Less;
    if (type == AnimatorParameterType::Bool && ordered) value.Fail("a bool can only be compared for equality");
    c.threshold = ReadValue(value, type);
  }
  if (found > 1) node.Fail("a condition makes one comparison");
  // A trigger or bool may stand without a comparison; it then keeps the mode that a new
  // AnimatorCondition starts with.
  if (found == 0 && type != AnimatorParameterType::Trigger && type != AnimatorParameterType::Bool)
    node.Fail("an int or float condition needs equals, notEquals, greater or less");
  return c;
}

}  // namespace

// The index is also the position in each bound Animator's parameters_, so the list must not be
// reordered or changed once a controller is in use. Names are compared exactly, and -1 means not
// found.
int AnimatorController::FindParameter(const std::string& n) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == n) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(const std::string& n) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == n) return static_cast<int>(i);
  return -1;
}

// Either returns a complete controller or throws; a half-filled one never gets out, because ctrl
// is local until the end.
std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& name, const std::string& jsonText) {
  Json doc = Json::parse(jsonText);  // throws nlohmann::json::parse_error
  JsonNode root(doc, "");
  // A misspelled key is reported as an error here and at the inner levels, where it would
  // otherwise be ignored unnoticed.
  root.RejectUnknownKeys({"parameters", "clips", "states", "defaultState", "transitions"});
  auto ctrl = std::make_shared<AnimatorController>();
  ctrl->name_ = name;

  if (root.Has("parameters")) {
    JsonNode list = root.At("parameters");
    for (size_t i = 0; i < list.ListSize(); ++i) {
      JsonNode p = list.Element(i);
      p.RejectUnknownKeys({"name", "type", "default"});
      AnimatorParameter param;
      param.name = p.At("name").String();
      if (param.name.empty()) p.At("name").Fail("a parameter needs a name");
      // Lookup returns the first match, so a second parameter of the same name could never be
      // reached.
      if (ctrl->FindParameter(param.name) >= 0) p.At("name").Fail("duplicate parameter '" + param.name + "'");
      param.type = ReadParameterType(p.At("type"));
      if (p.Has("default")) {
        if (param.type == AnimatorParameterType::Trigger) p.At("default").Fail("a trigger has no default");
        param.defaultValue = ReadValue(p.At("default"), param.type);
      }
      ctrl->parameters_.push_back(std::move(param));
    }
  }

  // Clips parsed once and then shared: two states that name the same clip point to one object.
  std::map<std::string, std::shared_ptr<const AnimationClip>> sharedClips;
  if (root.Has("clips")) {
    JsonNode clips = root.At("clips");
    clips.RequireObject();
    for (auto it = clips.json().begin(); it != clips.json().end(); ++it)
      sharedClips[it.key()] = AnimationClip::Parse(clips.At(it.key().c_str()), it.key());
  }

  JsonNode states = root.At("states");
  // Playback needs a state to fall back on, and Animator indexes the state list without checking
  // whether it is empty.
  if (states.ListSize() == 0) states.Fail("a controller needs at least one state");
  for (size_t i = 0; i < states.ListSize(); ++i) {
    JsonNode s = states.Element(i);
    s.RejectUnknownKeys({"name", "clip", "speed"});
    AnimatorState state;
    state.name = s.At("name").String();
    // "*" is reserved because transitions use it in "from" to mean any state.
    if (state.name.empty() || state.name == "*") s.At("name").Fail("a state needs a name other than \"*\"");
    if (ctrl->FindState(state.name) >= 0) s.At("name").Fail("duplicate state '" + state.name + "'");
    state.speed = s.NumberOr("speed", 1);
    if (state.speed < 0) s.At("speed").Fail("a state speed must not be negative");
    if (!s.Has("clip")) {
      // state.clip is never left null; Animator dereferences it without a check.
      state.clip = AnimationClip::Empty();
    } else if (JsonNode clip = s.At("clip"); clip.json().is_string()) {
      // A string refers to an entry in "clips"; anything else is parsed in place as a clip that
      // takes the state's name.
      auto it = sharedClips.find(clip.String());
      if (it == sharedClips.end()) clip.Fail("no clip '" + clip.String() + "' in \"clips\"");
      state.clip = it->second;
    } else {
      state.clip = AnimationClip::Parse(clip, state.name);
    }
    ctrl->states_.push_back(std::move(state));
  }

  if (root.Has("defaultState")) {
    std::string d = root.At("defaultState").String();
    ctrl->defaultState_ = ctrl->FindState(d);
    if (ctrl->defaultState_ < 0) root.At("defaultState").Fail("unknown state '" + d + "'");
  }

  if (root.Has("transitions")) {
    JsonNode list = root.At("transitions");
    for (size_t i = 0; i < list.ListSize(); ++i) {
      JsonNode t = list.Element(i);
      t.RejectUnknownKeys({"from", "to", "conditions", "exitTime", "toSelf"});
      AnimatorTransition tr;
      std::string from = t.At("from").String();
      // "*" has its own branch, and the check below leaves it out, so kAnyState is not mistaken
      // for a failed lookup.
      tr.from = from == "*" ? kAnyState : ctrl->FindState(from);
      if (from != "*" && tr.from < 0) t.At("from").Fail("unknown state '" + from + "'");
      std::string to = t.At("to").String();
      tr.to = ctrl->FindState(to);
      if (tr.to < 0) t.At("to").Fail("unknown state '" + to + "'");
      if (t.Has("conditions")) {
        JsonNode conds = t.At("conditions");
        // ReadCondition throws on a bad entry, so each stored condition holds a valid parameter
        // index.
        for (size_t c = 0; c < conds.ListSize(); ++c) tr.conditions.push_back(ReadCondition(conds.Element(c), *ctrl));
      }
      // Kept apart from the value because 0 is a real exit time: with "exitTime": 0 and no
      // conditions the state is left in the same evaluation that enters it.
      tr.hasExitTime = t.Has("exitTime");
      tr.exitTime = t.NumberOr("exitTime", 0);
      if (tr.exitTime < 0) t.At("exitTime").Fail("exitTime must not be negative");
      tr.toSelf = t.BooleanOr("toSelf", false);
      // Tests for the key and not its value, so even "toSelf": false is refused on a transition
      // from a named state.
      if (t.Has("toSelf") && tr.from != kAnyState) t.At("toSelf").Fail("toSelf only applies to \"*\" transitions");
      // Without either the transition would fire on every update.
      if (tr.conditions.empty() && !tr.hasExitTime) t.Fail("a transition needs conditions or an exitTime");
      ctrl->transitions_.push_back(std::move(tr));
    }
  }
  return ctrl;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJsonText(const std::string& name,
                                                                     const std::string& jsonText,
                                                                     std::string* error) {
  // Filled by whichever handler catches the failure; success returns from inside the try. Other
  // kinds of exception pass through to the caller.
  std::string problem;
  try {
    return Parse(name, jsonText);
  } catch (const AnimationFormatError& e) {
    problem = e.what();
  } catch (const Json::exception& e) {
    problem = std::string("not valid JSON: ") + e.what();
  }
  std::string message = "animator controller '" + name + "': " + problem;
  Log::Error(message);
  if (error) *error = message;
  return nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& name) {
  const bool registered = ContentFiles::IsRegistered(kFolder, name);
  // Registered text and the file of the same name get separate entries, so registering a text
  // hides the file's controller without discarding it. For a file the key is its path, which also
  // serves the error message below.
  const std::string key = registered ? "registered:" + name : ContentFiles::PathOf(kFolder, name);
  // A hit returns the same object to each caller and does not read the source again, so an edited
  // file shows up only after ClearCache.
  if (auto it = Cache().find(key); it != Cache().end()) return it->second;
  std::string text;
  switch (ContentFiles::Read(kFolder, name, text)) {
    case ContentFiles::ReadResult::Ok: break;
    case ContentFiles::ReadResult::BadName:
      Log::Error("animator controller '" + name + "': not a valid asset name");
      return nullptr;
    default:
      Log::Error("animator controller '" + name + "': cannot read " + key);
      return nullptr;
  }
  auto ctrl = FromJsonText(name, text);
  if (ctrl) Cache()[key] = ctrl;  // failures are not cached: a fixed file loads next time
  return ctrl;
}

void AnimatorController::RegisterText(const std::string& name, const std::string& jsonText) {
  ContentFiles::Register(kFolder, name, jsonText);
  // Without this, Load would keep returning the controller parsed from the previous text.
  // Animators already using that one hold their own pointer and go on with it.
  Cache().erase("registered:" + name);
}

void AnimatorController::ClearRegisteredTexts() {
  for (auto it = Cache().begin(); it != Cache().end();) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. erase
    // returns the next iterator, so the loop advances only when nothing was erased.
    if (it->first.rfind("registered:", 0) == 0) it = Cache().erase(it);
    else ++it;
  }
  ContentFiles::ClearRegistered(kFolder);
}

// Controllers in use live on through their shared pointers. A later Load creates a new object, and
// giving that to an animator restarts it, even if the text is the same.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace eng
