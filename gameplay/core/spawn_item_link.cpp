/*
 * Registers the back-link component, whose one field SpawnObject sets and reads.
 */
#include "gameplay/core/spawn_item_link.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(SpawnItemLink);
