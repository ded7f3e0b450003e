#include "gameplay/core/ability_box_action.h"

ENG_REGISTER_COMPONENT(AbilityBoxAction);
