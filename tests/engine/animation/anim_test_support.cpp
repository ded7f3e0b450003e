/*
 * Holds the call log shared by all recorders, which AnimatorTest clears before each test, and
 * registers the two test components.
 */
#include "anim_test_support.h"

#include "engine/core/type_builder.h"

namespace eng::test {

std::vector<std::string>& AnimEventRecorder::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

ENG_REGISTER_COMPONENT(AnimEventRecorder);
ENG_REGISTER_COMPONENT(AnimTestVisual);

}  // namespace eng::test
