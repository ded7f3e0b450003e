/*
 * Registers the component that carries an ability box's scene-set reward data.
 */
#include "gameplay/level/ability_box_action.h"

ENG_REGISTER_COMPONENT(AbilityBoxAction);
