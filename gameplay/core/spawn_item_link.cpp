#include "gameplay/core/spawn_item_link.h"

ENG_REGISTER_COMPONENT(SpawnItemLink);
