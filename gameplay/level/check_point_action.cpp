#include "gameplay/level/check_point_action.h"

ENG_REGISTER_COMPONENT(CheckPointAction);
