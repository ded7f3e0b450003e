/*
 * Turns a box collider into plain half-extents and queries the physics world with such a box. The
 * caller keeps the measured values and passes them in for each query.
 */
#include "gameplay/player/sensor_box.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics2d.h"

namespace player_sensor {

namespace {
// Level units per world unit, times two because the box is stored as halves.
constexpr float kLevelUnitsPerHalfExtent = 200.0f;
}  // namespace

bool MeasureAndDisableCollider(eng::GameObject& owner, const std::string& sensorType, HalfExtents& out) {
  auto* box = owner.GetComponent<eng::BoxCollider2D>();
  if (!box) {
    eng::Log::Warning(sensorType + " on \"" + owner.name() +
                      "\": no BoxCollider2D to measure the sensing box; the box keeps its set size");
    return false;
  }
  // A size of 32 by 16 gives half-extents 0.16 and 0.08; fabs keeps a negative size from swapping
  // the box's corners.
  out.x = std::fabs(box->size().x) / kLevelUnitsPerHalfExtent;
  out.y = std::fabs(box->size().y) / kLevelUnitsPerHalfExtent;
  box->setEnabled(false);
  return true;
}

std::vector<eng::Collider2D*> OverlapAround(const eng::GameObject& owner, HalfExtents half) {
  // Only the position counts, not the owner's rotation or scale.
  const eng::Vec2 centre = owner.transform().position().xy();
  return eng::Physics2D::OverlapBoxAll(centre - eng::Vec2{half.x, half.y}, centre + eng::Vec2{half.x, half.y});
}

}  // namespace player_sensor
