#include "gameplay/core/element_value.h"

ENG_REGISTER_COMPONENT(ElementValue);
