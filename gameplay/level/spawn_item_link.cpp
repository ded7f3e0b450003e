/*
 * Registers the SpawnItemLink component with the engine and defines nothing else.
 */
#include "gameplay/level/spawn_item_link.h"

ENG_REGISTER_COMPONENT(SpawnItemLink);
