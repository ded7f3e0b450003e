/*
 * Keeps two labels in step with the bindings of one virtual button. Start finds the services,
 * fills both labels and then subscribes; from there the save and language events rerun the same
 * update methods. Each update checks its service, label and index itself, so Start can call both
 * after merely warning about what is missing.
 */
#include "services/texts/key_getter.h"

#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(KeyGetter);

namespace {
constexpr const char* kSelf = "KeyGetter";
}

void KeyGetter::Start() {
  const std::string caller = std::string(kSelf) + " on \"" + gameObject()->name() + "\"";
  modelInput = SceneLookup::ComponentOn<ModelInput>(ObjectNames::kServices, caller, "ModelInput");
  stringsManager = SceneLookup::ComponentOn<StringsManager>(ObjectNames::kServices, caller, "StringsManager");
  if (!IsIndexShown())
    eng::Log::Warning(caller + ": indexKey " + std::to_string(indexKey) + " is not a virtual button index (0.." +
                      std::to_string(ModelInput::BtnCount - 1) + "); the labels stay as they are");
  if (!KeyboardText || !GamepadText) eng::Log::Warning(caller + ": a label is missing; it shows nothing");
  UpdateKeyboardKeys();
  UpdateGamepadKeys();
  Subscribe(true);
}

void KeyGetter::OnDestroy() { Subscribe(false); }

void KeyGetter::Subscribe(bool on) {
  // Makes repeated calls harmless: a second Subscribe(true) adds no double handler, and OnDestroy
  // without an earlier Start does nothing.
  if (on == subscribed_) return;
  subscribed_ = on;
  if (ModelInput* input = modelInput.get()) {
    if (on) {
      input->OnSaveKeyboard.Subscribe(this, &KeyGetter::UpdateKeyboardKeys);
      input->OnSaveGamepad.Subscribe(this, &KeyGetter::UpdateGamepadKeys);
    } else {
      input->OnSaveKeyboard.Unsubscribe(this, &KeyGetter::UpdateKeyboardKeys);
      input->OnSaveGamepad.Unsubscribe(this, &KeyGetter::UpdateGamepadKeys);
    }
  }
  // Handled apart from the input service, so either one may be absent without losing the other's
  // events.
  if (StringsManager* texts = stringsManager.get()) {
    if (on) texts->OnChangeLang.Subscribe(this, &KeyGetter::UpdateGamepadKeys);
    else texts->OnChangeLang.Unsubscribe(this, &KeyGetter::UpdateGamepadKeys);
  }
}

// BtnCount itself is out of range. The lower bound matters too: the updates cast indexKey to
// size_t, which would turn -1 into a huge index.
bool KeyGetter::IsIndexShown() const { return indexKey >= 0 && indexKey < ModelInput::BtnCount; }

void KeyGetter::UpdateKeyboardKeys() {
  if (!modelInput || !KeyboardText || !IsIndexShown()) return;
  const std::vector<std::string> names = modelInput->GetCurrentKeyboardBtns();
  if (static_cast<size_t>(indexKey) < names.size()) KeyboardText->text = names[static_cast<size_t>(indexKey)];
}

void KeyGetter::UpdateGamepadKeys() {
  if (!modelInput || !GamepadText || !IsIndexShown()) return;
  const StringsManager* texts = stringsManager.get();
  const std::vector<std::string> bindings = modelInput->GetCurrentGamepadBtns();
  // A binding list shorter than the index leaves the label's present text alone.
  if (static_cast<size_t>(indexKey) >= bindings.size()) return;
  // Without a text service the lookup hands back the id, so the label is still filled.
  GamepadText->text = ModelInput::FixKeyName(bindings[static_cast<size_t>(indexKey)], [texts](const std::string& id) {
    return texts ? texts->GetText(id) : id;
  });
}
