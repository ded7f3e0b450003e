#include "ui/map/island_options.h"

ENG_REGISTER_COMPONENT(IslandOptions);
