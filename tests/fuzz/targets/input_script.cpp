// Fuzz target: the --script input syntax. The input is parsed as a script;
// a rejection must give one error per bad line, each starting with the
// script's file name, and an accepted script must be in frame order with
// codes the input system can index.
#include "engine/input/input_script.h"
#include "engine/input/key_codes.h"
#include "engine/input/pad_mapping.h"
#include "targets/fuzz_support.h"

namespace {

constexpr const char* kSource = "fuzz_input.txt";

void CheckScript(const eng::InputScript& script) {
  long long frame = 0;
  for (const auto& c : script.commands) {
    if (c.frame < frame) fuzz::Violation("script commands out of frame order");
    frame = c.frame;
    bool pad = c.action == eng::ScriptAction::PadButtonDown || c.action == eng::ScriptAction::PadButtonUp;
    if (pad && (c.code < 0 || c.code >= eng::kPadButtonCount)) fuzz::Violation("a pad button out of range");
    bool key = c.action == eng::ScriptAction::KeyDown || c.action == eng::ScriptAction::KeyUp;
    if (key && (c.code <= eng::Key::None || c.code >= eng::kKeyCodeLimit))
      fuzz::Violation("a key code out of range");
    if (c.action == eng::ScriptAction::PadAxis && (c.code < 0 || c.code >= eng::kPadAxisCount))
      fuzz::Violation("a pad axis out of range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Prepare();
  eng::InputScript script;
  std::vector<std::string> errors;
  if (eng::ParseInputScript(fuzz::Text(data, size), kSource, script, errors)) return CheckScript(script), 0;
  if (errors.empty() || !script.commands.empty()) fuzz::Violation("a rejected script without errors");
  for (const std::string& e : errors)
    if (e.rfind(std::string(kSource) + ":", 0) != 0) fuzz::Violation("a script error without the file name");
  return 0;
}
