/*
 * Registers the component that carries an amount as plain data.
 */
#include "gameplay/core/element_value.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(ElementValue);
