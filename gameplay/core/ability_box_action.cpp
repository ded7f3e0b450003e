/*
 * Registers the ability box component, which holds data and has no behaviour.
 */
#include "gameplay/core/ability_box_action.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(AbilityBoxAction);
