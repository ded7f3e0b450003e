/*
 * Defines the journal both probes write to and registers their component types.
 */
#include "core_probe.h"

#include "engine/core/type_builder.h"

namespace eng::test {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

ENG_REGISTER_COMPONENT(CoreProbe);
ENG_REGISTER_COMPONENT(EarlyProbe);

}  // namespace eng::test
