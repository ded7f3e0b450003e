#pragma once
// SensorBox: the area test shared by the hero's sensors (the ground sensor
// and the hook sensor).
//
// A sensor object carries a BoxCollider2D that only gives the measure of its
// box: the collider's size is in level units (100 to a world unit), so the
// box's half-extents in world units are size / 200. The collider is switched
// off once measured, so it never touches anything itself; the box is centred
// on the sensor object's world position and the collider's offset is not used.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"

namespace player_sensor {

// Half-extents of the sensing box in world units.
struct HalfExtents {
  float x = 0;
  float y = 0;
};

// Reads the first BoxCollider2D of owner, returns its size / 200 in out and
// disables the collider. Without a box collider: a warning naming the owner
// and sensorType, out unchanged, false.
bool MeasureAndDisableCollider(eng::GameObject& owner, const std::string& sensorType, HalfExtents& out);

// Every enabled collider overlapping the axis-aligned box of those
// half-extents around owner's world position, in the physics layer's order.
std::vector<eng::Collider2D*> OverlapAround(const eng::GameObject& owner, HalfExtents half);

}  // namespace player_sensor
