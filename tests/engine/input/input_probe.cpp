/*
 * Registers both probe component types with the engine for these tests.
 */
#include "input_probe.h"

#include "engine/core/type_builder.h"

namespace eng::test {
ENG_REGISTER_COMPONENT(InputProbe);
ENG_REGISTER_COMPONENT(LateInputProbe);
}  // namespace eng::test
