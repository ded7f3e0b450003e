/*
 * Brings a brick to the front of its siblings and back by changing its place in the hierarchy.
 */
#include "gameplay/bosses/legoman_brick.h"

#include "engine/core/transform.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(LegomanBrick);

// Has to run before the first SetSibUp, or the place recorded would be the raised one.
void LegomanBrick::Start() { ownSiblingIndex = transform().GetSiblingIndex(); }

void LegomanBrick::SetSibUp() { transform().SetAsLastSibling(); }

void LegomanBrick::SetSibDefault() { transform().SetSiblingIndex(ownSiblingIndex); }
