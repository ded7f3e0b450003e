/*
 * Registers the base activator, whose Activate does nothing until a derived class overrides it.
 */
#include "gameplay/hazards/detect_activator.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(DetectActivator);
