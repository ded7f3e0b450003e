// Fuzz target: an animator controller file. The input is read as a
// controller; a rejection must be named by an error with the controller's
// name, and an accepted controller must only hold indices the animator can
// follow (states, parameters, the default state) and a clip for every state.
#include "engine/animation/animator_controller.h"
#include "targets/fuzz_support.h"

namespace {

bool InRange(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

void CheckIndices(const eng::AnimatorController& c) {
  const std::size_t states = c.states().size();
  if (!InRange(c.defaultState(), states)) fuzz::Violation("the default state is out of range");
  for (const auto& s : c.states())
    if (!s.clip) fuzz::Violation("a state without a clip");
  for (const auto& t : c.transitions()) {
    if (t.from != eng::AnimatorController::kAnyState && !InRange(t.from, states))
      fuzz::Violation("a transition from a state out of range");
    if (!InRange(t.to, states)) fuzz::Violation("a transition to a state out of range");
    for (const auto& cond : t.conditions)
      if (!InRange(cond.parameter, c.parameters().size())) fuzz::Violation("a condition on no parameter");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Prepare();
  eng::LogCapture log;
  std::string error;
  auto controller = eng::AnimatorController::FromJsonText("fuzz_input", fuzz::Text(data, size), &error);
  if (controller) return CheckIndices(*controller), 0;
  if (error.find("animator controller 'fuzz_input'") == std::string::npos || !fuzz::HasError(log, error))
    fuzz::Violation("a rejected controller is not named in an error", &log);
  return 0;
}
