/*
 * Registers the island component, whose small setters live in the header.
 */
#include "ui/map/island_options.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(IslandOptions);
