/*
 * Rebuilds loaded binding lists so that each holds one entry per virtual button in button order.
 * Normalise runs the same repair over the keyboard, gamepad and axis lists, each with its own
 * defaults, and gathers the descriptions for the caller to report.
 */
#include "services/save/binding_lists.h"

#include "services/common/default_bindings.h"

namespace BindingLists {

namespace {

// Works from the button table, not from the stored list, which gives order, uniqueness and
// completeness in one pass. With buttons A, B, C and a stored list B, X, A, B, the result is A,
// the first B, and a default C; X is never looked up.
template <class Entry, class DefaultAt>
void NormaliseList(SaveRecords::SharedList<Entry>& list, const char* listName, DefaultAt defaultAt,
                   std::vector<std::string>& repairs) {
  if (!list) {
    list = SaveRecords::NewList<Entry>();
    for (int i = 0; i < MainConsts::VirtualBtnCount; ++i) list->push_back({MainConsts::VirtualBtnNames[i], defaultAt(i)});
    repairs.push_back(std::string(listName) + ": missing, defaults used");
    return;
  }
  std::vector<Entry> fixed;
  std::string missing;
  fixed.reserve(MainConsts::VirtualBtnCount);
  for (int i = 0; i < MainConsts::VirtualBtnCount; ++i) {
    const std::string name = MainConsts::VirtualBtnNames[i];
    const Entry* first = nullptr;
    for (const Entry& e : *list)
      if (e.virtualName == name) {
        first = &e;
        break;
      }
    if (first) {
      fixed.push_back(*first);
    } else {
      fixed.push_back({name, defaultAt(i)});
      missing += (missing.empty() ? "" : ", ") + name;
    }
  }
  // A list already in order compares equal and is left untouched, with no repair reported.
  if (fixed == *list) return;
  std::string repair = std::string(listName) + ": rebuilt in button order";
  if (!missing.empty()) repair += ", defaults for " + missing;
  repairs.push_back(repair);
  *list = std::move(fixed);
}

}  // namespace

std::vector<std::string> Normalise(SaveRecords::AllSettings& settings) {
  std::vector<std::string> repairs;
  // The gamepad list is the mark of present settings, the same test as
  // JsonParser::IsSettingsInitialized. Filling lists in without it would make absent settings look
  // initialised.
  if (!settings.gamepadConfig) return repairs;
  NormaliseList(settings.keyboardConfig, "keyboardConfig",
                [](int i) { return DefaultBindings::keyboardKeys[i]; }, repairs);
  NormaliseList(settings.gamepadConfig, "gamepadConfig",
                [](int i) { return DefaultBindings::gamepadKeys[i]; }, repairs);
  NormaliseList(settings.gamepadAxisConfig, "gamepadAxisConfig",
                [](int i) { return std::string(DefaultBindings::gamepadAxis[i]); }, repairs);
  return repairs;
}

}  // namespace BindingLists
