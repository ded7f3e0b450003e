/*
 * Answers whether ground lies under the hero by testing the tags of the colliders overlapping a
 * box, which is measured once, on first use.
 */
#include "gameplay/player/check_ground.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(CheckGround);

void CheckGround::Start() { EnsureMeasured(); }

void CheckGround::EnsureMeasured() {
  if (measured_) return;
  measured_ = true;
  player_sensor::HalfExtents half{offsetX, offsetY};
  // half goes in holding the scene's offsets, so whatever the measuring leaves untouched is
  // written back unchanged.
  player_sensor::MeasureAndDisableCollider(*gameObject(), "CheckGround", half);
  offsetX = half.x;
  offsetY = half.y;
}

bool CheckGround::IsGroundTag(const std::string& tag) {
  return tag.find(ObjectTags::kGroundPart) != std::string::npos || tag == ObjectTags::kBox;
}

bool CheckGround::IsGrounded() {
  EnsureMeasured();
  for (eng::Collider2D* other : player_sensor::OverlapAround(*gameObject(), {offsetX, offsetY}))
    if (IsGroundTag(other->tag())) return true;
  return false;
}
