/*
 * Registers ElementValue as an engine component; it defines no behaviour here.
 */
#include "gameplay/projectiles/element_value.h"

ENG_REGISTER_COMPONENT(ElementValue);
