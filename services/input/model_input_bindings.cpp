// ModelInput's binding texts and binding changes: what the rebinding dialog
// and the key labels use.
#include "engine/core/log.h"
#include "engine/input/key_codes.h"
#include "services/input/axis_binding.h"
#include "services/input/model_input.h"

namespace {
constexpr const char* kLogPrefix = "[Model Input]: ";

// Decides whether a binding text is treated as an axis or as a key name; whether the axis exists
// is left to AxisBinding::Parse.
bool HasAxisSign(const std::string& text) { return text.find_first_of("+-") != std::string::npos; }

// The search resumes behind the inserted text, so a replacement containing the searched word
// cannot loop: "a" to "aa" in "ab" gives "aab" and stops.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void WarnSkipped(const char* operation, const std::string& virtualName, const std::string& text,
                 const char* why) {
  eng::Log::Warning(std::string(kLogPrefix) + operation + ": \"" + virtualName + "\" -> \"" + text + "\" skipped, " +
                    why);
}
}  // namespace

std::vector<std::string> ModelInput::GetCurrentKeyboardBtns() const {
  std::vector<std::string> names;
  for (const auto& [virtualName, key] : curKeyboardSettings) names.push_back(eng::KeyName(key));
  return names;
}

std::vector<std::string> ModelInput::GetCurrentGamepadBtns() const {
  std::vector<std::string> texts;
  for (const auto& [virtualName, key] : curGamepadSettings) texts.push_back(eng::KeyName(key));
  size_t counter = 0;
  // Pairs the two maps by position, not by name, so both must hold the buttons in the same order.
  // The counter advances for unbound axes too; otherwise a later axis text would land on an
  // earlier button.
  for (const auto& [virtualName, axis] : curGamepadAxisSettings) {
    if (!axis.empty() && counter < texts.size()) texts[counter] = axis;
    ++counter;
  }
  return texts;
}

// With the words "Pad" and "Axis", "JoystickButton2" is shown as "Pad 2" and "1-" as "Axis 1-".
std::string ModelInput::FixKeyName(const std::string& text, const TextLookup& getText) {
  std::string shown = text;
  if (shown.find(MainConsts::Consts::GamepadCodeName) != std::string::npos)
    ReplaceAll(shown, MainConsts::Consts::GamepadCodeName, getText(MainConsts::Consts::GamepadInScreenKey) + " ");
  if (!HasAxisSign(text)) return shown;
  return getText(MainConsts::Consts::GamepadInScreenAxis) + " " + shown;
}

bool ModelInput::ApplyKeyboardChange(const std::string& virtualName, const std::string& keyName) {
  std::int32_t* bound = curKeyboardSettings.Find(virtualName);
  if (!bound) {
    WarnSkipped("ChangeCurrentKeyboard", virtualName, keyName, "not a virtual button");
    return false;
  }
  // Parsed into a local, so a name that fails leaves the old binding in place.
  int key = eng::Key::None;
  if (!eng::ParseKey(keyName, key)) {
    WarnSkipped("ChangeCurrentKeyboard", virtualName, keyName, "not a key name");
    return false;
  }
  *bound = key;
  return true;
}

bool ModelInput::ApplyGamepadChange(const std::string& virtualName, const std::string& text) {
  std::int32_t* pad = curGamepadSettings.Find(virtualName);
  std::string* axis = curGamepadAxisSettings.Find(virtualName);
  // Both entries must exist before either is written, because each successful change touches the
  // two together.
  if (!pad || !axis) {
    WarnSkipped("ChangeCurrentGamepad", virtualName, text, "not a virtual button");
    return false;
  }
  if (HasAxisSign(text)) {
    // "9+" carries a sign but names no defined axis, so it is refused here and the button keeps
    // its previous pad and axis bindings.
    if (!AxisBinding::Parse(text)) {
      WarnSkipped("ChangeCurrentGamepad", virtualName, text, "not an axis");
      return false;
    }
    *axis = text;
    *pad = eng::Key::None;
    return true;
  }
  int key = eng::Key::None;
  if (!eng::ParseKey(text, key)) {
    WarnSkipped("ChangeCurrentGamepad", virtualName, text, "not a key name");
    return false;
  }
  *pad = key;
  // An empty text parses to no binding. If the old axis was latched, the next GetKeyUp that
  // reaches the axis check reports the release and frees the latch.
  axis->clear();
  return true;
}

void ModelInput::ChangeCurrentKeyboard(const ChangeMap& changes) {
  for (const auto& [virtualName, keyName] : changes) ApplyKeyboardChange(virtualName, keyName);
  // Saved before the event is raised, so listeners run after the store has been handed the new
  // bindings. Skipped entries do not hold back the save.
  SaveCurrentSettings();
  OnSaveKeyboard.Raise();
}

void ModelInput::ChangeCurrentGamepad(const ChangeMap& changes) {
  for (const auto& [virtualName, text] : changes) ApplyGamepadChange(virtualName, text);
  SaveCurrentSettings();
  OnSaveGamepad.Raise();
}

void ModelInput::SetDefaultKeyboard() {
  for (const auto& [virtualName, key] : defaultKeyboardSettings) curKeyboardSettings.Set(virtualName, key);
  SaveCurrentSettings();
  OnSaveKeyboard.Raise();
}

void ModelInput::SetDefaultGamepad() {
  for (const auto& [virtualName, key] : defaultGamepadSettings) curGamepadSettings.Set(virtualName, key);
  // Pad buttons and axes are both restored before the single save, since a default pad button
  // beside a player's axis would leave two bindings on one button.
  for (const auto& [virtualName, axis] : defaultGamepadAxisSettings) curGamepadAxisSettings.Set(virtualName, axis);
  SaveCurrentSettings();
  OnSaveGamepad.Raise();
}

void ModelInput::SaveCurrentSettings() {
  // Reached when Init was given no store. The changed maps still apply for this run, and the
  // callers still raise their events.
  if (!jsonParser) {
    eng::Log::Warning(std::string(kLogPrefix) + "SaveCurrentSettings without a store; the bindings are not saved");
    return;
  }
  jsonParser->SaveInputSettings(curKeyboardSettings, curGamepadSettings, curGamepadAxisSettings);
}
